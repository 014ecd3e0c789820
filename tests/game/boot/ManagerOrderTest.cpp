/*
 * Checks the start, frame and late-frame orders of the managers as plain lists, without starting a
 * manager. The dependencies are written as rules, and ExpectBefore compares list positions for
 * each pair a rule names. A manager that is moved or added has to keep these rules, and a failure
 * prints the reason for the one it broke.
 */
#include "boot/ManagerOrder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Position of `manager` in `order`, -1 when it is not there.
int Position(const std::vector<ManagerStep>& order, const std::string& manager) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].manager == manager) return static_cast<int>(i);
    return -1;
}

// Each name in `first` must stand before each name in `then`; the order inside either list is
// free. Two names against one, as in the UpgradeMgr rule, make two comparisons.
struct Rule {
    std::vector<std::string> first;
    std::vector<std::string> then;
    const char* why;
};

void ExpectBefore(const std::vector<ManagerStep>& order, const std::vector<Rule>& rules) {
    for (const auto& rule : rules)
        for (const auto& first : rule.first)
            for (const auto& then : rule.then) {
                const int a = Position(order, first), b = Position(order, then);
                // Presence is checked before order: a missing `first` has position -1, which is
                // less than any real position and would pass as "before". A failed assert leaves
                // this function, so the remaining rules of the call are not tried.
                ASSERT_GE(a, 0) << first;
                ASSERT_GE(b, 0) << then;
                EXPECT_LT(a, b) << first << " before " << then << ": " << rule.why;
            }
}

TEST(ManagerOrder, EveryManagerStartsOnce) {
    std::set<std::string> seen;
    // insert() returns false in `second` when the name is already in the set, which is how a
    // duplicate shows.
    for (const auto& step : ManagerInitOrder())
        EXPECT_TRUE(seen.insert(step.manager).second) << step.manager;
    // A manager that is stepped each frame must also be in the start list, or it would be updated
    // without having been set up.
    for (const auto& step : ManagerFrameOrder())
        EXPECT_GE(Position(ManagerInitOrder(), step.manager), 0) << step.manager;
}

// A manager reads in its Init only what earlier managers have set up, and registers its handlers
// there: a message posted by an Init reaches only the managers started before.
TEST(ManagerOrder, AManagerStartsAfterWhatItReadsAndHears) {
    ExpectBefore(
        ManagerInitOrder(),
        {
            {{"SettingsMgr"}, {"SoundMgr"}, "the music starts at the player's volumes"},
            {{"ObjectPool"},
             {"PlaneMgr", "WorldViewMgr", "MapViewMgr", "FightViewMgr", "WorkerMgr"},
             "they take their scene objects from the pool"},
            {{"CEOMgr"}, {"WorldMgr"}, "the worlds' first income reads the CEO bonuses"},
            {{"WorldMgr"},
             {"AchievementMgr", "UpgradeLineMgr", "UpgradeMgr"},
             "they build one list per world of the registry"},
            {{"WorldMgr", "AchievementMgr"},
             {"UpgradeMgr"},
             "its Init posts ResearchRefresh: the registry refreshes every line's profits, "
             "achievements included"},
            {{"WorldMgr", "UpgradeLineMgr", "UpgradeMgr"},
             {"CurrencyMgr"},
             "the balances load once the models are built"},
            {{"WorldMgr", "CurrencyMgr"},
             {"WorldViewMgr", "MapMgr", "MapViewMgr", "PlayerMgr", "CameraMgr", "WorkerMgr"},
             "the scene is built from the models and shows the balances"},
            {{"UpgradeLineMgr"}, {"WorkerMgr"}, "the workers are hired by the upgrade lines"},
            {{"MapMgr"}, {"MapViewMgr"}, "the map view shows the map"},
            {{"FightMgr"}, {"FightViewMgr"}, "the fight view shows the fight"},
        });
}

TEST(ManagerOrder, EachFrameTheClockAndTheInputComeFirst) {
    ExpectBefore(
        ManagerFrameOrder(),
        {
            {{"TimeMgr"},
             {"BoostMgr", "ADMgr", "WorldMgr", "TipMgr", "MapMgr"},
             "the timers read this frame's clock"},
            {{"BoostMgr", "ADMgr"}, {"WorldMgr"}, "the world earns with the boosts in use"},
            {{"PlayerMgr"}, {"CameraMgr"}, "the camera follows this frame's drags"},
        });
    // Stricter than the rule above, which names just some managers: the clock has to be the very
    // first step.
    EXPECT_EQ(Position(ManagerFrameOrder(), "TimeMgr"), 0);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(ManagerLateFrameOrder().size(), 1u);
    // The names are C strings, so the characters are compared and not the pointers.
    EXPECT_STREQ(ManagerLateFrameOrder()[0].manager, "CameraMgr");
}

}  // namespace
