// Gift and hint tips: offered on their timers as buttons of the deck's left column, opened by a
// tap, and given back to their group when their window closes.
#include <gtest/gtest.h>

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
#include "rewards/TipMgr.h"
#include "shell/LocalSave.h"
#include "support/MessageLog.h"
#include "ui/BattleWindow.h"
#include "ui/GoldItemWindow.h"
#include "ui/PopInOut.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGuideWindow.h"

namespace {

class TipTest : public RewardFixture {
  protected:
    TipTest() {
        EconomyRandom::Seed(5);
        EarnIncome();
        WindowMgr::Instance().CloseWindow("NewPlaneWindow");
        // No hints unless a test asks for one: the gifts alone in the column.
        RefTipGuide::cacheMap = {};
        TipMgr::Instance().Init();
        Settle();
    }
    TipGift& Gifts() { return TipMgr::Instance().tipGift; }
    TipGuide& Guides() { return TipMgr::Instance().tipGuide; }
    // The tip buttons shown in the column, top to bottom.
    std::vector<engine::Node*> Buttons() {
        std::vector<engine::Node*> shown;
        engine::Node* column = NodeOf(BattleWindow::Instance(), "CounterPanel/Tip");
        for (int i = 0; column && i < column->ChildCount(); ++i)
            if (engine::Node* child = column->Child(i); PopInOut::IsShown(child))
                shown.push_back(child);
        return shown;
    }
    void TapButton(size_t index) {
        std::vector<engine::Node*> shown = Buttons();
        ASSERT_LT(index, shown.size());
        TapOn(shown[index]->Find("BtnInformation"));
    }
    // The button of the tip offered last: it goes to the end of the column.
    void TapNewest() {
        ASSERT_FALSE(Buttons().empty());
        TapButton(Buttons().size() - 1);
    }
    // The hint table becomes one row of `type`, ready after `seconds`.
    void OneHint(TipGuideType type, float seconds) {
        RefTipGuide row;
        row.Index = 1;
        row.TipGuideType = type;
        row.IconStr = "icon_spin";
        row.Desc = "Spin the lucky wheel for free rewards!";
        row.Time = seconds;
        RefTipGuide::cacheMap.InsertOrReplace(row.Index, row);
        TipMgr::Instance().Init();
    }
    // The hints among the tips offered.
    static int Hints(const MessageLog& messages) {
        int hints = 0;
        for (const Args& args : messages.Posts(SendType::ShowTip))
            if (args.Object<TipInfo>(0)->tipType == TipType::Guide) ++hints;
        return hints;
    }
    double Gold() { return CurrencyMgr::Instance().Gold(); }
    // The deck stands still (no departures pay), the windows go on.
    void Freeze() { engine::Time::SetTimeScale(0); }
    std::string TextOf(const BaseWindow& window, const char* path) {
        engine::Node* node = NodeOf(window, path);
        auto* text = node ? node->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : std::string("(no text)");
    }
    bool IsOpen(const char* window) { return WindowMgr::Instance().IsOpen(window); }
};

}  // namespace

// The first cash gift comes 130 s after the start, the treasure chest after 180 s; with two gifts
// out the timers stand still.
TEST_F(TipTest, GiftsComeOnTheirTimersUpToTwo) {
    MessageLog messages({SendType::ShowTip});
    Play(129);
    EXPECT_EQ(messages.Count(SendType::ShowTip), 0);
    Play(1.5f);
    ASSERT_EQ(messages.Count(SendType::ShowTip), 1);
    auto* cash = messages.Last(SendType::ShowTip).Object<TipGiftInfo>(0);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->tipGift, TipGiftType::Cash);
    EXPECT_EQ(Buttons().size(), 1u);
    Play(50);
    ASSERT_EQ(messages.Count(SendType::ShowTip), 2);
    EXPECT_EQ(messages.Last(SendType::ShowTip).Object<TipGiftInfo>(0)->tipGift,
              TipGiftType::GoldProduct);
    EXPECT_EQ(Buttons().size(), 2u);
    EXPECT_EQ(Gifts().CurShowCount(), 2);
    Play(400);
    EXPECT_EQ(messages.Count(SendType::ShowTip), 2);
}

