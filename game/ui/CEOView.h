#pragma once
#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class CEOInfo;
class RefCEOSkill;

// One card of the CEO window: icon, level, name and skills of a CEO, the button that levels a
// hired card with diamonds, and the cover of a card not hired yet. The row object belongs to the
// window, its button's listener included.
class CEOView {
  public:
    explicit CEOView(engine::Node* row);
    CEOView(const CEOView&) = delete;
    CEOView& operator=(const CEOView&) = delete;

    void SetData(CEOInfo* info);
    void Refresh();
    void Clear();
    // "+5" for a Profits skill of Add 0.05 at level 1: the value in percent (minutes for the
    // offline time), with its sign.
    static std::string SkillValue(const CEOInfo& info, const RefCEOSkill& skill);

    engine::Node* go = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Text* txtLv = nullptr;
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtDesc = nullptr;
    engine::ui::Text* txtCost = nullptr;
    engine::ui::Button* btnUpgrade = nullptr;
    engine::Node* imgLock = nullptr;
    CEOInfo* ceoInfo = nullptr;

  private:
    void OnUpgrade();
};
