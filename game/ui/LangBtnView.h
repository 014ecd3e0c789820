#pragma once

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// One language of the language list: its own name on the button; a tap makes it the game's
// language.
class LangBtnView {
  public:
    engine::Node* go = nullptr;
    int lang = 10;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* txtDesc = nullptr;

    // Binds the button object `clone` to the language `code` and shows it.
    void SetData(engine::Node& clone, int code);
    // The check mark of the language in use.
    void MarkCurrent(int curLang);
    void Clear();

  private:
    void OnClick();
};
