/*
 * Loads a folder of small fixture tables through RefDataMgr::InitBasic and checks what ends up in
 * the static cacheMap of the row classes. The fixture makes its resources current, loads the
 * tables and captures the log; the tests then read the shared maps and compare the messages logged
 * on the way. They cover the load order, an absent file, row order, cell conversion, lookups of
 * missing keys and a second load in the same process.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "refdata/RefBoost.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefMap.h"
#include "refdata/RefSkill.h"
#include "refdata/RefTipNews.h"
#include "refdata/RefUpgradeLine.h"
#include "refdata/RefWorld.h"
#include "shell/Singleton.h"

namespace {

// Most tables offer a keyed lookup; the users of these four read cacheMap directly.
template <typename Row>
concept HasGetRef = requires {
    Row::GetRef(0);
};
// Checked at compile time, so giving a class a GetRef or taking one away breaks the build here
// until the lists are adjusted.
static_assert(HasGetRef<RefWorld> && HasGetRef<RefBoost> && HasGetRef<RefTipNews>);
static_assert(!HasGetRef<RefUpgradeLine> && !HasGetRef<RefMap> && !HasGetRef<RefSkill> &&
              !HasGetRef<RefLanguage>);

// Loads the small tables of tests/fixtures/refdata; the tables that are not there stay empty.
class FixtureTables : public ::testing::Test {
  protected:
    FixtureTables() : resources_(FLIGHTDECK_TEST_FIXTURES) {
        // This limits the console only: the captures below still hold Info lines.
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        // Has to come before InitBasic, which reads the tables through the current resources.
        engine::Resources::SetCurrent(&resources_);
        RefDataMgr::InitBasic();
    }
    ~FixtureTables() override {
        // The current pointer refers to the member resources_, so it is cleared before that member
        // is destroyed.
        engine::Resources::SetCurrent(nullptr);
        Singletons::Reset();
    }

    engine::Resources resources_;
    // Members are built before the constructor body runs, so this capture records the load itself.
    engine::LogCapture log_;
};

TEST_F(FixtureTables, LoadsEveryTableInOrder) {
    std::vector<std::string> started;
    for (const auto& entry : log_.Entries()) {
        const std::string prefix = "LoadTable:<";
        // With position 0, rfind is a starts-with test. The name is then cut out between the angle
        // brackets: in "LoadTable:<world> start ..." the prefix takes 11 characters and '>' is at
        // 16, so five characters from 11 on give "world".
        if (entry.message.rfind(prefix, 0) == 0 &&
            entry.message.find("> start ...") != std::string::npos)
            started.push_back(
                entry.message.substr(prefix.size(), entry.message.find('>') - prefix.size()));
    }
    // The comparison is exact, so a table added, removed or moved in the load order has to be
    // changed here too. Tables without a fixture file are listed as well, because they also log
    // their start.
    EXPECT_EQ(started, (std::vector<std::string>{"world", "boost", "units", "upgrade",
                                                 "upgradeline", "ceo", "ceoskill", "shop",
                                                 "achievement", "mission", "tipgift", "tipguide",
                                                 "tipnews", "spin", "map", "skill", "language"}));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "LoadTable:<world> end !!! cnt:3"));
}

TEST_F(FixtureTables, MissingTableStaysEmpty) {
    // The absent file is an error, yet the table still reaches its end line with a count of 0 and
    // the tables after it are loaded.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Failed Load_RefData from refdata/tipnews"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "LoadTable:<tipnews> end !!! cnt:0"));
    EXPECT_TRUE(RefTipNews::cacheMap.empty());
    EXPECT_EQ(RefTipNews::GetRef(1), nullptr);
}

TEST_F(FixtureTables, RowsKeepFileOrderWhateverTheirKeys) {
    // world.txt has Windows line ends, a blank line and a short last row.
    std::vector<std::string> worlds;
    // Keys 7, 2 and 5 come out as they stand in the file, so cacheMap is not sorted by key. The
    // short last row gets an empty Icon, shown as "[]".
    for (const auto& [key, row] : RefWorld::cacheMap)
        worlds.push_back(std::to_string(key) + " " + row.Name + " " + row.Desc + " [" + row.Icon +
                         "]");
    EXPECT_EQ(worlds, (std::vector<std::string>{"7 World_7 Seven{0}Carrier [world_7]",
                                                "2 World_2 Two{0}Carrier [world_2]",
                                                "5 World_5 Five{0}Carrier []"}));
    ASSERT_NE(RefWorld::GetRef(2), nullptr);
    EXPECT_EQ(RefWorld::GetRef(2)->line, 5);
}

TEST_F(FixtureTables, CellsConvertByTheirColumnRules) {
    ASSERT_EQ(RefBoost::cacheMap.size(), 4u);
    const RefBoost* big = RefBoost::GetRef(2);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->BoostType, BoostType::Boost_x1000);  // names ignore case
    EXPECT_FLOAT_EQ(big->Multiple, 1000.5f);            // "," groups thousands
    EXPECT_EQ(big->Time, 0);                            // "60abc" is not a number
    ASSERT_NE(RefBoost::GetRef(0), nullptr);            // key "nine" reads as 0
    EXPECT_EQ(RefBoost::GetRef(0)->BoostType, BoostType::Boost_x5);
    EXPECT_EQ(RefBoost::GetRef(4)->BoostType, BoostType::Boost_x2);  // unknown name: first value
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "表\"RefBoost\"：第6行第BoostType列数据填写错误: Boost_x7"));

    // Exact-name columns refuse another case; the blank line before the row still counts.
    ASSERT_EQ(RefUpgradeLine::cacheMap.size(), 2u);
    const RefUpgradeLine& worker = *RefUpgradeLine::cacheMap.Find(4);
    // The exact-name column holds "worker", which is not Worker, so it falls back to Runway. Only
    // that cell is lost: the other columns of the row keep their values.
    EXPECT_EQ(worker.UsingType, UsingType::Runway);
    EXPECT_EQ(worker.UpgradeLineType, UpgradeLineType::Hire);
    EXPECT_EQ(worker.MaxLv, 5);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "表\"RefUpgradeLine\"：第5行第UsingType列数据填写错误: worker"));
}

TEST_F(FixtureTables, LanguageRowsAreKeyedByText) {
    ASSERT_EQ(RefLanguage::cacheMap.size(), 2u);
    // The source text is the key, placeholder included.
    const RefLanguage* level = RefLanguage::cacheMap.Find("Level {0}");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->DE, "Stufe {0}");
    EXPECT_EQ(level->ZH_TW, "");  // short row
    const RefLanguage* free = RefLanguage::cacheMap.Find("Free");
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->ZH_TW, "免費");  // cells past the last column are dropped
}

TEST_F(FixtureTables, LookupOfAMissingKeyLogsItsClass) {
    struct Miss {
        const void* row;
        std::string message;
    };
    // Has to exist before the list below, because building that list is what runs the lookups and
    // logs their messages.
    engine::LogCapture log;
    // Pointers to void let rows of different classes share one list; they are only compared with
    // null.
    const std::vector<Miss> misses = {{RefWorld::GetRef(99), "Error found refWorld:99"},
                                      {RefBoost::GetRef(-3), "error RefBoost key:-3"}};
    for (const auto& miss : misses) {
        EXPECT_EQ(miss.row, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, miss.message)) << miss.message;
    }
}

TEST_F(FixtureTables, LoadingAgainStartsAfresh) {
    engine::LogCapture log;
    RefDataMgr::InitBasic();
    EXPECT_EQ(RefWorld::cacheMap.size(), 3u);
    // Only warnings are counted, because the absent tipnews file logs its error again on this
    // load.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
