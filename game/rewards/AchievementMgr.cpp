/*
 * Owns the achievements of every world and connects them to the bus. Departures reach the current
 * world's entries, save messages write all counts, and world changes add the worlds that are still
 * missing. Init must run after WorldMgr has its worlds, because InitDic copies their numbers.
 */
#include "rewards/AchievementMgr.h"

#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

void AchievementMgr::Init() {
    InitDic();
    Messages(true);
    FinishOldWorlds();
    Provide();
    // The lines were built before the achievements: give them the profit the save has collected.
    for (const auto& [world, info] : infoDic)
        if (info->TotalProfit > 0) {
            // One message is enough for all worlds, as it names none.
            Send::SendMsg(SendType::AchievementProfitChange);
            break;
        }
}

void AchievementMgr::Clear() {
    Messages(false);
}

void AchievementMgr::Messages(bool listen) {
    // Repeated calls with the same value do nothing, so handlers are neither doubled nor removed
    // twice.
    if (listen == registered_) return;
    registered_ = listen;
    auto each = listen ? &Send::RegisterMsg<AchievementMgr> : &Send::UnregisterMsg<AchievementMgr>;
    each(SendType::SaveGame, this, &AchievementMgr::SaveData);
    each(SendType::AddAchievement, this, &AchievementMgr::AddAchievement);
    each(SendType::IncreaseWorld, this, &AchievementMgr::RebuildDic);
    each(SendType::ResetFinishInit, this, &AchievementMgr::RebuildDic);
}

void AchievementMgr::InitDic() {
    // Worlds already present are kept, together with counts not yet saved.
    for (const auto& [index, world] : WorldMgr::Instance().WorldDic())
        if (!infoDic.count(index)) infoDic.emplace(index, std::make_unique<AchievementInfo>(index));
}

// A save from before the achievements has played the worlds below its highest one: they count as
// done. The campaign clears the flag when play starts, so this runs on a save's first start only.
void AchievementMgr::FinishOldWorlds() {
    if (!LocalSave::GetBool(UpgradeMgr::HAS_CHANGE_SAVE, true)) return;
    int maxWorld = WorldMgr::Instance().GetUnlockMaxWorld();
    for (const auto& [world, info] : infoDic) {
        // With 3 as the highest world, worlds 1 and 2 are finished and world 3 stays as it was
        // saved.
        if (world >= maxWorld) continue;
        for (const auto& data : info->dataList)
            data->FinishAll();
        // Called once per world after all its entries are done, so the profit is posted once and
        // not per achievement.
        info->CheckProfit();
    }
}

int AchievementMgr::GetCanCompleteCount() const {
    AchievementInfo* info = GetInfo(WorldMgr::Instance().CurWorldID());
    return info ? info->GetCanCompleteCount() : 0;
}

float AchievementMgr::GetProfit(int worldID) const {
    AchievementInfo* info = GetInfo(worldID);
    return info ? info->TotalProfit : 0.0f;
}

AchievementInfo* AchievementMgr::GetInfo(int worldID) const {
    auto it = infoDic.find(worldID);
    return it == infoDic.end() ? nullptr : it->second.get();
}

std::vector<AchievementData*> AchievementMgr::GetDataList() const {
    int current = WorldMgr::Instance().CurWorldID();
    std::vector<AchievementData*> list;
    for (const auto& [world, info] : infoDic) {
        // From world 50 this lists 50 to 102; from world 103 it lists 103 alone.
        if (world < current || (world > MAX_LIST_WORLD && world != current)) continue;
        for (const auto& data : info->dataList)
            list.push_back(data.get());
    }
    return list;
}

// Each entry writes its cleared count and state to the store before it is destroyed, so the
// rebuild on ResetFinishInit reads a fresh start. Pointers handed out by GetDataList or GetInfo
// are invalid afterwards.
void AchievementMgr::Reset() {
    for (const auto& [world, info] : infoDic) {
        for (const auto& data : info->dataList)
            data->Reset();
        info->TotalProfit = 0;
    }
    infoDic.clear();
}

void AchievementMgr::SaveData(const Args&) {
    for (const auto& [world, info] : infoDic)
        for (const auto& data : info->dataList)
            data->SaveData();
}

void AchievementMgr::AddAchievement(const Args& args) {
    // The arguments are the type, the strip's global line number and the number of planes. Without
    // an entry for the current world the departure is dropped.
    if (AchievementInfo* info = GetInfo(WorldMgr::Instance().CurWorldID()))
        info->AddAchievement(args.Enum<AchievementType>(0), args.Int(1), args.Int(2));
}

void AchievementMgr::RebuildDic(const Args&) {
    InitDic();
}
