/*
 * Owns the SkillInfo objects of the worlds and passes frame time and game messages on to them.
 * Init builds the registry and starts listening; InitDic can run again later and only adds worlds
 * that are not there yet. Views hold plain pointers into the registry, so ResetAll announces
 * itself before it destroys anything, and ResetFinishInit builds the skills anew.
 */
#include "battle/SkillMgr.h"

#include "economy/WorldMgr.h"
#include "engine/core/Time.h"
#include "refdata/RefSkill.h"
#include "ui/ListenMessages.h"

void SkillMgr::Init() {
    InitDic();
    Listen(true);
}

void SkillMgr::Clear() {
    Listen(false);
}

void SkillMgr::Listen(bool listen) {
    const std::pair<SendType, void (SkillMgr::*)(const Args&)> handlers[] = {
        {SendType::IncreaseWorld, &SkillMgr::IncreaseWorld},
        {SendType::SaveGame, &SkillMgr::SaveGame},
        {SendType::CheckSkillUnlock, &SkillMgr::CheckSkillUnlock},
        {SendType::StartBattle, &SkillMgr::CheckSkillUnlock},
        {SendType::MinusOfflineTime, &SkillMgr::MinusOfflineTime},
        {SendType::ResetFinishInit, &SkillMgr::ResetFinishInit}};
    ListenMessages(this, listen, handlers);
}

void SkillMgr::InitDic() {
    for (const auto& [worldIndex, world] : WorldMgr::Instance().WorldDic()) {
        // Skipping known worlds keeps their SkillInfo objects, and with them the pointers and
        // subscriptions of bound views.
        if (infoDic.contains(worldIndex)) continue;
        SkillList& list = infoDic[worldIndex];
        for (const auto& [key, row] : RefSkill::cacheMap)
            list.push_back(std::make_unique<SkillInfo>(worldIndex, row));
    }
}

void SkillMgr::Update() {
    Update(engine::Time::DeltaTime());
}

void SkillMgr::Update(float dt) {
    for (auto& [worldIndex, list] : infoDic)
        for (auto& skill : list)
            skill->Update(dt);
}

// The shared empty list lets callers hold a reference even without a current world entry. A
// reference into infoDic is good only until ResetAll.
const SkillMgr::SkillList& SkillMgr::GetCurList() const {
    static const SkillList none;
    auto it = infoDic.find(WorldMgr::Instance().CurWorldID());
    return it == infoDic.end() ? none : it->second;
}

void SkillMgr::ResetAll() {
    resetAction.Raise();
    // Reset writes the locked state to the save, so it must come before the clear: the rebuilt
    // skills load from those same keys.
    for (auto& [worldIndex, list] : infoDic)
        for (auto& skill : list)
            skill->Reset();
    infoDic.clear();
}

void SkillMgr::IncreaseWorld(const Args&) {
    if (infoDic.size() < WorldMgr::Instance().WorldDic().size()) InitDic();
}

void SkillMgr::SaveGame(const Args&) {
    for (auto& [worldIndex, list] : infoDic)
        for (auto& skill : list)
            skill->SaveGame();
}

void SkillMgr::CheckSkillUnlock(const Args&) {
    auto it = infoDic.find(WorldMgr::Instance().CurWorldID());
    if (it == infoDic.end()) return;
    for (auto& skill : it->second)
        skill->CheckUnlock();
}

void SkillMgr::MinusOfflineTime(const Args& args) {
    const auto seconds = static_cast<float>(args.Int64(0));
    // Zero or negative time is ignored, since a negative amount would lengthen the cooldowns.
    if (!(seconds > 0)) return;
    // MinusCD does not look at the state, so the filter matters: a locked skill would otherwise be
    // marked usable after a long enough absence.
    for (auto& [worldIndex, list] : infoDic)
        for (auto& skill : list)
            if (skill->State() == UnlockState::Unlock && !skill->CanUse()) skill->MinusCD(seconds);
}

void SkillMgr::ResetFinishInit(const Args&) {
    InitDic();
}
