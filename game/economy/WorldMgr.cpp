/*
 * Owns the built worlds in one map and routes calls and bus messages to the current one. curInfo_
 * is a plain pointer into that map, so it must be set anew whenever the map is rebuilt or the
 * current id changes. The income per second is a cached figure: handlers that alter land strips or
 * profits call RefreshSecondIncome to bring it up to date. Worlds are added a cycle at a time,
 * when the last world of a cycle is unlocked.
 */
#include "economy/WorldMgr.h"

#include <algorithm>

#include "economy/UpgradeLineLists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

// Both ids must be loaded before InitDic, which sizes the map by one and picks the current world
// by the other. Handlers are registered last, when the worlds exist.
void WorldMgr::Init() {
    m_curWorldID = LocalSave::GetInt(CUR_WORLD_ID_KEY, 1);
    m_maxUnlockWorldID = LocalSave::GetInt(MAX_UNLOCK_WORLD_ID, 1);
    InitDic();
    InitMsg();
}

void WorldMgr::Clear() {
    ClearMsg();
}

int WorldMgr::CycleLength() const {
    return static_cast<int>(RefWorld::cacheMap.size());
}

void WorldMgr::InitDic() {
    worldDic.clear();
    // Clearing the map destroyed the world this pointed to. With an empty table it stays null,
    // which is what the forwards test for.
    curInfo_ = nullptr;
    int cycleLength = CycleLength();
    if (cycleLength == 0) {
        engine::Log::Error("WorldMgr: the world table has no row, no world is built");
        secondIncome_ = 0;
        return;
    }
    // Worlds beyond the last cycle that holds MAX_WORLD_ID are never built: the three after
    // world 45 are the last whose prices and gains stay finite.
    int maxCycles = MAX_WORLD_ID / cycleLength + 1;
    // With three rows, a highest world of 4 gives 4 / 3 + 1 = 2 cycles, worlds 1 to 6. A highest
    // world of 3 also gives 2, so the cycle after a finished one is there at start. The clamp
    // keeps an odd saved id between 1 cycle and 45 / 3 + 1 = 16.
    int cycles = std::clamp(m_maxUnlockWorldID / cycleLength + 1, 1, maxCycles);
    for (int cycle = 0; cycle < cycles; ++cycle)
        BuildCycle(cycle);

    // The saved id may lie outside the built cycles. The table has rows and cycle 0 was built, so
    // the map is not empty and begin() can be read.
    if (!GetWorldInfoFromID(m_curWorldID)) {
        engine::Log::Error("WorldMgr: current world " + std::to_string(m_curWorldID) +
                           " is not built, back to world " +
                           std::to_string(worldDic.begin()->first));
        SetCurWorld(worldDic.begin()->first);
    }
    curInfo_ = GetWorldInfoFromID(m_curWorldID);
    curInfo_->RefreshData();
    // Starting from 0 lets RefreshSecondIncome take a positive income as the first one, so
    // EnableUIBtn is posted after a rebuild too.
    secondIncome_ = 0;
    RefreshSecondIncome();
}

// Returns how many worlds were added. Worlds already in the map keep their objects, so a second
// call for the same cycle gives 0, which WorldUnlock relies on.
int WorldMgr::BuildCycle(int cycle) {
    int cycleLength = CycleLength();
    int built = 0;
    for (const auto& [key, row] : RefWorld::cacheMap) {
        int index = row.Index + cycleLength * cycle;
        if (worldDic.count(index)) {
            engine::Log::Warning("WorldMgr: world " + std::to_string(index) + " exists already");
            continue;
        }
        worldDic.emplace(index, std::make_unique<WorldInfo>(row, cycle, cycleLength));
        ++built;
    }
    return built;
}

WorldInfo* WorldMgr::GetWorldInfoFromID(int index) const {
    auto it = worldDic.find(index);
    return it == worldDic.end() ? nullptr : it->second.get();
}

// Changes id, save and pointer together. An index that is not built would leave curInfo_ null, so
// ChangeWorld looks it up first.
void WorldMgr::SetCurWorld(int index) {
    m_curWorldID = index;
    LocalSave::SetInt(CUR_WORLD_ID_KEY, index);
    curInfo_ = GetWorldInfoFromID(index);
}

void WorldMgr::SetMaxUnlockWorld(int index) {
    m_maxUnlockWorldID = index;
    LocalSave::SetInt(MAX_UNLOCK_WORLD_ID, index);
}

void WorldMgr::Update() {
    Update(engine::Time::DeltaTime());
}

void WorldMgr::Update(float dt) {
    if (curInfo_) curInfo_->Update(dt);
}

