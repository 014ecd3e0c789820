// Achievements through departures and the achievement window: the count, the collect tap, the
// profit of one world's lines, the strips that count, and the worlds an old save left behind.
#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/ui/Button.h"
#include "rewards/AchievementMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "ui/AchievementWindow.h"
#include "ui/WindowMgr.h"

namespace {

class AchievementTest : public RewardFixture {
  protected:
    AchievementMgr& Achievements() { return AchievementMgr::Instance(); }
    void Depart(int line, int planes = 1) {
        for (int i = 0; i < planes; ++i)
            Send::SendMsg(SendType::AddAchievement, Args::Of(AchievementType::Product, line, 1));
    }
    LineInfo* Strip(int world) {
        WorldInfo* info = WorldMgr::Instance().GetWorldInfoFromID(world);
        return info ? info->landInfo.GetLineInfo(0) : nullptr;
    }
    AchievementData& First() { return *Achievements().GetInfo(1)->dataList.front(); }
};

}  // namespace

// The first achievement of world 1 (10 planes, profit 2) is ready at its tenth departure, said
// once; one collect tap takes it, a second finds nothing to collect. World 1's lines earn twice
// as much, world 2's lines as before, and a restart keeps both.
TEST_F(AchievementTest, CompletesAtItsCountPaysOnceAndRaisesOnlyItsWorld) {
    EarnIncome();
    MessageLog messages({SendType::AchievementCanComplete, SendType::AchievementProfitChange});
    double gain = Strip(1)->GetGain();
    ASSERT_NE(Strip(2), nullptr);
    float otherWorld = Strip(2)->achieveProfit;

    Depart(1, 9);
    EXPECT_FALSE(First().CanComplete());
    Depart(1, 3);
    EXPECT_EQ(First().CurValue(), 10) << "counting stops at the target";
    EXPECT_EQ(messages.Count(SendType::AchievementCanComplete), 1);
    EXPECT_EQ(Achievements().GetCanCompleteCount(), 1);

    WindowMgr::Instance().OpenWindow<AchievementWindow>();
    Settle();
    AchievementWindow& window = AchievementWindow::Instance();
    AchievementView* row = window.ShownView(0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->btnGet, nullptr);
    TapOn(&row->btnGet->GetNode());
    EXPECT_EQ(First().State(), AchievementState::Complete);
    EXPECT_TRUE(window.CompleteShown());
    EXPECT_EQ(messages.Count(SendType::AchievementProfitChange), 1);
    EXPECT_FLOAT_EQ(Achievements().GetProfit(1), 2.0f);
    EXPECT_FLOAT_EQ(Achievements().GetProfit(2), 0.0f);
    EXPECT_DOUBLE_EQ(Strip(1)->GetGain(), gain * 2);
    EXPECT_FLOAT_EQ(Strip(2)->achieveProfit, otherWorld);

    Tap(window, "Root/Complete/BG/btnOK");
    EXPECT_FALSE(window.CompleteShown());
    First().Complete();
    EXPECT_EQ(messages.Count(SendType::AchievementProfitChange), 1) << "paid once";
    EXPECT_EQ(Achievements().GetCanCompleteCount(), 0);

    Depart(1, 4);
    ClosedFor(60);
    EXPECT_EQ(First().State(), AchievementState::Complete);
    EXPECT_EQ(Achievements().GetInfo(1)->dataList[1]->CurValue(), 16) << "saved when quitting";
    EXPECT_FLOAT_EQ(Strip(1)->achieveProfit, 2.0f) << "the lines take the profit at start-up";
    EXPECT_FLOAT_EQ(Strip(2)->achieveProfit, otherWorld);
}

// Positions 0 and 1 count every strip, position 2 the strip with line number 5w - 2, position
// 3 the one with 5w; the targets are the base in world 1 and 1.5 times it elsewhere.
TEST_F(AchievementTest, EachAchievementCountsItsOwnStrips) {
    struct Case {
        int world, line;
        int counted[4];
    };
    const Case cases[] = {
        {1, 1, {1, 1, 0, 0}}, {1, 3, {1, 1, 1, 0}},  {1, 5, {1, 1, 0, 1}},
        {2, 8, {1, 1, 1, 0}}, {2, 10, {1, 1, 0, 1}}, {2, 5, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        AchievementInfo info(c.world);
        info.AddAchievement(AchievementType::Product, c.line, 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(info.dataList[i]->CurValue(), c.counted[i])
                << "world " << c.world << ", strip " << c.line << ", position " << i;
    }
    AchievementInfo first(1), second(2);
    for (size_t i = 0; i < first.dataList.size(); ++i) {
        int base = first.dataList[i]->refAchievement.Condition;
        EXPECT_EQ(first.dataList[i]->GetCondition(), base);
        EXPECT_EQ(second.dataList[i]->GetCondition(), static_cast<int>(base * 1.5f));
    }
}

// A save whose campaign flag is still set gets the achievements of the worlds below its highest
// one; once the flag is cleared a restart gives nothing away.
TEST_F(AchievementTest, OnlyAFlaggedSaveGetsItsOldWorldsFinished) {
    for (int w = 1; w <= 3; ++w)
        LocalSave::SetString("World_" + std::to_string(w) + "_IS_UNLOCK", "Unlock");
    LocalSave::SetInt(WorldMgr::MAX_UNLOCK_WORLD_ID, 3);
    for (bool flagged : {false, true}) {
        LocalSave::SetBool(UpgradeMgr::HAS_CHANGE_SAVE, flagged);
        ClosedFor(1);
        ASSERT_EQ(WorldMgr::Instance().GetUnlockMaxWorld(), 3);
        for (int world : {1, 2, 3}) {
            bool finished = flagged && world < 3;
            for (const auto& data : Achievements().GetInfo(world)->dataList) {
                EXPECT_EQ(data->State() == AchievementState::Complete, finished)
                    << "flag " << flagged << ", world " << world;
                if (finished) {
                    EXPECT_EQ(data->CurValue(), data->GetCondition());
                }
            }
            EXPECT_EQ(Achievements().GetProfit(world) > 0, finished);
        }
    }
}

// The world reset takes every count and state back to the start.
TEST_F(AchievementTest, TheWorldResetStartsThemAfresh) {
    Depart(1, 12);
    First().Complete();
    ASSERT_GT(Achievements().GetProfit(1), 0);
    Achievements().Reset();
    Send::SendMsg(SendType::ResetFinishInit);
    EXPECT_EQ(First().CurValue(), 0);
    EXPECT_EQ(First().State(), AchievementState::Doing);
    EXPECT_FLOAT_EQ(Achievements().GetProfit(1), 0.0f);
}
