// The lucky wheel: the weighted draw, and spins through the window's button and the
// advertisement, with the reward credited once the advertisement has been watched.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "rewards/SpinMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/SpinWindow.h"
#include "ui/SponsorCardWindow.h"

namespace {

struct Slot {
    RewardType type;
    int value;
    int weight;
};

// Degrees in [0, 360).
float Turn(float degrees) {
    float turn = std::fmod(degrees, 360.0f);
    return turn < 0 ? turn + 360.0f : turn;
}

// The distance between two angles, whole turns apart counting as none.
float AngleGap(float a, float b) {
    float gap = Turn(a - b);
    return std::min(gap, 360.0f - gap);
}

class SpinTest : public RewardFixture {
  protected:
    SpinTest() {
        EconomyRandom::Seed(11);
        EarnIncome();
        WindowMgr::Instance().CloseWindow("NewPlaneWindow");
    }
    SpinMgr& Spins() { return SpinMgr::Instance(); }
    SpinWindow& Window() { return SpinWindow::Instance(); }
    bool WindowOpen() { return WindowMgr::Instance().IsOpen("SpinWindow"); }
    // The spin table becomes `slots`, Index 1, 2 ... in order.
    void UseTable(const std::vector<Slot>& slots) {
        RefSpin::cacheMap = {};
        int index = 0;
        for (const Slot& slot : slots) {
            RefSpin row;
            row.Index = ++index;
            row.RewardType = slot.type;
            row.Value = slot.value;
            row.Probability = slot.weight;
            RefSpin::cacheMap.InsertOrReplace(row.Index, row);
        }
        Spins().Init();
    }
    void Open() {
        WindowMgr::Instance().OpenWindow<SpinWindow>();
        Settle();
    }
    void TapSpin() { Tap(Window(), "Root/BG/btnSpin"); }
    float WheelAngle() { return SpinWindow::LocalZAngle(*Window().SpinParent()); }
    // The slot under the pointer: the one whose own angle and the wheel's add up to none.
    const SpinView* SlotAtPointer() {
        for (const auto& view : Window().ViewList())
            if (view->spinInfo && AngleGap(view->angle + WheelAngle(), 0) < 0.5f) return view.get();
        return nullptr;
    }
    double Gold() { return CurrencyMgr::Instance().Gold(); }
    double Diamond() { return CurrencyMgr::Instance().Diamond(); }
};

}  // namespace

// r runs through the weights in table order; a weight of 0 is never reached, and r outside 1 to
// the total draws nothing.
TEST_F(SpinTest, TheDrawWalksTheWeightsInTableOrder) {
    struct Case {
        std::vector<int> weights;
        int r;
        int index;
    };
    const Case cases[] = {
        {{50, 30, 20}, 1, 1},  {{50, 30, 20}, 50, 1},   {{50, 30, 20}, 51, 2},
        {{50, 30, 20}, 80, 2}, {{50, 30, 20}, 81, 3},   {{50, 30, 20}, 100, 3},
        {{50, 30, 20}, 0, -1}, {{50, 30, 20}, 101, -1}, {{10, 0, 5}, 10, 1},
        {{10, 0, 5}, 11, 3},   {{0, 0, 7}, 1, 3},
    };
    for (const Case& c : cases) {
        std::vector<Slot> slots;
        for (int weight : c.weights)
            slots.push_back({RewardType::Coin, 60, weight});
        UseTable(slots);
        EXPECT_EQ(Spins().GetSpinIndexAt(c.r), c.index) << "r = " << c.r;
    }
}

// Over many draws each slot comes up as often as its weight says (chi-square, 7 degrees of
// freedom, well inside the 0.1 % bound of 24.3); a slot of weight 0 never does.
TEST_F(SpinTest, DrawsFollowTheWeights) {
    UseTable({{RewardType::Coin, 60, 25},
              {RewardType::Diamond, 5, 18},
              {RewardType::Coin, 120, 0},
              {RewardType::Diamond, 10, 10},
              {RewardType::Coin, 300, 12},
              {RewardType::Diamond, 20, 5},
              {RewardType::Coin, 600, 28},
              {RewardType::Diamond, 50, 2},
              {RewardType::Coin, 900, 20}});
    constexpr int kDraws = 40000;
    std::map<int, int> drawn;
    for (int i = 0; i < kDraws; ++i)
        ++drawn[Spins().GetSpinIndex()];
    EXPECT_EQ(drawn.count(3), 0u) << "a weight of 0 was drawn";
    EXPECT_EQ(drawn.count(SpinMgr::NO_SPIN), 0u);
    double chiSquare = 0;
    for (const SpinInfo& info : Spins().InfoList()) {
        if (info.refSpin.Probability == 0) continue;
        double expected = kDraws * info.refSpin.Probability / double(Spins().TotalProbability());
        double gap = drawn[info.refSpin.Index] - expected;
        chiSquare += gap * gap / expected;
    }
    EXPECT_LT(chiSquare, 24.3);
}