int WorldMgr::GetUnlockMaxWorld() const {
    // From the top: the first unlocked world is the highest.
    for (auto it = worldDic.rbegin(); it != worldDic.rend(); ++it)
        if (it->second->IsUnlocked()) return std::max(1, it->first);
    return 1;
}

void WorldMgr::RefreshSecondIncome() {
    // Must be read before the overwrite: a step from 0 to 5 posts EnableUIBtn, a step from 5 to 8
    // does not.
    double previous = secondIncome_;
    secondIncome_ = curInfo_ ? curInfo_->landInfo.GetSecondIncome() : 0;
    // The first income shows the main buttons.
    if (previous == 0 && secondIncome_ > 0) Send::SendMsg(SendType::EnableUIBtn);
}

// The order matters. The ids go back to 1 first, so InitDic builds a single cycle when the table
// has more than one row. The old worlds are reset while they still exist, because ResetAll writes
// the locked states to the save and the rebuilt worlds load from there; otherwise they would come
// back unlocked.
void WorldMgr::ResetAllInfo() {
    SetCurWorld(1);
    SetMaxUnlockWorld(1);
    for (const auto& [index, world] : worldDic)
        world->ResetAll();
    InitDic();
    for (const auto& [index, world] : worldDic)
        world->landInfo.RefreshProfit();
    // InitDic computed an income before the profits were refreshed, so it is computed again here.
    RefreshSecondIncome();
}

void WorldMgr::RemoveWorker(WorkerModel* worker) {
    // AddWait queues a worker in whichever world is current at that moment, so all worlds are
    // searched, not just the present one.
    for (const auto& [index, world] : worldDic) {
        world->fuelInfo.Forget(worker);
        world->missileInfo.Forget(worker);
    }
}

// Forwards to the current world.

double WorldMgr::GetGain(int index) const {
    return curInfo_ ? curInfo_->landInfo.GetGain(index) : 0;
}

int WorldMgr::GetUnlockLandCount() const {
    return curInfo_ ? curInfo_->landInfo.GetUnlockLandCount() : 0;
}

bool WorldMgr::CheckCanUnlock() const {
    return curInfo_ && curInfo_->landInfo.CheckCanUnlock();
}

LandStripInfo* WorldMgr::GetCanChangePlane() const {
    return curInfo_ ? curInfo_->landInfo.GetCanChangePlane() : nullptr;
}

bool WorldMgr::GetCanEnterBoat() const {
    return curInfo_ && curInfo_->CanEnterBoat();
}

int WorldMgr::GetEmptyFly() const {
    return curInfo_ ? curInfo_->runwayInfo.GetEmptyFly() : -1;
}

bool WorldMgr::CheckCanFly() const {
    return curInfo_ && curInfo_->runwayInfo.CheckCanFly();
}

double WorldMgr::GetRunwayTime(int index) const {
    return curInfo_ ? curInfo_->runwayInfo.GetFlyTime(index) : 0;
}

int WorldMgr::GetModelIndex() const {
    return curInfo_ ? curInfo_->GetModelIndex() : 1;
}

double WorldMgr::GetUpgradeCost(UsingType usingType, int index) const {
    if (usingType != UsingType::Runway || !curInfo_) return 0;
    return curInfo_->runwayInfo.GetUpgradeCost(index);
}

int WorldMgr::GetPrestigeLevel(UsingType type, int index) const {
    if (type != UsingType::Runway || !curInfo_) return -1;
    return curInfo_->runwayInfo.GetPrestigeLevel(index);
}

int WorldMgr::GetShowStep(UsingType type, int index) const {
    if (type != UsingType::Runway || !curInfo_) return 0;
    return curInfo_->runwayInfo.GetShowStep(index);
}

float WorldMgr::GetStepProgress(UsingType type, int index) const {
    if (type != UsingType::Runway || !curInfo_) return 0;
    return curInfo_->runwayInfo.GetStepProgress(index);
}

bool WorldMgr::CheckUnlock(UsingType type, int index) const {
    return type == UsingType::Runway && curInfo_ && curInfo_->runwayInfo.CheckUnlock(index);
}

LineInfo* WorldMgr::GetLineInfo(UsingType type, int index) const {
    if (type != UsingType::Runway || !curInfo_) return nullptr;
    return curInfo_->runwayInfo.GetLineInfo(index);
}

double WorldMgr::GetPlayerDamage() const {
    return curInfo_ ? curInfo_->landInfo.GetPlayerDamage() : 0;
}

double WorldMgr::GetPlayerHP() const {
    return curInfo_ ? curInfo_->landInfo.GetPlayerHP() : 0;
}

std::vector<std::vector<int>> WorldMgr::GetPlayerNumList() const {
    return curInfo_ ? curInfo_->landInfo.GetPlayerNumList() : std::vector<std::vector<int>>{};
}

