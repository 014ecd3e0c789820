/*
 * Reads the timing model's inputs out of the live game. ReadDeckLayout collects world positions
 * from the views of the current world, and ReadDeckSetup collects the values that set the pace
 * from the economy's models. Strips and flyways carry their curIndex in both results, and the
 * model joins the two by it, skipping an entry of the setup that has no place in the layout.
 */
#include "sim/DeckReading.h"

#include <algorithm>

#include "economy/ADBoosts.h"
#include "economy/LandStripInfo.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "scene/FlyView.h"
#include "scene/LandStripView.h"
#include "scene/LandView.h"
#include "scene/PlaneProxy.h"
#include "scene/RunwayView.h"
#include "scene/WorkerProxy.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"

namespace sim {

namespace {
// More spots than any crew has.
constexpr int kMostWorkers = 64;
}  // namespace

DeckLayout ReadDeckLayout() {
    DeckLayout layout;
    WorldViewMgr& scene = WorldViewMgr::Instance();
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    if (!world) return layout;
    // Locked strips are read as well, if their views are complete; ReadDeckSetup is what leaves
    // them out.
    for (const auto& strip : world->landInfo.InfoList()) {
        LandStripView* view = scene.View().Land().GetLandByIndex(strip->curIndex);
        if (!view || !view->GetLandingRoot() || !view->GetPlaneRoot() || !view->GetOutPoint())
            continue;
        DeckLayout::Strip place;
        engine::Node* landing = view->GetLandingRoot();
        engine::Node* queue = view->GetPlaneRoot();
        place.spawn = landing->TransformPoint(
            engine::Vec3(0, LandStripInfo::CREATE_Y, LandStripInfo::CREATE_Z));
        place.touchDown = landing->TransformPoint(engine::Vec3(0, 0, LandStripInfo::LADNDING_Z));
        place.slot0 = queue->Position();
        // The step is the difference of two world points, so it includes the queue's rotation and
        // scale. Slot 2 then lies at slot0 + 2 * slotStep, each slot further along the queue's
        // negative z.
        place.slotStep =
            queue->TransformPoint(engine::Vec3(0, 0, -PlaneProxy::QUEUE_SPACING)) - place.slot0;
        place.out = view->GetOutPoint()->Position();
        layout.strips[strip->curIndex] = place;
    }
    for (const auto& flyway : world->runwayInfo.InfoList()) {
        FlyView* view = scene.View().Runway().GetEmptyFly(flyway->curIndex);
        if (!view || !view->GetPlaneRoot() || !view->GetWaitPoint() || !view->GetReadyPoint() ||
            !view->GetSubmitPoint())
            continue;
        // The values are matched by position, so their order must follow the order of the struct's
        // fields.
        layout.flyways[flyway->curIndex] = {
            view->GetPlaneRoot()->Position(), view->GetWaitPoint()->Position(),
            view->GetReadyPoint()->Position(), view->GetSubmitPoint()->Position()};
    }
    if (engine::Node* mid = scene.GetMidPoint()) layout.mid = mid->Position();
    // Stops at the first index that lacks one of its three points, which keeps the lists equally
    // long. The model also caps its crew at the number of waiting places.
    for (int i = 0; i < kMostWorkers; ++i) {
        engine::Node* wait = scene.GetWaitPoint(i);
        engine::Node* oil = scene.GetNavPoint(ItemType::Oil, i);
        engine::Node* missile = scene.GetNavPoint(ItemType::Missile, i);
        if (!wait || !oil || !missile) break;
        layout.workerWait.push_back(wait->Position());
        layout.oilNav.push_back(oil->Position());
        layout.missileNav.push_back(missile->Position());
    }
    return layout;
}

void ReadDeckSetup(DeckSetup& setup) {
    setup.strips.clear();
    setup.flyways.clear();
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    // Without a world the lists end up empty, but the other fields keep their earlier values.
    if (!world) return;
    // The index is given twice, also as the line index that sizes a plane's wants: index 2 gives 2
    // * 2 + 3 = 7, or 8.
    for (const auto& strip : world->landInfo.InfoList())
        if (strip->IsUnlocked())
            setup.strips.push_back(
                {strip->curIndex, strip->curIndex, strip->GetShowStep(), strip->efficiencyMul});
    for (const auto& flyway : world->runwayInfo.InfoList())
        if (flyway->IsUnlocked()) setup.flyways.push_back({flyway->curIndex, flyway->GetMul()});
    UpgradeLineMgr& lines = UpgradeLineMgr::Instance();
    setup.workers = static_cast<int>(lines.GetValue(UsingType::Worker, UpgradeLineType::Hire));
    // The speed boost is left out here, because the model multiplies it in itself when speedBoost
    // is set.
    setup.workerSpeed =
        static_cast<float>(lines.GetValue(UsingType::Worker, UpgradeLineType::Speed)) *
        WorkerProxy::DEFAULT_SPEED;
    // At least 1: with 0 a worker's trip would promise a plane nothing, and its want would never
    // count as covered.
    setup.workerCapacity =
        std::max(1, static_cast<int>(lines.GetValue(UsingType::Worker, UpgradeLineType::Capacity)));
    setup.depotCreateMul = world->fuelInfo.createMul;
    setup.speedBoost = ADBoosts::Get().speedInUse();
}

}  // namespace sim
