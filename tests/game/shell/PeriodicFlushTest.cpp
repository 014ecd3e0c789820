// The game clock flushes the store every minute of game time: progress reaches the disk without a
// quit or a focus loss.
#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefStore.h"
#include "shell/LocalSave.h"
#include "support/GameFixture.h"

namespace {

class PeriodicFlushTest : public GameFixture {
  protected:
    // The gold balance as the save on disk holds it ("none" without a save).
    std::string GoldOnDisk() const {
        engine::PrefStore disk(SaveDir(), LocalSave::SAVE_FORMAT);
        if (!disk.Load()) return "none";
        return disk.GetString(CurrencyMgr::GOLD_KEY, "none");
    }
};

TEST_F(PeriodicFlushTest, AChangeIsOnDiskAMinuteLater) {
    CurrencyMgr::Instance().SetGold(1234);
    RunFrames(59 * 60);
    EXPECT_NE(GoldOnDisk(), "1234");
    RunFrames(2 * 60);
    EXPECT_EQ(GoldOnDisk(), "1234");
}

// Frame time follows the time scale: at double speed the minute comes after 30 real seconds.
TEST_F(PeriodicFlushTest, TheMinuteIsGameTime) {
    engine::Time::SetTimeScale(2);
    CurrencyMgr::Instance().SetGold(77);
    RunFrames(31 * 60);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(GoldOnDisk(), "77");
}

}  // namespace