std::vector<std::vector<int>> WorldMgr::GetEnemyPlaneList(int rank) const {
    return curInfo_ ? curInfo_->landInfo.GetEnemyPlaneList(rank) : std::vector<std::vector<int>>{};
}

double WorldMgr::GetPlaneAtk(int index) const {
    return curInfo_ ? curInfo_->landInfo.GetPlaneAtk(index) : 0;
}

double WorldMgr::GetGainByRank(int worldIndex, int rank) const {
    // Looks the world up by id, so it answers for worlds other than the current one; an id that is
    // not built gives 0.
    const WorldInfo* world = GetWorldInfoFromID(worldIndex);
    return world ? world->landInfo.GetGainByRank(rank) : 0;
}

// Messages.

void WorldMgr::InitMsg() {
    // Each registration needs its counterpart in ClearMsg, with the same type and handler, or it
    // would outlast Clear.
    Send::RegisterMsg(SendType::UnlockLandStrip, this, &WorldMgr::UnlockLandStrip);
    Send::RegisterMsg(SendType::UnlockFlyway, this, &WorldMgr::UnlockFlyway);
    Send::RegisterMsg(SendType::UnlockShip, this, &WorldMgr::UnlockShip);
    Send::RegisterMsg(SendType::UpgradeLine, this, &WorldMgr::UpgradeLine);
    Send::RegisterMsg(SendType::LineUpgrade, this, &WorldMgr::RefreshIncome);
    Send::RegisterMsg(SendType::FloorPrestigeUpgrade, this, &WorldMgr::RefreshIncome);
    Send::RegisterMsg(SendType::AchievementProfitChange, this, &WorldMgr::RefreshProfit);
    Send::RegisterMsg(SendType::ResearchRefresh, this, &WorldMgr::RefreshProfit);
    Send::RegisterMsg(SendType::AddWait, this, &WorldMgr::AddWait);
    Send::RegisterMsg(SendType::WorkerGet, this, &WorldMgr::WorkerGet);
    Send::RegisterMsg(SendType::DecreaseCount, this, &WorldMgr::DecreaseCount);
    Send::RegisterMsg(SendType::StopWorld, this, &WorldMgr::StopWorld);
    Send::RegisterMsg(SendType::SetCanEnterBoat, this, &WorldMgr::SetCanEnterBoat);
    Send::RegisterMsg(SendType::EnterBoatFinish, this, &WorldMgr::EnterBoatFinish);
    Send::RegisterMsg(SendType::UseAD, this, &WorldMgr::UseAD);
    Send::RegisterMsg(SendType::WorldUnlock, this, &WorldMgr::WorldUnlock);
    Send::RegisterMsg(SendType::ChangeWorld, this, &WorldMgr::ChangeWorld);
}

void WorldMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::UnlockLandStrip, this, &WorldMgr::UnlockLandStrip);
    Send::UnregisterMsg(SendType::UnlockFlyway, this, &WorldMgr::UnlockFlyway);
    Send::UnregisterMsg(SendType::UnlockShip, this, &WorldMgr::UnlockShip);
    Send::UnregisterMsg(SendType::UpgradeLine, this, &WorldMgr::UpgradeLine);
    Send::UnregisterMsg(SendType::LineUpgrade, this, &WorldMgr::RefreshIncome);
    Send::UnregisterMsg(SendType::FloorPrestigeUpgrade, this, &WorldMgr::RefreshIncome);
    Send::UnregisterMsg(SendType::AchievementProfitChange, this, &WorldMgr::RefreshProfit);
    Send::UnregisterMsg(SendType::ResearchRefresh, this, &WorldMgr::RefreshProfit);
    Send::UnregisterMsg(SendType::AddWait, this, &WorldMgr::AddWait);
    Send::UnregisterMsg(SendType::WorkerGet, this, &WorldMgr::WorkerGet);
    Send::UnregisterMsg(SendType::DecreaseCount, this, &WorldMgr::DecreaseCount);
    Send::UnregisterMsg(SendType::StopWorld, this, &WorldMgr::StopWorld);
    Send::UnregisterMsg(SendType::SetCanEnterBoat, this, &WorldMgr::SetCanEnterBoat);
    Send::UnregisterMsg(SendType::EnterBoatFinish, this, &WorldMgr::EnterBoatFinish);
    Send::UnregisterMsg(SendType::UseAD, this, &WorldMgr::UseAD);
    Send::UnregisterMsg(SendType::WorldUnlock, this, &WorldMgr::WorldUnlock);
    Send::UnregisterMsg(SendType::ChangeWorld, this, &WorldMgr::ChangeWorld);
}

