/*
 * Checks where analytics events go: to one JSON line each in a file beside the save, to a memory
 * list of bounded size, or to a sink set by the caller. Event() is the single entry, and the
 * current sink decides the destination, with the local sink as the default.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace {

class AnalyticsTest : public EngineFixture {};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineBesideTheSaveAndADebugLine) {
    engine::LogCapture log;
    engine::Analytics::Event("LandStrip_Unlock", {1, 2});
    engine::Analytics::Event("PrestigeUp:0002_001");
    // Quotes, the backslash and the line break have to be escaped; a raw line break would split
    // one event over two lines of the file.
    engine::Analytics::Event("Odd \"name\"\n", {std::string("a\\b"), 2.5});
    EXPECT_EQ(ReadTextFile(saveDir_.File(engine::LocalAnalyticsSink::kFileName)),
              "{\"event\":\"LandStrip_Unlock\",\"args\":[1,2]}\n"
              "{\"event\":\"PrestigeUp:0002_001\",\"args\":[]}\n"
              "{\"event\":\"Odd \\\"name\\\"\\n\",\"args\":[\"a\\\\b\",2.5]}\n");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "LandStrip_Unlock"));
}

TEST(AnalyticsWithoutSave, EventsAreKeptInMemoryOnly) {
    engine::Engine engine(engine::EngineConfig{FLIGHTDECK_ASSETS_DIR, std::string()});
    auto& local = engine::Analytics::Local();
    // Measured against what the sink already holds, so earlier events do not disturb the count.
    const size_t before = local.MemoryLines().size();
    engine::Analytics::Event("Battle_Fail", {3});
    ASSERT_EQ(local.MemoryLines().size(), before + 1);
    EXPECT_EQ(local.MemoryLines().back(), "{\"event\":\"Battle_Fail\",\"args\":[3]}");
    // Five more than the limit, so the list must have dropped lines to end at exactly
    // kMemoryLines.
    for (size_t i = 0; i < engine::LocalAnalyticsSink::kMemoryLines + 5; ++i)
        engine::Analytics::Event("Many");
    EXPECT_EQ(local.MemoryLines().size(), engine::LocalAnalyticsSink::kMemoryLines);
}

TEST(AnalyticsSinks, APublisherSinkTakesOverAndCanBeRemoved) {
    struct Recorder : engine::AnalyticsSink {
        std::vector<std::string> events;
        void Report(std::string_view event, const std::vector<engine::AnalyticsValue>&) override {
            // Copies the text, since a string_view does not keep its characters alive after the
            // call.
            events.emplace_back(event);
        }
    } recorder;
    engine::Analytics::SetSink(&recorder);
    engine::Analytics::Event("FlyWay_Unlock", {1, 1});
    // The recorder lives on this function's stack, so it has to be removed before the test ends.
    // Passing null brings the local sink back, and the event below no longer reaches the recorder.
    engine::Analytics::SetSink(nullptr);
    engine::Analytics::Event("Floor_Unlock");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"FlyWay_Unlock"}));
    EXPECT_EQ(&engine::Analytics::Current(), &engine::Analytics::Local());
}

}  // namespace
