/*
 * Fills up to three mission slots and moves their progress on. Init loads the table rows, reads
 * the saved slots, fills the empty ones and starts listening. A progress message updates the
 * shared values first, then the slots of that kind, then the count of collectable missions.
 * SetMissionInfo makes the choice for a slot: the next idle table row, or a random mission when
 * there is none or its kind is already in another slot. A full reset runs in two halves: Reset
 * empties the slots, and ResetFinishInit fills them again.
 */
#include "rewards/MissionMgr.h"

#include <algorithm>

#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "rewards/MissionProgress.h"
#include "shell/Send.h"
#include "ui/ListenMessages.h"

namespace {

constexpr MissionType kRandomTypes[] = {MissionType::PlayTime, MissionType::Earn,
                                        MissionType::Spend};
// A random mission asks for the gold of (r + 1) x 10 minutes of income.
constexpr double kIncomeSeconds = 10 * 60;

}  // namespace

void MissionMgr::Init() {
    missionDataList.clear();
    for (const auto& [id, row] : RefMission::cacheMap)
        missionDataList.push_back(std::make_unique<MissionData>(row));
    // The rows must be loaded by now, because filling a slot searches them for the next idle
    // mission.
    InitCurMission();
    RefreshMissionTip();
    Listen(true);
}

void MissionMgr::Clear() {
    Listen(false);
}

void MissionMgr::Listen(bool listen) {
    // Nothing to change: a second Init does not register the handlers twice.
    if (listen == registered_) return;
    registered_ = listen;
    const std::pair<SendType, void (MissionMgr::*)(const Args&)> handlers[] = {
        {SendType::MissionValueAdd, &MissionMgr::MissionValueAdd},
        {SendType::ResetFinishInit, &MissionMgr::ResetFinishInit}};
    ListenMessages(this, listen, handlers);
}

MissionData* MissionMgr::GetMissionData(int missionId) const {
    for (const auto& data : missionDataList)
        if (data->refMission.MissionId == missionId) return data.get();
    return nullptr;
}

void MissionMgr::InitCurMission() {
    curMissionList.clear();
    for (int slot = 0; slot < maxSelectMission; ++slot)
        curMissionList.push_back(std::make_unique<MissionInfo>(slot));
    FillEmptySlots();
}

void MissionMgr::FillEmptySlots() {
    // The saved slots first, so that no empty slot takes a kind that a later slot holds.
    for (const auto& info : curMissionList)
        if (info->m_targetValue == 0) SetMissionInfo(*info);
}

bool MissionMgr::SlotHolds(MissionType type, const MissionInfo* except) const {
    return std::any_of(curMissionList.begin(), curMissionList.end(), [&](const auto& info) {
        return info.get() != except && info->m_type == type;
    });
}

void MissionMgr::SetMissionInfo(MissionInfo& slot) {
    // Only the first idle row is considered, so table missions are handed out in order; while
    // another slot holds its kind, the rows behind it wait too.
    auto idle = std::find_if(missionDataList.begin(), missionDataList.end(),
                             [](const auto& data) { return data->State() == MissionState::Idle; });
    if (idle != missionDataList.end() && !SlotHolds((*idle)->refMission.MissionType, &slot)) {
        (*idle)->SetState(MissionState::Doing);
        slot.SetTableMission(**idle);
        return;
    }
    double income = WorldMgr::Instance().SecondIncome();
    std::vector<MissionType> types;
    for (MissionType type : kRandomTypes) {
        // Earn and Spend targets are multiples of the income, so without income they would come
        // out as 0, the mark of an empty slot.
        if (type != MissionType::PlayTime && !(income > 0)) continue;
        if (SlotHolds(type, &slot)) continue;
        types.push_back(type);
    }
    // Without income and with PlayTime in another slot there is no kind left, and the slot stays
    // empty until a later fill.
    if (types.empty()) return;
    MissionType type = types[EconomyRandom::Range(0, static_cast<int>(types.size()))];
    // r is 1 to 4. With an income of 100 and r = 2, an Earn target is 100 x 3 x 600 = 180000 and
    // the reward 4; a PlayTime target would be 6.
    int r = EconomyRandom::Range(1, 5);
    double target = type == MissionType::PlayTime ? r + 4 : income * (r + 1) * kIncomeSeconds;
    slot.SetRandomMission(type, target, r + 2);
}

void MissionMgr::MissionComplete(int slot) {
    if (slot >= 0 && slot < static_cast<int>(curMissionList.size()))
        SetMissionInfo(*curMissionList[slot]);
    // Slots that found no kind earlier get another try, as there may be income by now.
    for (const auto& info : curMissionList)
        if (info->m_type == MissionType::Null) SetMissionInfo(*info);
    RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
    int count =
        static_cast<int>(std::count_if(curMissionList.begin(), curMissionList.end(),
                                       [](const auto& info) { return info->CanComplete(); }));
    // Compares counts, not slots: one mission collected while another becomes complete posts
    // nothing.
    if (count == completeCount_) return;
    completeCount_ = count;
    Send::SendMsg(SendType::MissionTip);
}

void MissionMgr::MissionValueAdd(const Args& args) {
    auto type = args.Enum<MissionType>(0);
    double amount = args.Double(1);
    int world = args.Int(2);
    // Each message counts as one factory, whatever its amount.
    if (type == MissionType::UnlockFactory) {
        mission_progress::Set(type, 0, mission_progress::Get(type, 0) + 1);
    } else if (type == MissionType::ReachFloor || type == MissionType::ReachFloorAny) {
        // Keeps the highest floor: a 3 arriving after a 5 leaves 5.
        if (amount > mission_progress::Get(type, world)) mission_progress::Set(type, world, amount);
    }
    // Table missions read the shared value again here, so it has to be stored before this loop.
    for (const auto& info : curMissionList)
        if (info->m_type == type) info->AddValue(amount);
    Send::SendMsg(SendType::MissionValueChange);
    // The badge counts a mission as soon as it can be collected.
    RefreshMissionTip();
}

void MissionMgr::Reset() {
    mission_progress::Set(MissionType::UnlockFactory, 0, 0);
    for (const auto& [world, info] : WorldMgr::Instance().WorldDic())
        for (MissionType perWorld : {MissionType::ReachFloor, MissionType::ReachFloorAny})
            mission_progress::Set(perWorld, world, 0);
    for (const auto& data : missionDataList)
        data->SetState(MissionState::Idle);
    // The slots stay empty until the worlds are fresh: a random target is sized from the income.
    for (const auto& info : curMissionList)
        info->Reset();
    RefreshMissionTip();
}

void MissionMgr::ResetFinishInit(const Args&) {
    FillEmptySlots();
    RefreshMissionTip();
    Send::SendMsg(SendType::MissionValueChange);
}