// A watched advertisement credits the drawn slot at once; the wheel then turns for three
// seconds, more than three full turns, and stops with that slot at the pointer; the slot shows
// what was paid and its icons fly. Close does nothing while it turns.
TEST_F(SpinTest, TheWheelStopsOnTheSlotItPaid) {
    struct Case {
        Slot slot;
        CurrencyType flies;
    };
    const Case cases[] = {{{RewardType::Coin, 300, 1}, CurrencyType::Gold},
                          {{RewardType::Diamond, 5, 1}, CurrencyType::Diamond}};
    int spins = 0;
    for (const Case& c : cases) {
        // The paying slot fourth of eight: it stops at +135 degrees.
        std::vector<Slot> slots(8, {RewardType::Coin, 10, 0});
        slots[3] = c.slot;
        UseTable(slots);
        Open();
        for (size_t i = 0; i < Window().ViewList().size(); ++i)
            EXPECT_FLOAT_EQ(Window().ViewList()[i]->angle, -45.0f * static_cast<float>(i));
        double income = WorldMgr::Instance().SecondIncome();
        std::string shown = c.slot.type == RewardType::Diamond ? "5" : ToolMgr::ACNum(300 * income);
        EXPECT_EQ(Window().ViewList()[3]->txtCount->GetText(), shown);

        MessageLog messages({SendType::ShowFlyCoin});
        // The deck stands still, so that only the spin pays; the window goes on.
        engine::Time::SetTimeScale(0);
        float start = WheelAngle();
        TapSpin();
        double gold = Gold(), diamond = Diamond();
        WatchSponsorBreak();
        ASSERT_TRUE(Window().IsSpinning());
        EXPECT_EQ(Window().LastIndex(), 4);
        if (c.slot.type == RewardType::Diamond) {
            EXPECT_DOUBLE_EQ(Diamond(), diamond + 5);
        } else {
            EXPECT_DOUBLE_EQ(Gold(), gold + 300 * income) << "credited before the stop";
        }
        EXPECT_EQ(ADMgr::Instance().GetRewardPlusCount(AdType::Spin), ++spins);

        Tap(Window(), "Root/BG/btnClose");
        EXPECT_TRUE(WindowOpen());
        TapSpin();
        EXPECT_FALSE(SponsorCardWindow::Instance().IsRunning()) << "a second spin while turning";
        Play(0.5f);
        EXPECT_GT(AngleGap(WheelAngle(), start), 1.0f);
        EXPECT_EQ(messages.Count(SendType::ShowFlyCoin), 0);
        Play(SpinWindow::SPIN_SECONDS);
        EXPECT_FALSE(Window().IsSpinning());
        EXPECT_LT(AngleGap(WheelAngle(), 135), 0.5f);
        const SpinView* atPointer = SlotAtPointer();
        ASSERT_NE(atPointer, nullptr);
        EXPECT_EQ(atPointer->spinInfo->refSpin.Index, 4);
        EXPECT_EQ(atPointer->txtCount->GetText(), shown);
        ASSERT_EQ(messages.Count(SendType::ShowFlyCoin), 1);
        EXPECT_EQ(messages.Last(SendType::ShowFlyCoin).Enum<CurrencyType>(0), c.flies);
        EXPECT_EQ(messages.Last(SendType::ShowFlyCoin).Int(2),
                  c.flies == CurrencyType::Diamond ? 5 : SpinWindow::FLY_COINS);
        EXPECT_DOUBLE_EQ(Diamond() + Gold(),
                         diamond + gold + (c.slot.type == RewardType::Diamond ? 5 : 300 * income))
            << "paid once";
        EXPECT_GE(Plays("money"), 1);
        Tap(Window(), "Root/BG/btnClose");
        EXPECT_FALSE(WindowOpen());
    }
}

// The game killed while the wheel turns: the reward and the advertisement's count were saved
// when the advertisement ended.
TEST_F(SpinTest, AKillMidSpinLosesNothing) {
    UseTable({{RewardType::Diamond, 7, 1}});
    Open();
    double diamond = Diamond();
    TapSpin();
    WatchSponsorBreak();
    Play(1);
    ASSERT_TRUE(Window().IsSpinning());
    KilledFor(5);
    EXPECT_DOUBLE_EQ(Diamond(), diamond + 7);
    EXPECT_EQ(ADMgr::Instance().GetRewardPlusCount(AdType::Spin), 1);
}

// No spin starts, and no advertisement plays, when today's ten are used or when no slot has a
// weight: the wheel stays where it is and the message bar says why.
TEST_F(SpinTest, ARefusedSpinNeitherPlaysNorTurns) {
    struct Case {
        const char* name;
        std::vector<Slot> slots;
        int watchedToday;
        std::string tip;
    };
    const Case cases[] = {
        {"ten today", {{RewardType::Coin, 60, 3}}, 10, ADMgr::WAITING_TIP},
        {"weights 0",
         {{RewardType::Coin, 60, 0}, {RewardType::Diamond, 5, 0}},
         0,
         SpinWindow::NO_PRIZES_TIP},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        UseTable(c.slots);
        ADMgr::Instance().ResetRewardPlusCount();
        ADMgr::Instance().AddRewardPlusCount(AdType::Spin, c.watchedToday);
        Open();
        float angle = WheelAngle();
        double gold = Gold(), diamond = Diamond();
        ClearSounds();
        TapSpin();
        EXPECT_EQ(Plays("click"), 1) << c.name;
        EXPECT_EQ(MsgTipWindow::Instance().TipText(), c.tip) << c.name;
        EXPECT_FALSE(SponsorCardWindow::Instance().IsRunning()) << c.name;
        Play(4);
        EXPECT_FLOAT_EQ(WheelAngle(), angle) << c.name;
        EXPECT_FALSE(Window().IsSpinning()) << c.name;
        EXPECT_EQ(ADMgr::Instance().GetRewardPlusCount(AdType::Spin), c.watchedToday) << c.name;
        EXPECT_DOUBLE_EQ(Diamond(), diamond) << c.name;
        EXPECT_GE(Gold(), gold) << c.name;
        if (c.watchedToday == 0) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "weights sum to 0")) << c.name;
        }
        Tap(Window(), "Root/BG/btnClose");
    }
}
