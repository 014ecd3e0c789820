/*
 * Builds the upgrade lines of each world in the registry and answers queries about the current
 * one. Init covers the worlds known at that time, and later ones are picked up by message. A world
 * reset drops the lines and waits for the finishing message to rebuild them; in between, queries
 * return an empty list, 0 or false. Line pointers handed out are valid only until that reset.
 */
#include "economy/UpgradeLineMgr.h"

#include "economy/UpgradeLineLists.h"
#include "economy/WorldMgr.h"
#include "shell/Send.h"

void UpgradeLineMgr::Init() {
    InitDic();
    Send::RegisterMsg(SendType::IncreaseWorld, this, &UpgradeLineMgr::IncreaseWorld);
    Send::RegisterMsg(SendType::ResetFinishInit, this, &UpgradeLineMgr::ResetFinishInit);
}

void UpgradeLineMgr::Clear() {
    Send::UnregisterMsg(SendType::IncreaseWorld, this, &UpgradeLineMgr::IncreaseWorld);
    Send::UnregisterMsg(SendType::ResetFinishInit, this, &UpgradeLineMgr::ResetFinishInit);
}

void UpgradeLineMgr::InitDic() {
    for (const auto& [worldIndex, world] : WorldMgr::Instance().WorldDic()) {
        // Worlds that already have a list are skipped, so a repeated call keeps the existing lines
        // and the pointers to them.
        if (infoDic.count(worldIndex)) continue;
        LineList& list = infoDic[worldIndex];
        for (const auto& [key, row] : RefUpgradeLine::cacheMap)
            list.push_back(std::make_unique<UpgradeLineInfo>(worldIndex, row));
    }
}

const UpgradeLineMgr::LineList* UpgradeLineMgr::CurrentList() const {
    auto it = infoDic.find(WorldMgr::Instance().CurWorldID());
    return it == infoDic.end() ? nullptr : &it->second;
}

std::vector<UpgradeLineInfo*> UpgradeLineMgr::GetListByUsingType(UsingType type) const {
    std::vector<UpgradeLineInfo*> lines;
    if (const LineList* list = CurrentList()) {
        lines.reserve(list->size());
        for (const auto& line : *list)
            if (line->refUpgrade.UsingType == type) lines.push_back(line.get());
    }
    return lines;
}

double UpgradeLineMgr::GetValue(UsingType usingType, UpgradeLineType upgradeType) const {
    if (const LineList* list = CurrentList())
        for (const auto& line : *list)
            if (line->refUpgrade.UsingType == usingType &&
                line->refUpgrade.UpgradeLineType == upgradeType)
                return line->GetValue();
    return 0;
}

bool UpgradeLineMgr::CheckCanUpgrade(UsingType usingType) const {
    if (const LineList* list = CurrentList())
        for (const auto& line : *list)
            if (line->refUpgrade.UsingType == usingType && line->CheckCanUpgrade()) return true;
    return false;
}

void UpgradeLineMgr::ResetAll() {
    // Reset also writes the default level to the store, which is where the rebuilt lines load it
    // from.
    for (const auto& [worldIndex, list] : infoDic)
        for (const auto& line : list)
            line->Reset();
    // The window's rows point at the lines that go now.
    UpgradeLineLists::Get().ClearAll();
    infoDic.clear();
}

void UpgradeLineMgr::IncreaseWorld(const Args&) {
    // Each world has one list, so fewer lists than worlds means that one is still to be built.
    if (WorldMgr::Instance().WorldDic().size() > infoDic.size()) InitDic();
}

void UpgradeLineMgr::ResetFinishInit(const Args&) {
    InitDic();
}
