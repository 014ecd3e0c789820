/*
 * Runs a bar of four buttons, each opening a window by name, and keeps count badges on two of
 * them. Bind comes first, since it finds the controls and the resting height that the other
 * methods use. OnOpen draws the badges from the current counts, places the bar and starts
 * listening; after that, messages rerun the same refresh handlers until OnClose takes off the same
 * buttons and messages.
 */
#include "ui/BottomPanelProxy.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/AchievementMgr.h"
#include "rewards/MissionMgr.h"
#include "scene/DeckNodes.h"
#include "shell/Send.h"
#include "ui/ListenButtons.h"
#include "ui/ListenMessages.h"
#include "ui/PopInOut.h"
#include "ui/Util.h"
#include "ui/WindowMgr.h"

namespace {

constexpr const char* kOwner = "BottomPanelProxy";

// The game shows no advertisement banner under the bar.
constexpr float kBannerHeight = 0;

// A badge shows a count above 0; its text is set only when it changes.
void ShowBadge(engine::Node* badge, engine::ui::Text* text, int count) {
    // At a count of 0 the badge goes out but its text keeps the last number: going from 3 to 0
    // hides a badge that still reads "3".
    PopInOut::Set(badge, count > 0);
    if (count > 0 && text) deck::SetText(text, std::to_string(count));
}

// The override wins when it is set. The standing count is a plain argument, so the caller has
// already asked its manager for it even when the override is used.
int CountOf(const std::function<int()>& count, int standing) {
    return count ? count() : standing;
}

}  // namespace

void BottomPanelProxy::Bind(engine::Node* bar) {
    ItemGO = Trans = bar;
    rectTrans = bar ? bar->GetComponent<engine::ui::RectTransform>() : nullptr;
    btnShop = deck::FindComponent<engine::ui::Button>(bar, "btnShop", kOwner);
    btnMission = deck::FindComponent<engine::ui::Button>(bar, "btnMisson", kOwner);
    btnUpgrade = deck::FindComponent<engine::ui::Button>(bar, "btnUpgrade", kOwner);
    btnAchievement = deck::FindComponent<engine::ui::Button>(bar, "btnAchievement", kOwner);
    // The tip paths repeat the button's node name as the layout lookup spells it, "btnMisson";
    // renaming the node means changing all three strings.
    missionTipTR = deck::FindChild(bar, "btnMisson/tip", kOwner);
    txtMissionTip = deck::FindComponent<engine::ui::Text>(bar, "btnMisson/tip/Text", kOwner);
    achTipTR = deck::FindChild(bar, "btnAchievement/tip", kOwner);
    txtAchTip = deck::FindComponent<engine::ui::Text>(bar, "btnAchievement/tip/Text", kOwner);
    // The height is taken once, at binding, as the base for ChangeBottomHeight; binding a bar that
    // is already lifted would make the lifted height the new base.
    if (rectTrans) defaultY = rectTrans->AnchoredPosition().y;
}

// OnOpen and OnClose both walk this table, so a message added here is registered and unregistered
// together.
const std::pair<SendType, BottomPanelProxy::Handler> BottomPanelProxy::kHandlers[] = {
    {SendType::MissionTip, &BottomPanelProxy::RefreshMissionTip},
    {SendType::AchievementCanComplete, &BottomPanelProxy::RefreshAchTip},
    {SendType::AchievementProfitChange, &BottomPanelProxy::RefreshAchTip},
    {SendType::ChangeBottomHeight, &BottomPanelProxy::ChangeBottomHeight},
};

// The handlers are called directly first because messages only report later changes; without this
// the badges would keep their old state until the next one. They ignore their arguments, so empty
// ones will do.
void BottomPanelProxy::OnOpen() {
    RefreshMissionTip(Args::Empty());
    RefreshAchTip(Args::Empty());
    ChangeBottomHeight(Args::Empty());
    Buttons(true);
    ListenMessages(this, true, kHandlers);
}

void BottomPanelProxy::OnClose() {
    Buttons(false);
    ListenMessages(this, false, kHandlers);
}

void BottomPanelProxy::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnShop, &BottomPanelProxy::OnShop},
                   {btnMission, &BottomPanelProxy::OnMission},
                   {btnUpgrade, &BottomPanelProxy::OnUpgrade},
                   {btnAchievement, &BottomPanelProxy::OnAchievement}});
}

// Changes visibility only: the click listeners stay as Buttons left them.
void BottomPanelProxy::ShowBtn(bool show) {
    for (engine::ui::Button* button : {btnShop, btnMission, btnUpgrade, btnAchievement})
        if (button) PopInOut::Set(&button->GetNode(), show);
}

void BottomPanelProxy::RefreshMissionTip(const Args&) {
    ShowBadge(missionTipTR, txtMissionTip,
              CountOf(missionCount, MissionMgr::Instance().CompleteCount()));
}

void BottomPanelProxy::RefreshAchTip(const Args&) {
    ShowBadge(achTipTR, txtAchTip,
              CountOf(achievementCount, AchievementMgr::Instance().GetCanCompleteCount()));
}

// Works from defaultY and not from the current y, so repeated messages do not add up.
void BottomPanelProxy::ChangeBottomHeight(const Args&) {
    if (!rectTrans) return;
    engine::Vec2 at = rectTrans->AnchoredPosition();
    rectTrans->SetAnchoredPosition(engine::Vec2(at.x, defaultY + kBannerHeight));
}

void BottomPanelProxy::OnShop() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow("ShopWindow");
}

void BottomPanelProxy::OnMission() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow("MissionWindow");
}

void BottomPanelProxy::OnUpgrade() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow("UpgradeWindow");
}

void BottomPanelProxy::OnAchievement() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow("AchievementWindow");
}
