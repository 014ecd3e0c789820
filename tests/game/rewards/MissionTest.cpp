// Missions: how the three slots are filled, progress through MissionValueAdd, a restart, and
// collecting from the mission window.
#include <gtest/gtest.h>

#include <set>

#include "RewardFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "engine/ui/Button.h"
#include "rewards/MissionMgr.h"
#include "rewards/MissionProgress.h"
#include "shell/Send.h"
#include "ui/MissionWindow.h"
#include "ui/WindowMgr.h"

namespace {

class MissionTest : public RewardFixture {
  protected:
    MissionTest() { EconomyRandom::Seed(11); }
    MissionMgr& Missions() { return MissionMgr::Instance(); }
    MissionInfo& Slot(int slot) { return *Missions().CurMissionList().at(slot); }
    void Add(MissionType type, double amount, int world = 0) {
        Send::SendMsg(SendType::MissionValueAdd, Args::Of(type, amount, world));
    }
    double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
    void ExpectKindsDiffer() {
        std::set<MissionType> kinds;
        for (const auto& slot : Missions().CurMissionList())
            if (slot->m_type != MissionType::Null) {
                EXPECT_TRUE(kinds.insert(slot->m_type).second)
                    << "two slots of kind " << static_cast<int>(slot->m_type);
            }
    }
};

}  // namespace

// A fresh game takes the first rows of the table while their kinds differ, and with no income
// the only random kind is PlayTime.
TEST_F(MissionTest, AFreshGameFillsTheSlotsFromTheTableFirst) {
    ASSERT_EQ(Missions().CurMissionList().size(), 3u);
    EXPECT_EQ(Slot(0).m_dataID, 1);
    EXPECT_EQ(Slot(0).m_type, MissionType::ReachFloor);
    EXPECT_EQ(Slot(1).m_dataID, 2);
    EXPECT_EQ(Slot(1).m_type, MissionType::UnlockFactory);
    EXPECT_EQ(Slot(1).m_curValue, 1) << "world 1 unlocked itself";
    EXPECT_EQ(Slot(2).m_dataID, 0);
    EXPECT_EQ(Slot(2).m_type, MissionType::PlayTime);
    EXPECT_GE(Slot(2).m_targetValue, 5);
    EXPECT_LE(Slot(2).m_targetValue, 8);
    EXPECT_GE(Slot(2).m_reward, 3);
    EXPECT_LE(Slot(2).m_reward, 6);
}

// Minutes of play survive a restart; the collect tap pays the reward once, the badge counts the
// mission while it waits, and the refreshed row's new mission pays nothing yet.
TEST_F(MissionTest, ProgressSurvivesARestartAndPaysOnce) {
    double target = Slot(2).m_targetValue;
    int reward = Slot(2).m_reward;
    Add(MissionType::PlayTime, 1);
    Add(MissionType::PlayTime, 1);
    ClosedFor(60);
    ASSERT_EQ(Slot(2).m_type, MissionType::PlayTime);
    EXPECT_EQ(Slot(2).m_targetValue, target);
    EXPECT_EQ(Slot(2).m_curValue, 2);
    EXPECT_EQ(Missions().CompleteCount(), 0);
    for (double minute = 2; minute < target; ++minute)
        Add(MissionType::PlayTime, 1);
    EXPECT_TRUE(Slot(2).CanComplete());
    EXPECT_EQ(Missions().CompleteCount(), 1);

    double diamonds = Diamonds();
    MessageLog messages({SendType::MissionComplete, SendType::ShowFlyCoin});
    WindowMgr::Instance().OpenWindow<MissionWindow>();
    Settle();
    MissionWindow& window = MissionWindow::Instance();
    MissionView& row = *window.Views().at(2);
    TapOn(&row.btnCollect->GetNode());
    EXPECT_EQ(Diamonds(), diamonds + reward);
    EXPECT_EQ(messages.Count(SendType::MissionComplete), 1);
    EXPECT_EQ(messages.Count(SendType::ShowFlyCoin), 1);
    EXPECT_EQ(Plays("upgrade"), 1);
    EXPECT_EQ(Missions().CompleteCount(), 0);
    Settle(1.2f);
    EXPECT_FALSE(window.IsAnimating());
    EXPECT_FALSE(Slot(2).CanComplete());
    TapOn(&row.btnCollect->GetNode());
    EXPECT_EQ(Diamonds(), diamonds + reward);
    ClosedFor(1);
    EXPECT_EQ(Diamonds(), diamonds + reward);
    EXPECT_FALSE(Slot(2).CanComplete());
}

// Spending advances a Spend mission by what was spent; a strip unlocked in world 5 raises that
// world's progress only upwards; a collected table mission makes room for the next row.
TEST_F(MissionTest, ProgressCountsWhatItsKindSays) {
    EarnIncome();
    Slot(2).SetRandomMission(MissionType::Spend, 1000, 4);
    CurrencyMgr::Instance().SetGold(5000);
    CurrencyMgr::Instance().MinusGold(400);
    EXPECT_EQ(Slot(2).m_curValue, 400);
    Add(MissionType::Earn, 300, 1);
    EXPECT_EQ(Slot(2).m_curValue, 400);

    Add(MissionType::ReachFloor, 3, 5);
    Add(MissionType::ReachFloor, 2, 5);
    EXPECT_EQ(mission_progress::Get(MissionType::ReachFloor, 5), 3);
    EXPECT_EQ(mission_progress::Get(MissionType::ReachFloor, 1), 1) << "the strip just bought";
    ASSERT_TRUE(Slot(0).CanComplete());
    Slot(0).CompleteMission();
    EXPECT_EQ(Missions().GetMissionData(1)->State(), MissionState::Complete);
    ExpectKindsDiffer();
    for (int round = 0; round < 6; ++round) {
        for (int slot = 0; slot < 3; ++slot) {
            MissionInfo& info = Slot(slot);
            if (info.m_dataID == 0 && info.m_type != MissionType::Null)
                Add(info.m_type, info.m_targetValue);
            if (info.CanComplete()) info.CompleteMission();
        }
        ExpectKindsDiffer();
    }
}
