/*
 * Holds the game's three step tables, start-up, per frame and late in the frame, and hands each
 * out by reference to one shared, read-only copy. Each step pairs a manager's name with a
 * captureless lambda that reaches the manager through its singleton, so a table is plain data and
 * its order is the order of work. RunManagerInits walks the start-up table here; the frame tables
 * are left to the caller to run. Moving a row changes behaviour even though no signature changes.
 */
#include "boot/ManagerOrder.h"

#include <algorithm>

#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/FightViewMgr.h"
#include "battle/MapMgr.h"
#include "battle/MapViewMgr.h"
#include "battle/SkillMgr.h"
#include "boot/ResetWorldMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/NumMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "rewards/ADMgr.h"
#include "rewards/AchievementMgr.h"
#include "rewards/BoostMgr.h"
#include "rewards/CEOMgr.h"
#include "rewards/GuideMgr.h"
#include "rewards/MissionMgr.h"
#include "rewards/OfflineMgr.h"
#include "rewards/ShopMgr.h"
#include "rewards/SpinMgr.h"
#include "rewards/TimeMgr.h"
#include "rewards/TipMgr.h"
#include "rewards/TutorialMgr.h"
#include "scene/CameraMgr.h"
#include "scene/PlaneMgr.h"
#include "scene/PlayerMgr.h"
#include "scene/WorkerMgr.h"
#include "scene/WorldViewMgr.h"
#include "services/NoticeMgr.h"
#include "services/RateMgr.h"
#include "shell/ObjectPool.h"
#include "ui/DescMgr.h"
#include "ui/LanguageMgr.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"

// A manager may read, in its Init, the state of every manager above it, and registers its message
// handlers there: this order is also the order in which handlers hear each message.
const std::vector<ManagerStep>& ManagerInitOrder() {
    // Built once, at the first call, and kept until the program ends. Building it constructs no
    // manager: Instance() is reached only when a step runs. The sound step starts music instead of
    // calling Init, and stands after SettingsMgr, which is therefore already initialised when the
    // music begins.
    static const std::vector<ManagerStep> order = {
        {"NoticeMgr", [] { NoticeMgr::Instance().Init(); }},
        {"SettingsMgr", [] { SettingsMgr::Instance().Init(); }},
        {"SoundMgr", [] { SoundMgr::Instance().PlayMusic("BGM_idle"); }},
        {"ObjectPool", [] { ObjectPool::Instance().Init(); }},
        {"LanguageMgr", [] { LanguageMgr::Instance().Init(); }},
        {"BattleMgr", [] { BattleMgr::Instance().Init(); }},
        {"TimeMgr", [] { TimeMgr::Instance().Init(); }},
        {"RateMgr", [] { RateMgr::Instance().Init(); }},
        {"GuideMgr", [] { GuideMgr::Instance().Init(); }},
        {"DescMgr", [] { DescMgr::Instance().Init(); }},
        {"ShopMgr", [] { ShopMgr::Instance().Init(); }},
        {"BoostMgr", [] { BoostMgr::Instance().Init(); }},
        {"OfflineMgr", [] { OfflineMgr::Instance().Init(); }},
        {"PlaneMgr", [] { PlaneMgr::Instance().Init(); }},
        {"TutorialMgr", [] { TutorialMgr::Instance().Init(); }},
        {"TipMgr", [] { TipMgr::Instance().Init(); }},
        {"MissionMgr", [] { MissionMgr::Instance().Init(); }},
        {"CEOMgr", [] { CEOMgr::Instance().Init(); }},
        {"SpinMgr", [] { SpinMgr::Instance().Init(); }},
        {"NumMgr", [] { NumMgr::Instance().Init(); }},
        {"ResetWorldMgr", [] { ResetWorldMgr::Instance().Init(); }},
        {"WorldMgr", [] { WorldMgr::Instance().Init(); }},
        {"AchievementMgr", [] { AchievementMgr::Instance().Init(); }},
        {"UpgradeLineMgr", [] { UpgradeLineMgr::Instance().Init(); }},
        {"UpgradeMgr", [] { UpgradeMgr::Instance().Init(); }},
        {"ADMgr", [] { ADMgr::Instance().Init(); }},
        {"CurrencyMgr", [] { CurrencyMgr::Instance().Init(); }},
        {"WorldViewMgr", [] { WorldViewMgr::Instance().Init(); }},
        {"MapMgr", [] { MapMgr::Instance().Init(); }},
        {"MapViewMgr", [] { MapViewMgr::Instance().Init(); }},
        {"SkillMgr", [] { SkillMgr::Instance().Init(); }},
        {"FightMgr", [] { FightMgr::Instance().Init(); }},
        {"FightViewMgr", [] { FightViewMgr::Instance().Init(); }},
        {"PlayerMgr", [] { PlayerMgr::Instance().Init(); }},
        {"CameraMgr", [] { CameraMgr::Instance().Init(); }},
        {"WorkerMgr", [] { WorkerMgr::Instance().Init(); }},
    };
    return order;
}

// This order is not the start-up order with rows left out, so the two must be kept apart. SkillMgr
// starts before FightMgr but is updated after both FightMgr and FightViewMgr, and ADMgr starts
// after WorldMgr but is updated before it. FightMgr comes directly before FightViewMgr, so the
// view's step follows the fight's own step in the same frame.
const std::vector<ManagerStep>& ManagerFrameOrder() {
    static const std::vector<ManagerStep> order = {
        {"TimeMgr", [] { TimeMgr::Instance().Update(); }},
        {"BoostMgr", [] { BoostMgr::Instance().Update(); }},
        {"ADMgr", [] { ADMgr::Instance().Update(); }},
        {"WorldMgr", [] { WorldMgr::Instance().Update(); }},
        {"PlayerMgr", [] { PlayerMgr::Instance().Update(); }},
        {"CameraMgr", [] { CameraMgr::Instance().Update(); }},
        {"TipMgr", [] { TipMgr::Instance().Update(); }},
        {"MapMgr", [] { MapMgr::Instance().Update(); }},
        {"FightMgr", [] { FightMgr::Instance().Update(); }},
        {"FightViewMgr", [] { FightViewMgr::Instance().Update(); }},
        {"SkillMgr", [] { SkillMgr::Instance().Update(); }},
    };
    return order;
}

// CameraMgr has a step here and another in the frame table; they call different methods, so both
// belong.
const std::vector<ManagerStep>& ManagerLateFrameOrder() {
    static const std::vector<ManagerStep> order = {
        {"CameraMgr", [] { CameraMgr::Instance().LateUpdate(); }},
    };
    return order;
}

// The table is walked and the argument only searched, so the caller's order does not matter:
// {"WorldMgr", "TimeMgr"} still starts TimeMgr first. A name given twice runs once, an unknown
// name is silently ignored, and an empty list runs nothing. Managers that a named one depends on
// are not added; the caller must name them too. Names are compared by their text, and must match
// the table's exactly.
void RunManagerInits(const std::vector<std::string_view>& managers) {
    for (const auto& step : ManagerInitOrder())
        if (step.run && std::find(managers.begin(), managers.end(), step.manager) != managers.end())
            step.run();
}
