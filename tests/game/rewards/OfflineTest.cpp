// Offline earnings through what the player does: going away, coming back, and the offline
// window's three ways to collect, tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RewardFixture.h"
#include "boot/GameStart.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"
#include "rewards/BoostMgr.h"
#include "rewards/OfflineMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/SponsorCardWindow.h"

namespace {

constexpr double kHour = 3600;

class OfflineTest : public RewardFixture {
  protected:
    OfflineTest() { EarnIncome(); }
    OfflineWindow& Window() { return OfflineWindow::Instance(); }
    bool WindowOpen() { return WindowMgr::Instance().IsOpen("OfflineWindow"); }
    double Income() { return WorldMgr::Instance().SecondIncome(); }
    double Gold() { return CurrencyMgr::Instance().Gold(); }
    void TapButton(const char* name) { Tap(Window(), std::string("Root/BG/Buttons/") + name); }
};

// The last "OffTime :" line, -1 without one.
long long LastOffTime(const engine::LogCapture& log) {
    long long last = -1;
    for (const auto& entry : log.Entries())
        if (entry.message.starts_with("OffTime :")) last = std::stoll(entry.message.substr(9));
    return last;
}

}  // namespace

// Away 299 s: no offer, the skills hear 299. Away 3 hours: five minutes of income offered, the
// skills hear 10800. Set back a day while away, the clock counts the real time away; set back
// while closed, it counts nothing rather than a negative time.
TEST_F(OfflineTest, TheTimeAwayIsRealAndNeverNegative) {
    MessageLog messages({SendType::MinusOfflineTime});
    AwayFor(299);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(messages.Last(SendType::MinusOfflineTime).Int64(0), 299);

    AwayFor(3 * kHour);
    Settle();
    EXPECT_TRUE(WindowOpen());
    EXPECT_DOUBLE_EQ(Window().Reward(), Income() * 300);
    EXPECT_EQ(messages.Last(SendType::MinusOfflineTime).Int64(0), 10800);
    TapButton("btnClose");
    EXPECT_FALSE(WindowOpen());

    GetEngine().SetFocus(false);
    clock.AdvanceSeconds(600);
    clock.JumpSeconds(-86400);
    GetEngine().SetFocus(true);
    EXPECT_EQ(messages.Last(SendType::MinusOfflineTime).Int64(0), 600);
    Settle();
    EXPECT_DOUBLE_EQ(Window().Reward(), Income() * 300);
    TapButton("btnClose");

    engine::LogCapture log;
    GetEngine().Quit();
    RestartEngine();
    clock.AdvanceSeconds(600);
    clock.JumpSeconds(-86400);
    StartGame();
    RunFrames(1);
    EXPECT_EQ(LastOffTime(log), 0);
    Settle();
    EXPECT_FALSE(WindowOpen()) << "nothing offered for a clock gone back";
}

// Collect takes the offer as it is; a watched advertisement doubles it; a sponsor break closed
// early gives nothing and leaves the offer open; diamonds triple it when there are 50.
TEST_F(OfflineTest, TheThreeWaysToCollect) {
    AwayFor(3 * kHour);
    Settle();
    double reward = Window().Reward();
    ASSERT_GT(reward, 0);
    double gold = Gold();
    ClearSounds();
    TapButton("btnClose");
    EXPECT_DOUBLE_EQ(Gold(), gold + reward);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Plays("money"), 1);

    AwayFor(3 * kHour);
    Settle();
    gold = Gold();
    TapButton("btnAD");
    EXPECT_TRUE(SponsorCardWindow::Instance().IsRunning());
    Tap(SponsorCardWindow::Instance(), "Root/BG/btnClose");
    EXPECT_DOUBLE_EQ(Gold(), gold);
    EXPECT_TRUE(WindowOpen()) << "the offer waits";
    TapButton("btnAD");
    WatchSponsorBreak();
    Settle();
    EXPECT_DOUBLE_EQ(Gold(), gold + 2 * reward);
    EXPECT_FALSE(WindowOpen());

    AwayFor(3 * kHour);
    Settle();
    gold = Gold();
    CurrencyMgr::Instance().SetDiamond(49);
    TapButton("btnDiamond");
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Not Enough Diamond");
    EXPECT_TRUE(WindowOpen());
    EXPECT_DOUBLE_EQ(Gold(), gold);
    CurrencyMgr::Instance().SetDiamond(50);
    TapButton("btnDiamond");
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
    EXPECT_DOUBLE_EQ(Gold(), gold + 3 * reward);
    EXPECT_FALSE(WindowOpen());
}

// A second long absence while the offer is still open adds to it; it is collected once.
TEST_F(OfflineTest, ASecondAbsenceAddsToTheOpenOffer) {
    AwayFor(3 * kHour);
    Settle();
    double first = Window().Reward();
    AwayFor(kHour);
    Settle();
    EXPECT_DOUBLE_EQ(Window().Reward(), 2 * first);
    double gold = Gold();
    TapButton("btnClose");
    EXPECT_DOUBLE_EQ(Gold(), gold + 2 * first);
    Window().Collect(1);
    EXPECT_DOUBLE_EQ(Gold(), gold + 2 * first) << "collected once";
}

// A watched advertisement that ends after its offer was collected another way pays nothing.
TEST_F(OfflineTest, AnAdvertisementEndingAfterItsOfferClosedPaysNothing) {
    AwayFor(3 * kHour);
    Settle();
    double reward = Window().Reward();
    double gold = Gold();
    TapButton("btnAD");
    Window().CloseWindow();
    WatchSponsorBreak();
    EXPECT_DOUBLE_EQ(Gold(), gold + reward) << "closing collected it once, the break nothing";
}

// Without the focus but still running frames (a desktop window behind another) the deck earns:
// that time is play, and coming back pays nothing for it.
TEST_F(OfflineTest, TimeRunningWithoutTheFocusIsPlayNotTimeAway) {
    MessageLog messages({SendType::MinusOfflineTime});
    GetEngine().SetFocus(false);
    Play(600);
    GetEngine().SetFocus(true);
    EXPECT_LE(messages.Last(SendType::MinusOfflineTime).Int64(0), 1);
    Settle();
    EXPECT_FALSE(WindowOpen());
}

// Killed 61 s after buying a boost, the game loses at most the last minute: the boost and the
// gold are on disk, and the time away counts from the last flush, not from the last focus.
TEST_F(OfflineTest, AKillLosesAtMostTheLastMinute) {
    std::int64_t bought = Now();
    BoostMgr::Instance().AddBoost(1, true, false);
    CurrencyMgr::Instance().SetGold(1234);
    Play(61);
    engine::LogCapture log;
    KilledFor(10);
    EXPECT_EQ(BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->TotalTime(), bought + 7200);
    EXPECT_TRUE(BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->InUse());
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 1234);
    long long away = LastOffTime(log);
    EXPECT_GE(away, 10);
    EXPECT_LE(away, 11);
}
