/*
 * Plays for a while, posts ResetWorld and checks that the game stands where a new one would. The
 * first test compares the whole preference store before play and after the reset, with two tables
 * of patterns for the permitted differences. The others look at the live models: missions drawn
 * from the new worlds, and campaign and skill views that drop their pointers before the old models
 * go. The reset does its work inside SendMsg, and the frames run afterwards let the game settle.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "battle/MapMgr.h"
#include "battle/MapViewMgr.h"
#include "battle/SkillMgr.h"
#include "battle/SkillPanel.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/WorldMgr.h"
#include "engine/storage/PrefStore.h"
#include "rewards/MissionMgr.h"
#include "rewards/MissionProgress.h"
#include "shell/Send.h"
#include "support/GameFixture.h"

namespace {

// Copies the values out of the store, so the result stays as it was while play and the reset go on
// changing the store. The map is sorted by key, which keeps failures in a steady order.
std::map<std::string, engine::PrefValue> Snapshot() {
    std::map<std::string, engine::PrefValue> out;
    for (const auto& [key, entry] : engine::PrefStore::Current().Values())
        out[key] = entry.value;
    return out;
}

// Brings the kinds of value to one form for comparison and pattern matching. A float gets six
// decimals, so 0.0f becomes "0.000000", which is why some patterns accept "0\.0+" beside "0". A
// value that is neither int nor float must hold a string, or std::get throws.
std::string Text(const engine::PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return std::to_string(*f);
    return std::get<std::string>(value);
}

// What a reset keeps, and why.
struct Kept {
    const char* pattern;
    const char* reason;
};
// Each pattern has to match the whole key, hence the ".*" on both sides of the loose ones. The
// first match supplies the reason.
const Kept kKept[] = {
    {"OfflineDate", "the offline earnings' date runs on (kept by the reset)"},
    {"SaveTime|GameTime|CurDay.*|DAY.*|Day.*|.*Time.*|.*TIME.*", "the game clock is kept"},
    {".*AD.*|.*Ad.*", "advertisement counters and limits are kept"},
    {".*Boost.*|.*BOOST.*", "boosts are kept"},
    {".*Spin.*|.*SPIN.*|.*Tip.*|.*TIP.*", "the spin wheel and the tips are kept"},
    {".*Setting.*|.*Language.*|.*LANGUAGE.*|.*Sound.*|.*Music.*|.*Vibrat.*",
     "settings and language are kept"},
    {"Mission(Reward|Target|Type|Id)_[0-9]+", "the current missions are drawn anew"},
};
// Keys a fresh save has not written yet: the reset writes them back with a fresh game's values.
struct WrittenBack {
    const char* pattern;
    const char* value;
};
// A key pattern paired with a pattern for its value, both matched in full. For example
// World_2_IS_UNLOCK may appear after a reset if it reads "Lock", but "Unlock" fails. A new saved
// key that the reset writes and a fresh save lacks needs a row here.
const WrittenBack kWrittenBack[] = {
    {"(LandStrip|Fly|Ship)_[0-9]+_[0-9]+_LEVEL", "1"},
    {"(LandStrip|Fly|Ship)_[0-9]+_[0-9]+_FLOOR_PRESTIGE_LEVEL", "0"},
    {"(LandStrip|Fly|Ship)_[0-9]+_[0-9]+_UNLOCK_STATE", "Lock|WaitUnlock"},
    {"LandStrip_[0-9]+_[0-9]+_NUM_DATA", "0/0/0/0/0"},
    {"World_[0-9]+_CAN_ENTER_BOAT", "0"},
    {"World_[0-9]+_IS_UNLOCK", "Lock"},
    {"CUR_WORLD_ID_KEY|MAX_UNLOCK_WORLD_ID", "1"},
    {"Gold|DIAMOND|IS_GUIDE|HireCEOCount|CEOLv_[0-9]+", "0"},
    {"[0-9]+_[0-9]+_UpgradeLv", "0"},
    {"Upgrade_[0-9]+_[0-9]+_LEVEL", "0|1"},
    {"AchievementCurValue_[0-9]+_[0-9]+", "0"},
    {"AchievementState_[0-9]+_[0-9]+", "Doing"},
    {"Mission(Cur|Reward|State|Target|Type)_[0-9]+|ReachFloor_[0-9]+", "0"},
    {"USE_NUM_DATA", "([0-9]+_False/?)+"},
    {"ReachFloorAny_[0-9]+", "0"},
    // The campaigns and the skills write their start back as the reset empties them.
    {"LevelPoint_[0-9]+_[0-9]+_(COLLECT_GAIN|GAIN_TIMER|IS_CLEAR)", "0|0\\.0+"},
    {"LevelPoint_[0-9]+_[0-9]+_IS_FIRST_PLAY", "1"},
    {"Map_Level_[0-9]+_(CUR_LEVEL|TOTAL_DIAMOND|TOTAL_MONEY)", "0"},
    {"Skill_[0-9]+_[0-9]+_CAN_USE", "0"},
    {"Skill_[0-9]+_[0-9]+_UNLOCK_STATE", "Lock"},
};

const char* WhyKept(const std::string& key) {
    for (const Kept& kept : kKept)
        if (std::regex_match(key, std::regex(kept.pattern))) return kept.reason;
    return nullptr;
}

bool WrittenBackFresh(const std::string& key, const std::string& value) {
    // The first row whose key pattern matches decides alone, even if a later row would accept the
    // value. A key that no row knows counts as not fresh.
    for (const WrittenBack& entry : kWrittenBack)
        if (std::regex_match(key, std::regex(entry.pattern)))
            return std::regex_match(value, std::regex(entry.value));
    return false;
}

class ResetWorldTest : public GameFixture {};

// After play and a reset the save is a fresh game's save, key by key, but for what is kept.
TEST_F(ResetWorldTest, TheResetSaveIsAFreshSave) {
    RunFrames(5);
    // Taken after five frames, the same number as after the reset below, so both saves had equal
    // time to write their first values.
    auto fresh = Snapshot();

    // From here to the reset, play moves balances, strips, flyways, workers and the second world
    // away from their start. State that stays untouched here would compare equal even if the reset
    // forgot it.
    CurrencyMgr::Instance().SetGold(1e40);
    CurrencyMgr::Instance().SetDiamond(500);
    WorldInfo& world = *WorldMgr::Instance().GetCurInfo();
    for (const auto& strip : world.landInfo.InfoList()) {
        if (strip->State() != UnlockState::Unlock) strip->Unlock(false);
        // Relies on Upgrade() raising the level; a strip already at 10 or above is left alone.
        while (strip->Level() < 10)
            strip->Upgrade();
    }
    for (const auto& flyway : world.runwayInfo.InfoList())
        if (flyway->State() != UnlockState::Unlock) flyway->Unlock(false);
    for (UpgradeLineInfo* line : UpgradeLineMgr::Instance().GetListByUsingType(UsingType::Worker))
        if (line->CheckCanUpgrade()) line->Upgrade();
    WorldMgr::Instance().GetWorldInfoFromID(2)->Unlock();
    RunFrames(30);

    Send::SendMsg(SendType::ResetWorld);
    RunFrames(5);
    auto reset = Snapshot();

    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 1);
    EXPECT_EQ(WorldMgr::Instance().WorldDic().size(), 3u);
    for (const auto& [key, value] : reset) {
        std::string text = Text(value);
        auto before = fresh.find(key);
        // A key that first appears after the reset is judged by kWrittenBack alone; a match in
        // kKept does not excuse it.
        if (before == fresh.end()) {
            EXPECT_TRUE(WrittenBackFresh(key, text))
                << key << " = " << text << " is not in a fresh save";
            continue;
        }
        // Equal text needs no reason. A changed value passes just when kKept names why it may
        // differ.
        if (Text(before->second) == text) continue;
        EXPECT_NE(WhyKept(key), nullptr)
            << key << ": fresh " << Text(before->second) << ", after the reset " << text;
    }
}

// The missions start over from the fresh worlds: every progress value cleared, the first world
// counted once, the table's first rows in the slots, and the random slot sized from the fresh
// world's income (none yet: only minutes of play), not from the last world's.
TEST_F(ResetWorldTest, TheMissionsStartOverFromTheFreshWorlds) {
    MissionMgr& missions = MissionMgr::Instance();
    // One slot is drawn at random, so several seeds are tried and the failing one is printed. The
    // rounds share one game, so each later round also starts from the reset of the round before.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        EconomyRandom::Seed(seed);
        CurrencyMgr::Instance().SetGold(1e30);
        WorldInfo& world = *WorldMgr::Instance().GetCurInfo();
        for (const auto& strip : world.landInfo.InfoList())
            if (strip->State() != UnlockState::Unlock) strip->Unlock(false);
        WorldMgr::Instance().GetWorldInfoFromID(2)->Unlock();
        // Leaves progress under index 2, so that the zero expected there after the reset proves
        // something was cleared.
        Send::SendMsg(SendType::MissionValueAdd, Args::Of(MissionType::ReachFloorAny, 4.0, 2));
        RunFrames(3);
        // A precondition of the test: with no income before the reset, a slot sized from the old
        // world could not be told from one sized from the new.
        ASSERT_GT(WorldMgr::Instance().SecondIncome(), 0);

        Send::SendMsg(SendType::ResetWorld);
        RunFrames(2);
        // Exactly 1: a 2 would mean that the first world was counted again, or that the second
        // world's unlock survived the reset.
        EXPECT_EQ(mission_progress::Get(MissionType::UnlockFactory, 0), 1) << "seed " << seed;
        for (int index : {1, 2, 3}) {
            EXPECT_EQ(mission_progress::Get(MissionType::ReachFloorAny, index), 0);
            EXPECT_EQ(mission_progress::Get(MissionType::ReachFloor, index), 0);
        }
        const auto& slots = missions.CurMissionList();
        // Asserted, because the slots are read by index below.
        ASSERT_EQ(slots.size(), 3u);
        EXPECT_EQ(slots[0]->m_dataID, 1);
        EXPECT_EQ(slots[1]->m_dataID, 2);
        EXPECT_EQ(slots[1]->m_curValue, 1);
        EXPECT_EQ(slots[2]->m_type, MissionType::PlayTime) << "seed " << seed;
        EXPECT_LE(slots[2]->m_targetValue, 8);
    }
}

// The campaigns and skills start over, and the chart's markers and the skill buttons bound
// before the reset have let go of the models it destroys by the time the lists are rebuilt.
TEST_F(ResetWorldTest, TheCampaignAndSkillsStartOverAndTheirViewsLetGo) {
    MapMgr& maps = MapMgr::Instance();
    ASSERT_NE(maps.GetCurInfo(), nullptr);
    // Six posts from level 0 give level 6, so the return to 0 after the reset is visible.
    for (int level = 0; level < 6; ++level)
        Send::SendMsg(SendType::AddLevel);
    ASSERT_EQ(maps.GetCurLevel(), 6);
    // Binds the chart's markers to the current map. The asserts below make sure there is a binding
    // for the reset to undo.
    Send::SendMsg(SendType::SetMap);
    LevelView& markers = MapViewMgr::Instance().levelView;
    ASSERT_NE(markers.info, nullptr);
    ASSERT_FALSE(markers.viewList.empty());
    SkillPanel panel;
    // Called by hand, as the panel is built here and not opened through the window manager. It
    // fills the button list and binds the skills.
    panel.OnPreOpen();
    ASSERT_FALSE(panel.viewList.empty());
    ASSERT_NE(panel.viewList.front()->info, nullptr);

    // What the views hold while the managers rebuild their lists.
    struct Rebuild {
        const LevelView* markers;
        const SkillPanel* panel;
        // Both flags start as true, so the checks below also fail if the handler is not called at
        // all.
        bool markersBound = true, buttonsBound = true;
        void On(const Args&) {
            // The markers count as bound while they hold either the model pointer or a single
            // view.
            markersBound = markers->info || !markers->viewList.empty();
            buttonsBound = false;
            // One button with a model is enough to count as bound; an empty list counts as let go.
            for (const auto& view : panel->viewList)
                buttonsBound = buttonsBound || view->info;
        }
    } rebuild{&markers, &panel};
    // ResetFinishInit is posted during the reset, so the handler sees the views in the middle of
    // it. Looking after SendMsg returns would miss a pointer dropped too late.
    Send::RegisterMsg(SendType::ResetFinishInit, &rebuild, &Rebuild::On);
    Send::SendMsg(SendType::ResetWorld);
    // `rebuild` is a local object, so it is taken off the list before it goes out of scope.
    Send::UnregisterMsg(SendType::ResetFinishInit, &rebuild, &Rebuild::On);
    EXPECT_FALSE(rebuild.markersBound);
    EXPECT_FALSE(rebuild.buttonsBound);
    RunFrames(2);
    EXPECT_EQ(maps.infoDic.size(), 3u);
    EXPECT_EQ(maps.GetCurLevel(), 0);
    EXPECT_EQ(SkillMgr::Instance().infoDic.size(), 3u);
    // Bound again, the views show the fresh models.
    Send::SendMsg(SendType::SetMap);
    // Compares addresses: equal values would not show whether the markers point into the new model
    // or a leftover one.
    EXPECT_EQ(markers.info, &maps.GetCurInfo()->levelInfo);
    panel.OnPreOpen();
    ASSERT_FALSE(panel.viewList.empty());
    EXPECT_EQ(panel.viewList.front()->info, SkillMgr::Instance().GetCurList().front().get());
}

}  // namespace
