/*
 * Owns the campaign chart on screen and ties it to the current world's campaign. SetMap takes the
 * chart from the pool, binds the scenery and then the level markers, and asks for the map camera;
 * later messages move, refresh, hide or show it. RefreshWorld gives the chart back, after which
 * the next SetMap builds a new one. Init also hands the camera and the battle guide callbacks that
 * look up their nodes at the time of the call, so they follow such a rebuild.
 */
#include "battle/MapViewMgr.h"

#include <string>

#include "battle/BattleMgr.h"
#include "battle/MapMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "rewards/ADMgr.h"
#include "scene/CameraMgr.h"
#include "scene/DiamondProxy.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "ui/GuideWindow.h"
#include "ui/LevelInfoWindow.h"
#include "ui/ListenMessages.h"

void MapViewMgr::Init() {
    // Lets Init be called again without registering the handlers a second time; Clear lifts the
    // guard.
    if (registered_) return;
    registered_ = true;
    Listen(true);
    // The world reset destroys the campaigns the markers are bound to.
    MapMgr::Instance().resetAction.Add(this, [this] { RefreshWorld(Args()); });
    CameraPlaces& places = CameraMgr::Instance().places;
    if (!places.mapPlayer) places.mapPlayer = [] { return MapViewMgr::Instance().GetPlayerRoot(); };
    if (!places.mapCameraPoint)
        places.mapCameraPoint = [] { return MapViewMgr::Instance().GetCameraPoint(); };
    // The battle guide points at the first marker's attack button, then at the level window's
    // battle button; the step between waits for the window to open.
    if (!GuideWindow::battleTargets)
        GuideWindow::battleTargets = [](int step) -> engine::Node* {
            if (step == 0) return MapViewMgr::Instance().GetFirstLevelPoint();
            if (step == 2) return LevelInfoWindow::Instance().GetBtnBattlePos();
            return nullptr;
        };
}

void MapViewMgr::Clear() {
    Listen(false);
    if (MapMgr::Exists()) MapMgr::Instance().resetAction.Remove(this);
    registered_ = false;
    RefreshWorld(Args());
}

void MapViewMgr::Listen(bool listen) {
    const std::pair<SendType, void (MapViewMgr::*)(const Args&)> handlers[] = {
        {SendType::SetMap, &MapViewMgr::SetMap},
        {SendType::RefreshBG, &MapViewMgr::RefreshBG},
        {SendType::DiamondChange, &MapViewMgr::DiamondChange},
        {SendType::StopWorld, &MapViewMgr::StopWorld},
        {SendType::EnterBattle, &MapViewMgr::EnterBattle},
        {SendType::RefreshWorld, &MapViewMgr::RefreshWorld}};
    ListenMessages(this, listen, handlers);
}

void MapViewMgr::SetMap(const Args&) {
    MapInfo* info = MapMgr::Instance().GetCurInfo();
    // The chart is taken once and kept until RefreshWorld. If the pool gives none, view stays
    // empty and the next SetMap tries again. levelView is bound after SetScene, because that call
    // sets curMap.
    if (!view && info) {
        engine::Node* chart = ObjectPool::Instance().Get("Map", "Map");
        if (chart) {
            view = std::make_unique<MapView>();
            WorldMgr& world = WorldMgr::Instance();
            view->SetScene(chart, world.GetModelIndex(), world.CurWorldID());
            levelView.SetData(view->curMap, &info->levelInfo, world.GetModelIndex());
        }
    }
    RefreshAll();
    Send::SendMsg(SendType::SetCameraMap);
}

// The carrier is placed before the diamond, whose position is measured from the carrier.
void MapViewMgr::RefreshAll() {
    if (!view) return;
    WorldMgr& world = WorldMgr::Instance();
    view->RefreshCurMap(world.GetModelIndex());
    RefreshPlayerPos();
    RefreshDiamondPos();
    view->SetWater(world.GetModelIndex(), world.CurWorldID());
    levelView.RefreshAll();
}

void MapViewMgr::RefreshPlayerPos() {
    engine::Node* carrier = view ? view->playerRoot : nullptr;
    if (!carrier) return;
    // The count of levels won is also the 1-based number of the last one won, so the carrier
    // stands on that marker. With nothing won MarkerOf(0) gives nullptr and the carrier goes to
    // its parent's origin. World positions are used because marker and carrier hang under
    // different parents.
    int level = MapMgr::Instance().GetCurLevel();
    engine::Node* marker = levelView.MarkerOf(level);
    if (marker)
        carrier->SetPosition(marker->Position());
    else
        carrier->SetLocalPosition(engine::Vec3(0.0f));
}

void MapViewMgr::RefreshDiamondPos() {
    engine::Node* diamond = view ? view->diamond : nullptr;
    if (!diamond) return;
    // Once the reward count of this ad type is at its maximum, the proxy is disabled and the
    // diamond is left where it is. Otherwise it follows the carrier in x and z and keeps its own
    // height.
    bool spent = ADMgr::Instance().IsMaxRewardPlusCount(AdType::AD_ExtraDiamond);
    if (view->diamondProxy) view->diamondProxy->SetEnable(!spent);
    if (spent || !view->playerRoot) return;
    engine::Vec3 at = view->playerRoot->Position();
    diamond->SetPosition(engine::Vec3(at.x, diamond->Position().y, at.z + DIAMOND_AHEAD));
}

engine::Node* MapViewMgr::GetFirstLevelPoint() const {
    if (levelView.viewList.empty()) return nullptr;
    const PointView& first = *levelView.viewList.front();
    return first.btn ? &first.btn->GetNode() : nullptr;
}

void MapViewMgr::Show(bool shown) {
    if (view && view->itemGO) view->itemGO->SetActive(shown);
}

void MapViewMgr::RefreshBG(const Args& args) {
    if (view && BattleMgr::Instance().state == BattleState::Map) view->RefreshBG(args.Float(0));
}

void MapViewMgr::DiamondChange(const Args&) {
    if (BattleMgr::Instance().state == BattleState::Map) levelView.RefreshButton();
}

void MapViewMgr::StopWorld(const Args& args) {
    Show(args.Bool(0));
}

// The flag works the other way round from StopWorld's: true hides the chart. On the way back
// everything is placed again, since the level count may have risen during the battle.
void MapViewMgr::EnterBattle(const Args& args) {
    bool entering = args.Bool(0);
    Show(!entering);
    if (!entering) RefreshAll();
}

// Also run by Clear and by the campaign reset. The level views go first: they unsubscribe from a
// campaign that must still exist, and their markers were placed under the chart. Recycle needs
// itemGO, so it comes before view->Clear(), which nulls it.
void MapViewMgr::RefreshWorld(const Args&) {
    levelView.Clear();
    if (!view) return;
    if (view->itemGO) ObjectPool::Instance().Recycle(view->itemGO);
    view->Clear();
    view.reset();
}
