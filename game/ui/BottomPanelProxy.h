#pragma once
#include <functional>
#include <utility>

#include "shell/SendType.h"

class Args;
namespace engine {
class Node;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// The bottom bar of the deck window: the item shop, the missions, the research upgrades and the
// achievements, the missions and the achievements with a red badge counting what can be
// collected. The deck window starts it with its message set-up and stops it with the tear-down.
class BottomPanelProxy {
  public:
    // Finished missions and achievements ready to collect; unset, the mission and achievement
    // managers count them (a test may set its own).
    std::function<int()> missionCount;
    std::function<int()> achievementCount;

    void Bind(engine::Node* bar);
    void OnOpen();
    void OnClose();
    // The four buttons together.
    void ShowBtn(bool show);

    engine::Node* ItemGO = nullptr;
    engine::Node* Trans = nullptr;
    engine::ui::RectTransform* rectTrans = nullptr;
    engine::ui::Button* btnShop = nullptr;
    engine::ui::Button* btnMission = nullptr;
    engine::ui::Text* txtAchTip = nullptr;
    engine::ui::Text* txtMissionTip = nullptr;
    engine::Node* achTipTR = nullptr;
    engine::Node* missionTipTR = nullptr;
    engine::ui::Button* btnUpgrade = nullptr;
    engine::ui::Button* btnAchievement = nullptr;
    float defaultY = 0;

  private:
    using Handler = void (BottomPanelProxy::*)(const Args&);
    static const std::pair<SendType, Handler> kHandlers[];

    void Buttons(bool listen);
    void RefreshMissionTip(const Args& args);
    void RefreshAchTip(const Args& args);
    void ChangeBottomHeight(const Args& args);
    void OnShop();
    void OnMission();
    void OnUpgrade();
    void OnAchievement();
};
