#pragma once

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class WorldInfo;

// One row of the world list, bound to one world: its picture and name, the button that buys it
// while it is locked, the button that travels to it once it is unlocked, and the mark of the
// current world.
class WorldItemView {
  public:
    // Binds the row object and shows the world.
    WorldItemView(engine::Node* item, WorldInfo* world);
    WorldItemView(const WorldItemView&) = delete;
    WorldItemView& operator=(const WorldItemView&) = delete;

    void InitView();
    void Refresh();
    // Whether the row shows world `worldIndex`.
    bool CheckConrains(int worldIndex) const;
    // The unlock button: buys the world when the gold covers it, else says it does not.
    void TryUnlock();
    // The select button: closes the window and starts the darkened change to this world. Only
    // an unlocked world other than the current one can be entered.
    void OnSelectClick();
    // Unhooks the buttons and gives the row object back to the pool.
    void Recycle();

    // The picture of world `worldIndex`: worlds 1 to 9, 10 to 18 ... share nine pictures.
    static int PictureOf(int worldIndex);

    engine::Node* itemGO = nullptr;
    WorldInfo* info = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtCost = nullptr;
    engine::ui::Button* btnUnlock = nullptr;
    engine::ui::Button* btnSelect = nullptr;
    engine::ui::Image* shaUnlock = nullptr;
    engine::ui::Image* imgUnlock = nullptr;
    engine::ui::Image* imgL = nullptr;
    engine::Node* selectedGO = nullptr;
    engine::Node* disableGO = nullptr;

  private:
    engine::ui::Text* txtNum = nullptr;
};