void WorldMgr::UnlockLandStrip(const Args& args) {
    if (!curInfo_) return;
    curInfo_->landInfo.UnlockLandStrip(args.Int(0));
    curInfo_->RefreshData();
    RefreshSecondIncome();
}

void WorldMgr::UnlockFlyway(const Args& args) {
    if (curInfo_) curInfo_->runwayInfo.UnlockFlyway(args.Int(0));
}

void WorldMgr::UnlockShip(const Args& args) {
    if (curInfo_) curInfo_->frigateInfo.UnlockShip(args.Int(0));
}

// Argument 0 is the line type and argument 2 the line index. The income is not refreshed here;
// RefreshIncome does that on LineUpgrade.
void WorldMgr::UpgradeLine(const Args& args) {
    // Worker lines are the upgrade lines' own business.
    if (curInfo_ && args.Enum<UsingType>(0) == UsingType::Runway)
        curInfo_->runwayInfo.UpgradeLine(args.Int(2));
}

void WorldMgr::RefreshIncome(const Args&) {
    RefreshSecondIncome();
}

// Refreshes all built worlds, since GetGainByRank can read worlds other than the current one; the
// income covers the current world alone.
void WorldMgr::RefreshProfit(const Args&) {
    for (const auto& [index, world] : worldDic)
        world->landInfo.RefreshProfit();
    RefreshSecondIncome();
}

void WorldMgr::AddWait(const Args& args) {
    if (curInfo_) curInfo_->AddWait(args.Enum<ItemType>(0), args.Object<WorkerModel>(1));
}

void WorldMgr::WorkerGet(const Args& args) {
    if (curInfo_) curInfo_->WorkerGet(args.Enum<ItemType>(0), args.Int(1));
}

void WorldMgr::DecreaseCount(const Args& args) {
    if (curInfo_) curInfo_->landInfo.DecreaseCount(args.Int(0));
}

void WorldMgr::StopWorld(const Args& args) {
    if (curInfo_) curInfo_->StopWorld(args.Bool(0));
    UpgradeLineLists::Get().ClearAll();
}

void WorldMgr::SetCanEnterBoat(const Args&) {
    if (curInfo_) curInfo_->SetCanEnterBoat();
}

void WorldMgr::EnterBoatFinish(const Args&) {
    if (curInfo_) curInfo_->EnterBoatFinish();
}

void WorldMgr::UseAD(const Args& args) {
    if (curInfo_ && args.Enum<ADType>(0) == ADType::Speed) curInfo_->runwayInfo.RefreshSpeedData();
}

void WorldMgr::WorldUnlock(const Args& args) {
    int unlocked = args.Int(0);
    // The highest world only rises here: unlocking world 4 when the record is 6 leaves it at 6.
    if (unlocked > m_maxUnlockWorldID) SetMaxUnlockWorld(unlocked);
    int cycleLength = CycleLength();
    // With three rows, world 6 ends a cycle and 6 / 3 = 2 is the next one to build, worlds 7 to 9;
    // world 5 builds nothing. BuildCycle changes the map, so it stands last, behind the tests that
    // must pass first. A result of 0 means the worlds existed already, and IncreaseWorld is not
    // posted.
    if (cycleLength > 0 && unlocked % cycleLength == 0 && m_maxUnlockWorldID <= MAX_WORLD_ID - 1 &&
        BuildCycle(unlocked / cycleLength) > 0) {
        // The new worlds' lines take the epic research and the achievements they start with.
        for (int index = unlocked + 1; index <= unlocked + cycleLength; ++index)
            if (WorldInfo* world = GetWorldInfoFromID(index)) world->landInfo.RefreshProfit();
        Send::SendMsg(SendType::IncreaseWorld);
    }
    Send::SendMsg(SendType::MissionValueAdd, Args::Of(MissionType::UnlockFactory, 1.0, unlocked));
}

void WorldMgr::ChangeWorld(const Args& args) {
    int index = args.Int(0);
    // Checked before anything changes, so a bad index leaves the current world as it was. It also
    // guarantees that curInfo_ is not null after SetCurWorld.
    if (!GetWorldInfoFromID(index)) {
        engine::Log::Error("WorldMgr: no world " + std::to_string(index) + " to change to");
        return;
    }
    // Must come before SetCurWorld moves curInfo_, or the new world would be cleared in place of
    // the one being left.
    if (curInfo_) curInfo_->Clear();
    SetCurWorld(index);
    // Profits are refreshed ahead of the income, as in RefreshProfit, and RefreshWorld is posted
    // after both, so SecondIncome already holds the new world's figure.
    curInfo_->landInfo.RefreshProfit();
    RefreshSecondIncome();
    Send::SendMsg(SendType::RefreshWorld);
    curInfo_->RefreshData();
    UpgradeLineLists::Get().ClearAll();
}
