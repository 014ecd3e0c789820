/*
 * Owns the research objects and sums their bonuses. Epic research is built once under world 0;
 * common research is built per world and indexed by world through plain pointers into the owning
 * list. Init loads the levels, raises those of old saves and only then posts a refresh, so
 * receivers see the final values. Resets change levels in place and keep the objects, so pointers
 * to them stay valid.
 */
#include "economy/UpgradeMgr.h"

#include "economy/WorldMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

void UpgradeMgr::Init() {
    InitDic();
    Send::RegisterMsg(SendType::IncreaseWorld, this, &UpgradeMgr::IncreaseWorld);
    Send::RegisterMsg(SendType::ResetFinishInit, this, &UpgradeMgr::ResetFinishInit);
    CatchUp();
    // The lines were built before research was loaded: give them its bonuses now.
    Send::SendMsg(SendType::ResearchRefresh);
}

void UpgradeMgr::Clear() {
    Send::UnregisterMsg(SendType::IncreaseWorld, this, &UpgradeMgr::IncreaseWorld);
    Send::UnregisterMsg(SendType::ResetFinishInit, this, &UpgradeMgr::ResetFinishInit);
}

void UpgradeMgr::InitDic() {
    // Epic rows are added without a duplicate test, so a second run would double their bonus.
    // IncreaseWorld calls InitCommon alone.
    InfoList& epic = upgradeDic[UpgradeType::Epic];
    for (const auto& [key, row] : RefUpgrade::cacheMap)
        if (row.UpgradeType == UpgradeType::Epic)
            epic.push_back(std::make_unique<UpgradeInfo>(row, 0));
    InitCommon();
}

void UpgradeMgr::InitCommon() {
    for (const auto& [worldIndex, world] : WorldMgr::Instance().WorldDic()) {
        // Tested before commonByWorld[worldIndex] below creates the entry that marks the world as
        // built.
        if (CheckWorldInitted(worldIndex)) continue;
        InfoList& common = upgradeDic[UpgradeType::Common];
        std::vector<UpgradeInfo*>& own = commonByWorld[worldIndex];
        for (const auto& [key, row] : RefUpgrade::cacheMap) {
            if (row.UpgradeType != UpgradeType::Common) continue;
            common.push_back(std::make_unique<UpgradeInfo>(row, worldIndex));
            // Growth of `common` moves the unique_ptrs but not the objects, so this pointer
            // remains valid.
            own.push_back(common.back().get());
        }
    }
}

void UpgradeMgr::CatchUp() {
    // A save from before this research scheme gets the research of the worlds it has left
    // behind at their last level, once.
    if (!LocalSave::GetBool(HAS_CHANGE_SAVE, true)) return;
    // With a result of 3, worlds 1 and 2 are raised and world 3 keeps its levels.
    int maxWorld = WorldMgr::Instance().GetUnlockMaxWorld();
    auto it = upgradeDic.find(UpgradeType::Common);
    if (it == upgradeDic.end()) return;
    // One ResearchRefresh (posted by Init) tells the lines about all of them.
    for (const auto& info : it->second)
        if (info->worldIndex < maxWorld) info->SetLv(info->refUpgrade.Max);
}

float UpgradeMgr::GetProfit(ProfitType type) const {
    return GetProfit(type, WorldMgr::Instance().CurWorldID());
}

// A world without an entry yields the epic sum alone. Epic 0.05 at level 2 and common 0.1 at level
// 1 add up to 0.2. UpgradeInfo::GetCost calls this for its discount, so pricing must not be used
// in here or the two would recurse.
float UpgradeMgr::GetProfit(ProfitType type, int world) const {
    float sum = 0;
    if (auto epic = upgradeDic.find(UpgradeType::Epic); epic != upgradeDic.end())
        for (const auto& info : epic->second)
            if (info->refUpgrade.ProfitType == type) sum += info->GetProfit();
    if (auto own = commonByWorld.find(world); own != commonByWorld.end())
        for (const UpgradeInfo* info : own->second)
            if (info->refUpgrade.ProfitType == type) sum += info->GetProfit();
    return sum;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type) const {
    if (type == UpgradeType::Common) {
        auto own = commonByWorld.find(WorldMgr::Instance().CurWorldID());
        return own == commonByWorld.end() ? std::vector<UpgradeInfo*>{} : own->second;
    }
    std::vector<UpgradeInfo*> list;
    if (type == UpgradeType::Epic)
        if (auto epic = upgradeDic.find(UpgradeType::Epic); epic != upgradeDic.end())
            for (const auto& info : epic->second)
                list.push_back(info.get());
    return list;
}

int UpgradeMgr::GetCanUpgradeCount() const {
    // Each research is compared with the full balance on its own: with 100 gold, two that cost 60
    // both count.
    int count = 0;
    for (UpgradeType type : {UpgradeType::Epic, UpgradeType::Common})
        for (const UpgradeInfo* info : GetTypeList(type))
            if (info->CanUpgrade()) ++count;
    return count;
}

void UpgradeMgr::Reset() {
    // Saves level 0 for each research, whereas ResetAll only reads the store. Neither posts
    // ResearchRefresh.
    for (const auto& [type, list] : upgradeDic)
        for (const auto& info : list)
            info->Reset();
}

void UpgradeMgr::ResetAll() {
    for (const auto& [type, list] : upgradeDic)
        for (const auto& info : list)
            info->ResetAll();
}

void UpgradeMgr::IncreaseWorld(const Args&) {
    InitCommon();
}

void UpgradeMgr::ResetFinishInit(const Args&) {}
