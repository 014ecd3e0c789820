/*
 * Runs one world: loads its saved flags, steps its areas and depots each frame, and clears or
 * resets them. The setters write member and save together, so the two stay equal. The plane-change
 * offer runs on a timer: SetCanEnterBoat fills it, Update posts the offer, and isEnter holds back
 * further offers until EnterBoatFinish or Clear.
 */
#include "economy/WorldInfo.h"

#include "economy/CurrencyMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {
// The world number keeps the entries of different worlds apart: world 2 with IS_UNLOCK gives
// World_2_IS_UNLOCK.
std::string WorldKey(int worldIndex, const char* field) {
    return "World_" + std::to_string(worldIndex) + "_" + field;
}

// World 1 is open from the start.
UnlockState LoadState(int worldIndex) {
    UnlockState state =
        LocalSave::GetEnum(WorldKey(worldIndex, WorldInfo::IS_UNLOCK), UnlockState::Lock);
    // Saving Unlock here keeps later loads out of this branch, so the mission value is not added
    // again at each start.
    if (worldIndex == 1 && state == UnlockState::Lock) {
        state = UnlockState::Unlock;
        LocalSave::SetEnum(WorldKey(worldIndex, WorldInfo::IS_UNLOCK), state);
        Send::SendMsg(SendType::MissionValueAdd, Args::Of(MissionType::UnlockFactory, 1.0, 1));
    }
    return state;
}
}  // namespace

// With a cycle of 3 rows, row 2 in round 1 becomes world 2 + 3 * 1 = 5. Members are initialised in
// declaration order, so worldIndex has to stay declared ahead of m_state, m_canEnterBoat and the
// areas, which read it.
WorldInfo::WorldInfo(const RefWorld& row, int round, int cycleLength)
    : refWorld(row),
      roundCount(round),
      worldIndex(row.Index + cycleLength * round),
      m_state(LoadState(worldIndex)),
      m_canEnterBoat(LocalSave::GetBool(WorldKey(worldIndex, CAN_ENTER_BOAT), false)),
      landInfo(worldIndex, row.Index),
      runwayInfo(worldIndex, row.Index),
      fuelInfo(worldIndex),
      missileInfo(worldIndex),
      frigateInfo(worldIndex, row.Index) {}

std::string WorldInfo::Key(const char* field) const {
    return WorldKey(worldIndex, field);
}

void WorldInfo::SetState(UnlockState state) {
    m_state = state;
    LocalSave::SetEnum(Key(IS_UNLOCK), state);
}

void WorldInfo::SetCanEnterBoatFlag(bool enable) {
    m_canEnterBoat = enable;
    LocalSave::SetBool(Key(CAN_ENTER_BOAT), enable);
}

double WorldInfo::GetUnlockCost() const {
    return 200.0 * economy::WorldFactor(worldIndex);
}

void WorldInfo::Unlock() {
    CurrencyMgr::Instance().MinusGold(GetUnlockCost());
    SetState(UnlockState::Unlock);
    Send::SendMsg(SendType::WorldUnlock, Args::Of(worldIndex));
}

void WorldInfo::Update(float dt) {
    if (isStop) return;
    fuelInfo.Update(dt);
    missileInfo.Update(dt);
    frigateInfo.Update(dt);
    landInfo.Update(dt);
    runwayInfo.Update(dt);
    UpdateEnterBoat(dt);
}

void WorldInfo::UpdateEnterBoat(float dt) {
    if (!m_canEnterBoat || isEnter) return;
    enterTimer += dt;
    if (enterTimer < ENTER_DURATION) return;
    // The timer restarts even when no plane can be changed, so the next try comes a full
    // ENTER_DURATION later.
    enterTimer = 0;
    if (landInfo.GetCanChangePlane()) {
        isEnter = true;
        Send::SendMsg(SendType::EnableChangeBtn);
    }
}

void WorldInfo::SetCanEnterBoat() {
    // The first offer comes at once.
    enterTimer = ENTER_DURATION;
    SetCanEnterBoatFlag(true);
}

void WorldInfo::Clear() {
    enterTimer = 0;
    isEnter = false;
    landInfo.Clear();
    runwayInfo.Clear();
    fuelInfo.Clear();
    missileInfo.Clear();
    frigateInfo.Clear();
}

void WorldInfo::ResetAll() {
    Clear();
    isStop = false;
    // Keeps the rule of LoadState that world 1 is open.
    SetState(worldIndex == 1 ? UnlockState::Unlock : UnlockState::Lock);
    SetCanEnterBoatFlag(false);
    landInfo.ResetAll();
    runwayInfo.ResetAll();
    fuelInfo.ResetAll();
    missileInfo.ResetAll();
    frigateInfo.ResetAll();
}

void WorldInfo::RefreshData() {
    fuelInfo.RefreshData();
    missileInfo.RefreshData();
}

void WorldInfo::StopWorld(bool stop) {
    isStop = stop;
    fuelInfo.StopWorld();
    missileInfo.StopWorld();
}

DepotInfo* WorldInfo::GetDepot(ItemType type) {
    switch (type) {
        case ItemType::Oil:
            return &fuelInfo;
        case ItemType::Missile:
            return &missileInfo;
        default:
            return nullptr;
    }
}

void WorldInfo::AddWait(ItemType type, WorkerModel* worker) {
    // Item types without a depot are ignored, as GetDepot gives nullptr for them.
    if (DepotInfo* depot = GetDepot(type)) depot->AddWait(worker);
}

void WorldInfo::WorkerGet(ItemType type, int count) {
    if (DepotInfo* depot = GetDepot(type)) depot->WorkerGet(count);
}
