/*
 * Pins down the text forms in which the save layer stores values, and what a read gives when the
 * key is missing or its text is damaged. The typed setters and getters share one key space, so the
 * tests write with one type and read the raw form back with another. Values stay in memory until a
 * flush, which the later tests show by restarting the engine between write and read.
 */
#include "shell/LocalSave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "boot/GameStart.h"
#include "engine/storage/PrefStore.h"
#include "shell/GameState.h"
#include "support/GameFixture.h"

using LocalSaveTest = EngineFixture;

TEST_F(LocalSaveTest, BoolsAreOneAndZero) {
    LocalSave::SetBool("CAN", true);
    EXPECT_TRUE(LocalSave::GetBool("CAN", false));
    EXPECT_EQ(LocalSave::GetInt("CAN", -1), 1);
    LocalSave::SetInt("TWO", 2);
    EXPECT_FALSE(LocalSave::GetBool("TWO", true));  // only 1 is true
    EXPECT_TRUE(LocalSave::GetBool("MISSING", true));
}

TEST_F(LocalSaveTest, DoublesUseTheCultureText) {
    struct Case {
        double value;
        const char* stored;
    };
    // Stored text keeps at most 15 significant digits: 123456789.123456789 has nine before the
    // point, so six remain after it.
    const Case cases[] = {{1e20, "1E+20"},
                          {1.5e20, "1.5E+20"},
                          {0, "0"},
                          {1234.5, "1234.5"},
                          {123456789.123456789, "123456789.123457"},
                          {-2.5e-9, "-2.5E-09"}};
    for (const auto& c : cases) {
        LocalSave::SetDouble("Gold", c.value);
        EXPECT_EQ(LocalSave::GetString("Gold", ""), c.stored);
        // The tolerance scales with the value because the text drops digits; for 0 it is zero, so
        // that case must match exactly.
        EXPECT_NEAR(LocalSave::GetDouble("Gold"), c.value, std::fabs(c.value) * 1e-14);
    }
    EXPECT_EQ(LocalSave::GetDouble("NO_SUCH_KEY"), 0);
}

TEST_F(LocalSaveTest, NonFiniteDoublesNeverReachTheStore) {
    engine::LogCapture log;
    LocalSave::SetDouble("Gold", std::numeric_limits<double>::infinity());
    // Infinity only has to read back as some finite number, while NaN below must read back as
    // exactly 0.
    EXPECT_TRUE(std::isfinite(LocalSave::GetDouble("Gold")));
    LocalSave::SetDouble("Gold", std::nan(""));
    EXPECT_EQ(LocalSave::GetDouble("Gold"), 0);
    // One error for each rejected write; the reads in between add none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // A damaged number in the store reads as the default, with an error line.
    LocalSave::SetString("DIAMOND", "12abc");
    // The default is passed as text too, so "7" is parsed into the number 7.
    EXPECT_EQ(LocalSave::GetDouble("DIAMOND", "7"), 7);
}

TEST_F(LocalSaveTest, EnumerationsAreStoredByName) {
    LocalSave::SetEnum("STATE", GameState::Battle);
    EXPECT_EQ(LocalSave::GetString("STATE", ""), "Battle");
    EXPECT_EQ(LocalSave::GetEnum("STATE", GameState::None), GameState::Battle);
    EXPECT_EQ(LocalSave::GetEnum("ABSENT", GameState::Loading), GameState::Loading);
    LocalSave::SetString("STATE", "battle");  // names are case-sensitive
    engine::LogCapture log;
    // "battle" matches no name, so the caller's default comes back, with one error line.
    EXPECT_EQ(LocalSave::GetEnum("STATE", GameState::Main), GameState::Main);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // An enumeration value used as a key is its name.
    LocalSave::SetInt(GameState::GameOver, 4);
    EXPECT_EQ(LocalSave::GetInt("GameOver", 0), 4);
    EXPECT_EQ(LocalSave::GetInt(GameState::GameOver, 0), 4);
}

TEST_F(LocalSaveTest, SmallListsSplitOnSlashThenUnderscore) {
    EXPECT_EQ(LocalSave::JoinList({"0", "0", "3", "0", "0"}), "0/0/3/0/0");
    auto items = LocalSave::SplitList("15_False/16_True");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(LocalSave::SplitPair(items[1]),
              std::make_pair(std::string("16"), std::string("True")));
    // Empty text gives one empty item, not an empty list, so callers can't use the size to detect
    // a missing list.
    EXPECT_EQ(LocalSave::SplitList(""), std::vector<std::string>{""});
}

TEST_F(LocalSaveTest, ValuesOnlyReachTheDiskOnFlush) {
    LocalSave::SetInt("LEVEL", 5);
    // Restarting without a flush drops the 5; the 6 below survives because SaveAll runs first.
    RestartEngine();
    EXPECT_FALSE(LocalSave::HasKey("LEVEL"));
    LocalSave::SetInt("LEVEL", 6);
    LocalSave::SaveAll();
    RestartEngine();
    EXPECT_EQ(LocalSave::GetInt("LEVEL", 0), 6);
}

// A hostile save's huge values reach the log as a short prefix only, once.
TEST_F(LocalSaveTest, HugeBadValuesAreQuotedShortInTheLog) {
    const std::string huge(10 * 1024 * 1024, 'x');
    LocalSave::SetString("Gold", huge);
    LocalSave::SetString("World_1_IS_UNLOCK", huge);
    LocalSave::SetString("USE_NUM_DATA", huge);
    LocalSave::SaveAll();
    RestartEngine();
    // Capturing starts after the restart, so the counts cover only what the game's start and first
    // frame log.
    engine::LogCapture log;
    StartGame();
    RunFrames(1);
    for (const char* key : {"Save key Gold ", "World_1_IS_UNLOCK", "USE_NUM_DATA"}) {
        int lines = 0;
        for (const auto& entry : log.Entries())
            lines += entry.message.find(key) != std::string::npos;
        EXPECT_EQ(lines, 1) << key;
    }
    for (const auto& entry : log.Entries())
        EXPECT_LT(entry.message.size(), 200u) << entry.message.substr(0, 200);
    // What was kept instead was written back: the next start says nothing.
    GetEngine().Quit();
    RestartEngine();
    // Drops the first start's lines, so the checks below see the second start alone.
    log.Clear();
    StartGame();
    RunFrames(1);
    for (const auto& entry : log.Entries())
        for (const char* key : {"Gold", "World_1_IS_UNLOCK", "USE_NUM_DATA"})
            EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
}