// Tapping the cash gift opens its window, which holds the gift; closing it with its close
// button pays nothing and gives the gift back, so the timers run again.
TEST_F(TipTest, ClosingAGiftWindowPaysNothingAndGivesTheGiftBack) {
    MessageLog messages({SendType::ShowTip});
    Play(131);
    ASSERT_EQ(Buttons().size(), 1u);
    ClearSounds();
    TapButton(0);
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_TRUE(IsOpen("TipGiftWindow"));
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(Gifts().CurShowCount(), 1) << "the open window holds the gift";
    Freeze();
    double gold = Gold();
    Tap(TipGiftWindow::Instance(), "Root/BG/btnClose");
    EXPECT_FALSE(IsOpen("TipGiftWindow"));
    EXPECT_DOUBLE_EQ(Gold(), gold);
    EXPECT_EQ(Gifts().CurShowCount(), 0);
    EXPECT_EQ(TipGiftWindow::Instance().CurTip(), nullptr);
    engine::Time::SetTimeScale(1);
    int offered = messages.Count(SendType::ShowTip);
    Play(TipGift::baseGiftTime + 1);
    EXPECT_GT(messages.Count(SendType::ShowTip), offered);
}

// The treasure chest sells for 10 to 29 seconds of income; the cash gift pays a tenth of that
// with its plain button, which shows two seconds after opening, and ten times as much for the
// advertisement. Each window closes when it has paid and gives its tip back.
TEST_F(TipTest, GiftsPayWhatTheirWindowShows) {
    double income = WorldMgr::Instance().SecondIncome();
    Freeze();
    Gifts().RandomGold();
    Settle();
    TapButton(0);
    ASSERT_TRUE(IsOpen("GoldItemWindow"));
    GoldItemWindow& chest = GoldItemWindow::Instance();
    double reward = chest.Reward();
    EXPECT_GE(reward, 10 * income);
    EXPECT_LE(reward, 29 * income);
    EXPECT_EQ(TextOf(chest, "Root/BG/txtReward"), ToolMgr::ACNum(reward));
    double gold = Gold();
    Tap(chest, "Root/BG/btnOK");
    EXPECT_DOUBLE_EQ(Gold(), gold + reward);
    EXPECT_FALSE(IsOpen("GoldItemWindow"));
    EXPECT_EQ(Gifts().CurShowCount(), 0);

    for (double factor : {1.0, 10.0}) {
        Gifts().firstGift = true;
        Gifts().RandomTip();
        Settle();
        TapButton(0);
        ASSERT_TRUE(IsOpen("TipGiftWindow")) << factor;
        TipGiftWindow& window = TipGiftWindow::Instance();
        reward = window.Reward();
        EXPECT_GE(reward, 1 * income - 1e-9) << factor;
        EXPECT_LE(reward, 2.9 * income + 1e-9) << factor;
        EXPECT_EQ(TextOf(window, "Root/BG/btnAD/txt"), ToolMgr::ACNum(reward * 10));
        EXPECT_EQ(TextOf(window, "Root/BG/btnAD/txtMul"), "x10");
        EXPECT_FALSE(PopInOut::IsShown(NodeOf(window, "Root/BG/btnOK")));
        Play(TipGiftWindow::OK_DELAY_SECONDS + 0.3f);
        EXPECT_TRUE(PopInOut::IsShown(NodeOf(window, "Root/BG/btnOK")));
        gold = Gold();
        if (factor == 1) {
            Tap(window, "Root/BG/btnOK");
        } else {
            Tap(window, "Root/BG/btnAD");
            WatchSponsorBreak();
        }
        EXPECT_DOUBLE_EQ(Gold(), gold + reward * factor);
        EXPECT_FALSE(IsOpen("TipGiftWindow")) << factor;
        EXPECT_EQ(Gifts().CurShowCount(), 0) << factor;
    }
}

