/*
 * Holds one campaign per world and routes game messages to them: gains, collecting and level wins
 * go to the current world's map, while saving and the reset reach all maps. The queries answer 0
 * or nullptr when the current world has no map. Init builds the maps before it registers the
 * handlers; Clear unregisters the same six but keeps the maps.
 */
#include "battle/MapMgr.h"

#include "economy/WorldMgr.h"
#include "engine/core/Time.h"
#include "shell/Send.h"

void MapMgr::Init() {
    InitDic();
    Send::RegisterMsg(SendType::AddTotalGain, this, &MapMgr::AddTotalGain);
    Send::RegisterMsg(SendType::CollectTotalGain, this, &MapMgr::CollectTotalGain);
    Send::RegisterMsg(SendType::AddLevel, this, &MapMgr::AddLevel);
    Send::RegisterMsg(SendType::IncreaseWorld, this, &MapMgr::IncreaseWorld);
    Send::RegisterMsg(SendType::ResetFinishInit, this, &MapMgr::ResetFinishInit);
    Send::RegisterMsg(SendType::SaveGame, this, &MapMgr::SaveGame);
}

void MapMgr::Clear() {
    Send::UnregisterMsg(SendType::AddTotalGain, this, &MapMgr::AddTotalGain);
    Send::UnregisterMsg(SendType::CollectTotalGain, this, &MapMgr::CollectTotalGain);
    Send::UnregisterMsg(SendType::AddLevel, this, &MapMgr::AddLevel);
    Send::UnregisterMsg(SendType::IncreaseWorld, this, &MapMgr::IncreaseWorld);
    Send::UnregisterMsg(SendType::ResetFinishInit, this, &MapMgr::ResetFinishInit);
    Send::UnregisterMsg(SendType::SaveGame, this, &MapMgr::SaveGame);
}

// Only fills gaps, so repeated calls leave the running campaigns and pointers to them alone. A new
// MapInfo loads its progress from the save as it is built.
void MapMgr::InitDic() {
    for (const auto& [worldIndex, world] : WorldMgr::Instance().WorldDic())
        if (!infoDic.contains(worldIndex))
            infoDic.emplace(worldIndex, std::make_unique<MapInfo>(worldIndex));
}

void MapMgr::Update() {
    Update(engine::Time::DeltaTime());
}

void MapMgr::Update(float dt) {
    if (MapInfo* info = GetCurInfo()) info->Update(dt);
}

MapInfo* MapMgr::GetInfo(int worldIndex) const {
    auto it = infoDic.find(worldIndex);
    return it == infoDic.end() ? nullptr : it->second.get();
}

MapInfo* MapMgr::GetCurInfo() const {
    return GetInfo(WorldMgr::Instance().CurWorldID());
}

int MapMgr::GetCurLevel() const {
    MapInfo* info = GetCurInfo();
    return info ? info->GetCurLevel() : 0;
}

double MapMgr::GetTotalMoney() const {
    MapInfo* info = GetCurInfo();
    return info ? info->GetTotalMoney() : 0;
}

double MapMgr::GetTotalDiamond() const {
    MapInfo* info = GetCurInfo();
    return info ? info->GetTotalDiamond() : 0;
}

PointInfo* MapMgr::GetNextBattleInfo() const {
    MapInfo* info = GetCurInfo();
    return info ? info->GetNextBattleInfo() : nullptr;
}

// Views hold pointers into the maps, so they are told first, while the maps still exist. Each
// Reset then writes zeros to the save, which the maps built on ResetFinishInit read back. Until
// that message the registry stays empty.
void MapMgr::ResetAll() {
    resetAction.Raise();
    for (auto& [worldIndex, info] : infoDic)
        info->Reset();
    infoDic.clear();
}

void MapMgr::AddTotalGain(const Args& args) {
    if (MapInfo* info = GetCurInfo()) info->AddTotalGain(args.Double(0));
}

void MapMgr::CollectTotalGain(const Args&) {
    if (MapInfo* info = GetCurInfo()) info->CollectTotalGain();
}

void MapMgr::AddLevel(const Args&) {
    if (MapInfo* info = GetCurInfo()) info->AddLevel();
}

void MapMgr::IncreaseWorld(const Args&) {
    // A world without a map shows as a smaller map count; with equal counts nothing is built.
    if (infoDic.size() < WorldMgr::Instance().WorldDic().size()) InitDic();
}

void MapMgr::ResetFinishInit(const Args&) {
    InitDic();
}

// A world that was current earlier may still hold level data in memory, so every map is written,
// not just the current one.
void MapMgr::SaveGame(const Args&) {
    for (auto& [worldIndex, info] : infoDic)
        info->SaveGame();
}
