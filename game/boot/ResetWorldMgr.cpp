#include "boot/ResetWorldMgr.h"

#include "battle/MapMgr.h"
#include "battle/SkillMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/NumMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "rewards/AchievementMgr.h"
#include "rewards/CEOMgr.h"
#include "rewards/GuideMgr.h"
#include "rewards/MissionMgr.h"
#include "scene/PlayerMgr.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

void ResetWorldMgr::Init() {
    Send::RegisterMsg(SendType::ResetWorld, this, &ResetWorldMgr::ResetWorld);
}

void ResetWorldMgr::Clear() {
    Send::UnregisterMsg(SendType::ResetWorld, this, &ResetWorldMgr::ResetWorld);
}

void ResetWorldMgr::ResetWorld(const Args&) {
    engine::Log::Info("ResetWorld: the whole game starts over");
    GuideMgr::Instance().ResetAll();
    CurrencyMgr::Instance().ResetAll();
    CEOMgr::Instance().Reset();
    UpgradeMgr::Instance().Reset();
    MissionMgr::Instance().Reset();
    AchievementMgr::Instance().Reset();
    NumMgr::Instance().ResetAll();
    UpgradeLineMgr::Instance().ResetAll();
    // The campaign's and the skills' views let go of their models as these registries empty.
    MapMgr::Instance().ResetAll();
    SkillMgr::Instance().ResetAll();
    PlayerMgr::Instance().Reset();
    // The deck's views are bound to the lines of the worlds about to be rebuilt: they let go
    // first, so that nothing touches a line that is gone.
    WorldViewMgr::Instance().View().Clear();
    WorldMgr::Instance().ResetAllInfo();
    // A fresh game counts its first world as unlocked for the missions.
    Send::SendMsg(SendType::MissionValueAdd, Args::Of(MissionType::UnlockFactory, 1.0, 1));
    Send::SendMsg(SendType::ResetFinishInit);
    Send::SendMsg(SendType::RefreshWorld);
    // The one flush of the reset.
    LocalSave::SaveData();
}
