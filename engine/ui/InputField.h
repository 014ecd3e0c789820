#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/ClickEvent.h"

namespace engine::ui {

class Button;
class Text;

// A box the player types a text into. A tap on it takes the keyboard: typed characters go in,
// Backspace takes the last character out, Paste brings in the clipboard, and Enter, Escape or
// a press anywhere else lets the keyboard go. Where the platform types through a prompt of the
// page (the browser), the tap asks there instead. The text shows on the child `textPath`, the
// child `placeholderPath` while it is empty, with a caret while the field has the keyboard. A
// read-only field only shows its text.
class InputField : public Component {
  public:
    std::string textPath = "Text";
    std::string placeholderPath = "Placeholder";
    // Characters at most (0: no limit); a longer paste is cut.
    int characterLimit = 0;
    bool readOnly = false;
    // Characters shown at most (0: all); a longer text shows its start and "…".
    int displayLimit = 0;
    // The question of the page's prompt.
    std::string promptMessage;

    // After every change of the text by the player.
    ClickEvent onValueChanged;
    // Enter was pressed, or the page's prompt answered.
    ClickEvent onSubmit;

    const std::string& GetText() const { return text_; }
    // Sets the text without telling the listeners.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    void Focus();
    void Unfocus();

    static constexpr float kCaretBlinkSeconds = 0.5f;

  protected:
    void OnCreate() override;
    void OnDisable() override { Unfocus(); }
    void OnDestroy() override;
    void Update() override;

  private:
    void OnTap();
    // Puts `typed` at the end, within the limit; true when the text changed.
    bool Append(const std::string& typed);
    bool PressedElsewhere() const;
    void Show();

    std::string text_;
    bool focused_ = false;
    bool focusedThisFrame_ = false;
    float blink_ = 0;
    Button* button_ = nullptr;
    Text* shown_ = nullptr;
    Text* placeholder_ = nullptr;
};

}  // namespace engine::ui
