/*
 * Puts one campaign level on the chart by driving a pooled marker node from a PointInfo. SetData
 * positions the marker, fills its labels, spawns the enemy formation of an unwon level and
 * subscribes to the level's events; Refresh then switches between the won and the unwon look.
 * Timer and payment events update the income panel and launch coins, and a click on the button
 * opens the level window. Clear undoes the subscriptions and returns the nodes to the pool, so it
 * has to run before the view is bound again or destroyed.
 */
#include "battle/PointView.h"

#include <algorithm>
#include <string>

#include "battle/BattleMgr.h"
#include "battle/FightInfo.h"
#include "battle/PointInfo.h"
#include "economy/EconomyRandom.h"
#include "economy/ToolMgr.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/GuideMgr.h"
#include "scene/DeckNodes.h"
#include "scene/ScreenSizeProxy.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "ui/CoinFlight.h"
#include "ui/LevelInfoWindow.h"
#include "ui/TopBarClearance.h"
#include "ui/Util.h"

namespace {

constexpr int kCoinsPerPayment = 5;
constexpr float kShowTopFraction = 0.8f;

// Null at any step, be it the item, the path or the component, gives null, so callers have to test
// the result or pass it to something that accepts null.
template <typename T>
T* Part(engine::Node* item, const char* path) {
    engine::Node* child = item ? item->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

// Formation slots are matched by node name, and a name other than Plane or Boat yields the boss
// prefab.
const char* EnemyPrefab(const std::string& kind) {
    if (kind == "Plane") return "MapEnemyPlane";
    if (kind == "Boat") return "BoatRoot";
    return "boss";
}

}  // namespace

void PointView::SetData(engine::Node* item, PointInfo* point, int modelIndex) {
    itemGO = item;
    info = point;
    if (!itemGO || !info) return;
    engine::Vec3 at = itemGO->LocalPosition();
    // The round offset is added to the current z, so the marker must stand at its template place:
    // round 2 moves it by 1831.6, and a second call without a reset would move it again.
    itemGO->SetLocalPosition(engine::Vec3(at.x, at.y, at.z + roundDis * info->roundNum));
    if (!info->IsClear()) BuildEnemies(modelIndex);
    Util::SetTextFormat(Part<engine::ui::Text>(itemGO, "InfoRoot/Level/txtLevel"), "Level {0}",
                        {std::to_string(info->level)});
    Util::SetPlainText(Part<engine::ui::Text>(itemGO, "InfoRoot/bg/txtGain"),
                       ToolMgr::ACNum(info->gain));
    // The item comes from a pool and may already carry these components from an earlier use, hence
    // GetOrAdd.
    if (engine::Node* panel = itemGO->Find("InfoRoot"))
        panel->GetOrAddComponent<ScreenSizeProxy>()->unitsPerUnit = kPanelUnitsPerUnit;
    // The far levels' labels would pass under the top bar's balances.
    for (const char* label : {"InfoRoot/Level", "InfoRoot/bg"})
        if (engine::Node* node = itemGO->Find(label)) node->GetOrAddComponent<TopBarClearance>();
    PlaceLevelBeside(at.x);
    btn = Part<engine::ui::Button>(itemGO, "InfoRoot/Level/btn");
    // The listener captures this; its id is kept so that Clear can take it off the pooled button
    // before another view uses the marker.
    if (btn) clickId_ = btn->onClick.AddListener([this] { OnUnlockClick(); });
    info->refreshTimeAction.Add(
        this, [this](float left, float fraction) { RefreshTime(left, fraction); });
    info->checkShowAction.Add(this, [this] { CheckShowAdd(); });
    Refresh();
}

// The number and the attack button stand beside the ring, on the side towards the middle of the
// chart: below it they would sit under the route and the diamond ahead of the carrier.
void PointView::PlaceLevelBeside(float chartX) {
    engine::Node* level = itemGO->Find("InfoRoot/Level");
    auto* rect = level ? level->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // A marker right of the middle (x above 0) gets its panel at -300, one at x = 0 or to the left
    // gets +300.
    float side = chartX > 0 ? -1.0f : 1.0f;
    rect->SetAnchoredPosition(engine::Vec2(side * kLevelBeside, kLevelAbove));
}

void PointView::BuildEnemies(int modelIndex) {
    engine::Node* parent = itemGO->Find("EnemyModelRoot");
    engine::Node* groups = itemGO->Find("GroupRoot");
    if (!parent || !groups) return;
    // Turning the parent rather than the units gives the formation a random heading while its
    // inner layout stays as the slots define it.
    parent->SetLocalEulerAngles(
        engine::Vec3(0.0f, static_cast<float>(EconomyRandom::Range(0, 360)), 0.0f));
    int index = info->refMap.GroupIndex;
    // A GroupIndex outside the available groups leaves group null, and the loop below then spawns
    // nothing.
    engine::Node* group =
        index >= 0 && index < groups->ChildCount() ? groups->Child(index) : nullptr;
    for (int i = 0; group && i < group->ChildCount(); ++i) {
        engine::Node* slot = group->Child(i);
        engine::Node* enemy = ObjectPool::Instance().Get("Map", EnemyPrefab(slot->Name()), parent);
        if (!enemy) continue;
        enemy->SetLocalPosition(slot->LocalPosition());
        enemy->SetLocalEulerAngles(slot->LocalEulerAngles());
        enemy->SetLocalScale(slot->LocalScale());
        // modelIndex counts from 1 and child nodes from 0. The range check that follows keeps
        // Child from being asked for a model this prefab does not have.
        deck::ShowOnly(enemy, modelIndex - 1);
        if (modelIndex >= 1 && modelIndex <= enemy->ChildCount())
            deck::ShowOnly(enemy->Child(modelIndex - 1), info->colorRank);
        enemies.push_back(enemy);
    }
}

void PointView::Refresh() {
    if (!itemGO || !info) return;
    bool won = info->IsClear();
    deck::SetActive(itemGO->Find("winFlag"), won);
    deck::SetActive(itemGO->Find("InfoRoot/bg"), won);
    deck::SetActive(itemGO->Find("RingRoot"), !won);
    deck::SetActive(itemGO->Find("InfoRoot/Level"), !won);
    deck::SetActive(itemGO->Find("EnemyModelRoot"), !won);
    // A level won while its marker is on the chart gives its enemies back here. Emptying the list
    // keeps Clear from recycling the same nodes a second time.
    if (won && !enemies.empty()) {
        for (auto it = enemies.rbegin(); it != enemies.rend(); ++it)
            ObjectPool::Instance().Recycle(*it);
        enemies.clear();
    }
    RefreshButton();
}

// Depends on the campaign's current level, not just on this one: at current level 4 only level 5
// shows its button, so a change of that level calls for a refresh of the other markers too.
void PointView::RefreshButton() {
    if (btn) btn->GetNode().SetActive(info && info->IsNextUnlock());
}

void PointView::RefreshTime(float secondsLeft, float fraction) {
    // Raised every frame, on the deck and in battles too: a hidden chart waits for its next one.
    if (!itemGO || !itemGO->ActiveInHierarchy()) return;
    // The text counts down while the bar fills up: 45 seconds left of 180 come with a fill of
    // 0.75.
    Util::SetPlainText(Part<engine::ui::Text>(itemGO, "InfoRoot/bg/txtTime"),
                       ToolMgr::GetTimeDesc(secondsLeft, true));
    if (auto* fill = Part<engine::ui::Image>(itemGO, "InfoRoot/bg/fill"))
        fill->SetFillAmount(fraction);
}

// Coins of a payment fly from a marker on screen into the map window's pot.
void PointView::CheckShowAdd() {
    // Only the coin effect is skipped outside the map; the payment itself was already sent by
    // PointInfo::Update.
    if (BattleMgr::Instance().state != BattleState::Map) return;
    engine::Node* income = itemGO ? itemGO->Find("InfoRoot/bg") : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!income || !camera) return;
    engine::Vec3 view = camera->WorldToViewportPoint(income->Position());
    // Viewport y runs from 0 at the bottom to 1 at the top, so a marker below the screen or in its
    // top fifth launches no coins.
    if (view.y < 0 || view.y > kShowTopFraction) return;
    Send::SendMsg(SendType::ShowCollectCoin,
                  Args::Of(CanvasPointOf(income->Position()), kCoinsPerPayment));
}

void PointView::OnUnlockClick() {
    Util::PlayClick();
    LevelInfoWindow::Instance().SetLevelInfoWindow(true, false, info);
    GuideMgr& guide = GuideMgr::Instance();
    // Only guide step 0 waits for this click; advancing at a later step would skip part of the
    // guide.
    if (guide.IsBattleGuide() && guide.BattleGuideNum() == 0)
        Send::SendMsg(SendType::NextBattleGuide);
}

void PointView::Clear() {
    if (info) {
        info->refreshTimeAction.Remove(this);
        info->checkShowAction.Remove(this);
    }
    if (btn && clickId_ >= 0) btn->onClick.RemoveListener(clickId_);
    btn = nullptr;
    clickId_ = -1;
    info = nullptr;
    // The enemies hang below the marker's EnemyModelRoot, so they go back to the pool before the
    // marker itself does.
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it)
        ObjectPool::Instance().Recycle(*it);
    enemies.clear();
    if (itemGO) ObjectPool::Instance().Recycle(itemGO);
    itemGO = nullptr;
}
