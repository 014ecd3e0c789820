/*
 * Checks that the tables load in the first frame and not inside StartGame: no load message may
 * appear before RunFrames, and afterwards the world and language tables are logged and hold rows.
 */
#include <gtest/gtest.h>

#include "boot/GameStart.h"
#include "engine/core/Log.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefWorld.h"
#include "support/GameFixture.h"

namespace {

class StartUpTables : public EngineFixture {};

TEST_F(StartUpTables, LoadOnTheFirstFrame) {
    engine::LogCapture log;
    StartGame();
    EXPECT_FALSE(log.Contains("LoadTable:"));
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadTable:<world> start ..."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadTable:<language> end !!! cnt:"));
    EXPECT_FALSE(RefWorld::cacheMap.empty());
    EXPECT_FALSE(RefLanguage::cacheMap.empty());
}

}  // namespace
