// The run report: its log counts, the windows without a layout, departures, pools, numbers that
// are not finite, and the saved figures a restart must give back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "boot/RunReport.h"
#include "economy/CurrencyMgr.h"
#include "engine/core/Log.h"
#include "game/scene/DeckFixture.h"
#include "rewards/CEOMgr.h"
#include "rewards/MissionMgr.h"
#include "rewards/ShopMgr.h"
#include "shell/Send.h"

namespace {

class RunReportTest : public DeckFixture {};

}  // namespace

// Errors and warnings are counted with their first lines; the lines that only say a window's
// layout is missing name the window once and are no errors, unless the layout is there.
TEST_F(RunReportTest, CountsLogLinesAndListsMissingLayoutsApart) {
    RunReport report;
    engine::Log::Warning("a warning");
    engine::Log::Error("a real error");
    engine::Log::Error("Failed UIPrb_Local from ui/Win_NoSuchWindow");
    engine::Log::Error(
        "\xE6\x97\xA0\xE6\xB3\x95\xE8\x8E\xB7\xE5\xBE\x97\xE7\xAA\x97\xE5\x8F\xA3"
        "NoSuchWindow\xE8\xB5\x84\xE6\xBA\x90\xEF\xBC\x81");
    engine::Log::Error("open window fail window is null NoSuchWindow");
    // The deck's test assets have this window's layout: a failure to open it is a fault.
    engine::Log::Error("open window fail window is null MsgTipWindow");

    nlohmann::json summary = report.Summary(nullptr);
    EXPECT_EQ(summary["warnings"]["count"], 1);
    EXPECT_EQ(summary["errors"]["count"], 2);
    EXPECT_EQ(summary["errors"]["first"][0], "a real error");
    EXPECT_EQ(summary["missingLayouts"], nlohmann::json::array({"NoSuchWindow"}));
    EXPECT_EQ(report.Errors(), 2);
}

TEST_F(RunReportTest, NumbersThatAreNotFiniteAreNamed) {
    EXPECT_EQ(JsonNumber(std::nan("")), "NaN");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(JsonNumber(2.5), 2.5);
}

// Every take-off is counted, and the pools say what is out and what waits.
TEST_F(RunReportTest, CountsDeparturesAndPoolSizes) {
    RunReport report;
    OpenFirstLines();
    ASSERT_TRUE(RunUntil([&] { return report.Departures() >= 2; }, 300));
    nlohmann::json summary = report.Summary(nullptr);
    EXPECT_EQ(summary["departures"], report.Departures());
    EXPECT_GT(summary["incomePerSecond"].get<double>(), 0);
    const nlohmann::json& pools = summary["pools"];
    ASSERT_TRUE(pools.contains("plane(Clone)")) << pools.dump();
    EXPECT_GE(pools["plane(Clone)"]["inUse"].get<int>() + pools["plane(Clone)"]["idle"].get<int>(),
              1);
    EXPECT_EQ(pools["landingStrip_1(Clone)"]["inUse"], 2) << "strip 0 and strip 1 for sale";
}

// What a save keeps comes back the same after a restart: balances, worlds and every line.
TEST_F(RunReportTest, TheSavedFiguresComeBackAfterARestart) {
    OpenFirstLines();
    Buy(2, 2, 0);
    RunSeconds(60);
    World().landInfo.GetLineInfo(1)->SetLevel(7);
    CurrencyMgr::Instance().SetDiamond(12);
    nlohmann::json before = RunReport::SavedFigures();
    RestartDeck();
    EXPECT_EQ(RunReport::SavedFigures(), before);
    EXPECT_EQ(before["worlds"][0]["strips"][1]["level"], 7);
    EXPECT_EQ(before["worlds"][0]["flyways"][1]["state"], "Unlock");
}

// Diamonds that change hands in play are entered by source: a mission collected, a time warp
// and a CEO bought; what the ledger says was earned less what was spent is what the balance
// moved, and a balance set outside play is no entry.
TEST_F(RunReportTest, TheDiamondLedgerCountsEveryDiamondBySource) {
    RunReport report;
    OpenFirstLines();
    RunSeconds(2);
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.SetDiamond(100);
    MissionInfo* playTime = nullptr;
    for (const auto& slot : MissionMgr::Instance().CurMissionList())
        if (slot->m_type == MissionType::PlayTime) playTime = slot.get();
    ASSERT_NE(playTime, nullptr);
    int reward = playTime->m_reward;
    Send::SendMsg(SendType::MissionValueAdd,
                  Args::Of(MissionType::PlayTime, playTime->m_targetValue, 0));
    playTime->CompleteMission();
    ShopItemInfo* warp = ShopMgr::Instance().GetItemInfo(1);
    ASSERT_NE(warp, nullptr);
    ASSERT_TRUE(warp->UnLock());
    double hire = CEOMgr::Instance().GetHireCost(0);
    CEOMgr::Instance().RandomHire(false);
    RunSeconds(1);

    nlohmann::json ledger = report.Summary(nullptr)["diamondLedger"];
    EXPECT_EQ(ledger["earned"], nlohmann::json({{"Mission", reward}})) << ledger.dump();
    EXPECT_EQ(ledger["spent"], nlohmann::json({{"CEO", hire}, {"Shop", warp->refShop.Param}}))
        << ledger.dump();
    EXPECT_DOUBLE_EQ(100 + ledger["totalEarned"].get<double>() - ledger["totalSpent"].get<double>(),
                     currency.Diamond());
}
