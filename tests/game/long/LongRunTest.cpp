// An hour of game time with the scripted player from a fresh save (ctest label "long"): no
// error line (windows without a layout aside), every figure finite, pools that never make an
// instance while one waits idle, and a save that gives back the figures the hour ended with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/AutoPlayer.h"
#include "boot/RunReport.h"
#include "game/scene/DeckFixture.h"
#include "shell/ObjectPool.h"

namespace {

// Where a report holds a number that is not finite.
void NotFinite(const nlohmann::json& value, const std::string& path,
               std::vector<std::string>& out) {
    if (value.is_string() && (value == "NaN" || value == "Infinity" || value == "-Infinity"))
        out.push_back(path);
    else if (value.is_null())
        out.push_back(path);
    else if (value.is_object())
        for (const auto& [key, item] : value.items())
            NotFinite(item, path + "." + key, out);
    else if (value.is_array())
        for (size_t i = 0; i < value.size(); ++i)
            NotFinite(value[i], path + "[" + std::to_string(i) + "]", out);
}

class LongRun : public DeckFixture {};

}  // namespace

TEST_F(LongRun, AnHourOfScriptedPlay) {
    RunReport report;
    AutoPlayer& player = AutoPlayer::StartPlaying();
    RunSeconds(3600);

    nlohmann::json summary = report.Summary(&player);
    EXPECT_EQ(report.Errors(), 0) << summary["errors"].dump(1);
    std::vector<std::string> bad;
    NotFinite(summary, "report", bad);
    EXPECT_TRUE(bad.empty()) << bad.front();
    EXPECT_GT(report.Departures(), 100);
    EXPECT_GT(player.Purchases().size(), 100u);
    EXPECT_GT(summary["incomePerSecond"].get<double>(), 0);

    ObjectPool& pool = ObjectPool::Instance();
    for (const std::string& name : pool.InstanceNames()) {
        ObjectPool::Counts counts = pool.CountsOf(name);
        EXPECT_EQ(counts.created, counts.peakInUse)
            << name << ": an instance was made while another waited idle";
    }

    nlohmann::json saved = RunReport::SavedFigures();
    RestartDeck();
    EXPECT_EQ(RunReport::SavedFigures(), saved);
}