// A hint whose feature has nothing to offer (no affordable upgrade) is never picked; once it
// has, it is picked at the next 120 s, counts one use, and its window's close starts its
// cool-down again.
TEST_F(TipTest, AHintWaitsForItsFeatureAndItsCoolDown) {
    OneHint(TipGuideType::Upgrade, 10);
    CurrencyMgr::Instance().SetGold(0);
    MessageLog messages({SendType::ShowTip});
    Play(TipGuide::randomTime + 1);
    EXPECT_EQ(Hints(messages), 0);
    EXPECT_TRUE(Guides().InfoList()[0]->canUse);

    CurrencyMgr::Instance().SetGold(1e12);
    Play(TipGuide::randomTime);
    ASSERT_EQ(Hints(messages), 1);
    EXPECT_EQ(LocalSave::GetInt("Tip_Guide_1_CAN_USE_TIMES", -1), 1);
    TapNewest();
    ASSERT_TRUE(IsOpen("TipGuideWindow"));
    EXPECT_EQ(TextOf(TipGuideWindow::Instance(), "Root/BG/btnOK/txt"), "OK");
    Tap(TipGuideWindow::Instance(), "Root/BG/btnClose");
    EXPECT_FALSE(IsOpen("TipGuideWindow"));
    auto* hint = static_cast<TipGuideInfo*>(Guides().InfoList()[0].get());
    EXPECT_FALSE(hint->canUse);
    EXPECT_GT(hint->curTime, 9);
    EXPECT_LE(hint->curTime, 10);
    EXPECT_EQ(Guides().CurShowCount(), 0);
}

// A hint is shown twice over the save's life: after the second its key holds 0 and it never
// comes again, also after a restart. The spin hint's button opens the wheel.
TEST_F(TipTest, AHintIsShownTwiceAndItsButtonOpensItsFeature) {
    OneHint(TipGuideType::Spin, 1);
    MessageLog messages({SendType::ShowTip});
    Play(TipGuide::randomTime + 1);
    ASSERT_EQ(Hints(messages), 1);
    TapNewest();
    Tap(TipGuideWindow::Instance(), "Root/BG/btnClose");
    Play(TipGuide::randomTime + 1);
    ASSERT_EQ(Hints(messages), 2);
    EXPECT_EQ(LocalSave::GetInt("Tip_Guide_1_CAN_USE_TIMES", -1), 0);
    TapNewest();
    EXPECT_EQ(TextOf(TipGuideWindow::Instance(), "Root/BG/btnOK/txt"), "Go");
    Tap(TipGuideWindow::Instance(), "Root/BG/btnOK");
    EXPECT_FALSE(IsOpen("TipGuideWindow"));
    EXPECT_TRUE(IsOpen("SpinWindow"));
    WindowMgr::Instance().CloseWindow("SpinWindow");
    Play(3 * TipGuide::randomTime);
    EXPECT_EQ(Hints(messages), 2);

    ClosedFor(60);
    OneHint(TipGuideType::Spin, 1);
    EXPECT_EQ(Guides().InfoList()[0]->CanUseTimes(), 0);
}

// A window opened without a tip says so and shows nothing.
TEST_F(TipTest, ATipWindowWithoutATipRefuses) {
    engine::LogCapture log;
    TipGuideWindow::Instance().OpenWindow(nullptr);
    TipGiftWindow::Instance().OpenWindow(nullptr);
    GoldItemWindow::Instance().OpenWindow(nullptr, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "tipGuideInfo cant be null"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "tipGiftInfo cant be null"));
    EXPECT_FALSE(IsOpen("TipGuideWindow"));
    EXPECT_FALSE(IsOpen("TipGiftWindow"));
    EXPECT_FALSE(IsOpen("GoldItemWindow"));
}
