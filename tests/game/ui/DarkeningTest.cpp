// The darkening of the top bar, type by type: the mask blocks every tap while it is requested,
// the work of the type is posted only at full dark, the closing type decides what follows, and
// isDarking lasts until the overlay has cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HudFixture.h"
#include "battle/BattleMgr.h"
#include "economy/WorldMgr.h"
#include "rewards/GuideMgr.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "support/MessageLog.h"
#include "ui/SoundMgr.h"
#include "ui/TopDataWindow.h"

namespace {

class DarkeningTest : public HudFixture {
  protected:
    bool MaskShown() { return NodeOf(TopBar(), "Mask")->ActiveSelf(); }
    bool OverlayShown() { return NodeOf(TopBar(), "Dark")->ActiveSelf(); }
    static void Dark(DarkType type, bool on, int world = 1) {
        Send::SendMsg(SendType::EnableDark, Args::Of(type, on, world));
    }
};

// What a darkening posts at full dark, the message that ends it (posted by the deck itself when
// it stops or resumes and by the battle scene when it is built or cleared, else by the test), and
// what follows.
struct DarkCase {
    DarkType type;
    std::vector<SendType> atFullDark;
    BattleState stateAtFullDark;
    bool endedByDeck;
    DarkType endedAs;
    std::vector<SendType> atEnd;
    std::vector<SendType> atClear;
    const char* musicAtEnd;  // nullptr: the deck's music plays on
};

const DarkCase kCases[] = {
    {DarkType::Map,
     {SendType::SetMap, SendType::StopWorld},
     BattleState::Map,
     true,
     DarkType::Map,
     {SendType::SetMap},
     {SendType::SetGuide},
     nullptr},
    {DarkType::BackToMain,
     {SendType::StopWorld},
     BattleState::Game,
     true,
     DarkType::Map,
     {SendType::SetMap},
     {SendType::SetGuide},
     nullptr},
    {DarkType::Battle,
     {SendType::EnterBattle},
     BattleState::Battle,
     true,
     DarkType::Battle,
     {},
     {SendType::EnemyMoveIn},
     "BGM_battle"},
    {DarkType::BackToMap,
     {SendType::EnterBattle, SendType::ClearFight, SendType::EnableTopData},
     BattleState::Map,
     true,
     DarkType::BackToMap,
     {SendType::SetMap},
     {},
     "BGM_idle"},
    // The reset's deck rebuild ends the darkening as a world change.
    {DarkType::ResetWorld,
     {SendType::StopWorker, SendType::ResetWorld},
     BattleState::Game,
     true,
     DarkType::ChangeWorld,
     {},
     {},
     nullptr},
};

const std::vector<SendType> kWatched = {
    SendType::SetMap,        SendType::StopWorld,  SendType::EnterBattle, SendType::ClearFight,
    SendType::EnableTopData, SendType::StopWorker, SendType::ResetWorld,  SendType::ChangeWorld,
    SendType::SetGuide,      SendType::EnemyMoveIn};

int Total(const MessageLog& log, const std::vector<SendType>& types) {
    int total = 0;
    for (SendType type : types)
        total += log.Count(type);
    return total;
}

}  // namespace

TEST_F(DarkeningTest, EachTypeRunsItsProtocol) {
    for (const DarkCase& c : kCases) {
        SCOPED_TRACE(EnumName(c.type));
        BattleMgr::Instance().state = BattleState::Game;
        GuideMgr::Instance().SetIsBattleGuide(true);
        MessageLog log(kWatched);
        Dark(c.type, true);
        EXPECT_TRUE(TopBar().isDarking());
        EXPECT_TRUE(MaskShown());
        Settle(0.3f);
        EXPECT_EQ(Total(log, kWatched), 0) << "nothing is posted before full dark";
        // Going dark, the mask takes the taps: the settings do not open.
        Tap(TopBar(), "TopData/btnSetting");
        EXPECT_FALSE(WindowMgr::Instance().IsOpen("SettingWindow"));
        for (SendType type : c.atFullDark)
            EXPECT_GE(log.Count(type), 1) << static_cast<int>(type);
        EXPECT_EQ(BattleMgr::Instance().state, c.stateAtFullDark);
        EXPECT_TRUE(TopBar().isDarking());
        if (c.endedByDeck) {
            EXPECT_EQ(TopBar().Type(), c.endedAs);
        } else {
            EXPECT_TRUE(MaskShown()) << "nothing ended it yet";
            Tap(TopBar(), "TopData/btnSetting");
            EXPECT_FALSE(WindowMgr::Instance().IsOpen("SettingWindow")) << "dark, taps blocked";
            log.Clear();
            Dark(c.endedAs, false);
        }
        EXPECT_FALSE(MaskShown());
        EXPECT_TRUE(TopBar().isDarking()) << "until the overlay has cleared";
        // Ended by the deck, the posts of the end come on top of those at full dark.
        for (SendType type : c.atEnd)
            EXPECT_EQ(log.Count(type), 1 + (c.endedByDeck ? std::count(c.atFullDark.begin(),
                                                                       c.atFullDark.end(), type)
                                                          : 0))
                << static_cast<int>(type);
        if (c.musicAtEnd) {
            EXPECT_EQ(SoundMgr::Instance().CurrentMusic(), c.musicAtEnd);
        }
        EXPECT_EQ(Total(log, c.atClear), 0);
        Settle(0.6f);
        EXPECT_FALSE(TopBar().isDarking());
        EXPECT_FALSE(OverlayShown());
        for (SendType type : c.atClear)
            EXPECT_EQ(log.Count(type), 1) << static_cast<int>(type);
        Tap(TopBar(), "TopData/btnSetting");
        EXPECT_TRUE(WindowMgr::Instance().IsOpen("SettingWindow")) << "taps reach the bar again";
        WindowMgr::Instance().CloseWindow("SettingWindow");
        Settle();
        if (c.musicAtEnd) SoundMgr::Instance().PlayMusic("BGM_idle");
    }
}

// The battle music goes quiet while the screen goes dark, then the battle's own starts once the
// battle scene is built under the dark.
TEST_F(DarkeningTest, ABattleFadesTheDeckMusicOut) {
    ASSERT_EQ(SoundMgr::Instance().CurrentMusic(), "BGM_idle");
    float volume = SoundMgr::Instance().BgSource().Volume();
    ASSERT_GT(volume, 0.0f);
    Dark(DarkType::Battle, true);
    Settle(0.25f);
    EXPECT_LT(SoundMgr::Instance().BgSource().Volume(), volume);
    EXPECT_EQ(SoundMgr::Instance().CurrentMusic(), "BGM_idle");
    Settle(0.9f);
    EXPECT_EQ(SoundMgr::Instance().CurrentMusic(), "BGM_battle");
    EXPECT_FLOAT_EQ(SoundMgr::Instance().BgSource().Volume(), volume);
}

// A world change from its darkening to the new deck: the world view rebuilds the deck at full
// dark and ends the darkening itself.
TEST_F(DarkeningTest, AWorldChangeRebuildsTheDeckUnderTheDark) {
    ASSERT_NE(WorldMgr::Instance().GetWorldInfoFromID(2), nullptr);
    engine::Node* oldDeck = WorldViewMgr::Instance().View().ItemGO();
    MessageLog log({SendType::ChangeWorld, SendType::RefreshWorld});
    Dark(DarkType::ChangeWorld, true, 2);
    Settle(0.3f);
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 1) << "the old deck until full dark";
    Settle(0.3f);
    EXPECT_EQ(log.Count(SendType::ChangeWorld), 1);
    EXPECT_EQ(log.Last(SendType::ChangeWorld).Int(0), 2);
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 2);
    EXPECT_EQ(log.Count(SendType::RefreshWorld), 1);
    EXPECT_NE(WorldViewMgr::Instance().View().ItemGO(), oldDeck);
    EXPECT_EQ(WorldViewMgr::Instance().View().ItemGO()->Name(), "World_2(Clone)");
    EXPECT_FALSE(MaskShown()) << "the new deck ended the darkening";
    Settle(0.6f);
    EXPECT_FALSE(TopBar().isDarking());
    EXPECT_EQ(TopBar().Type(), DarkType::ChangeWorld);
}

// Nothing answers a world reset's darkening in this game (nor a change to a world that is not
// built): after ten seconds of full dark the window ends it, so that the game goes on.
TEST_F(DarkeningTest, ADarkeningThatNothingEndsClearsAfterItsTimeout) {
    engine::LogCapture log;
    Dark(DarkType::ChangeWorld, true, 99);
    Settle(0.6f + TopDataWindow::kDarkTimeout - 1);
    EXPECT_TRUE(MaskShown());
    Settle(1.2f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WorldMgr: no world 99 to change to"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "TopDataWindow: nothing ended the ChangeWorld darkening; it is "
                             "ended now"));
    EXPECT_FALSE(MaskShown());
    Settle(0.6f);
    EXPECT_FALSE(TopBar().isDarking());
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 1);
}

// Ended before full dark, a darkening is called off: its work is never posted.
TEST_F(DarkeningTest, ADarkeningEndedBeforeFullDarkPostsNothing) {
    MessageLog log({SendType::StopWorld, SendType::SetMap});
    Dark(DarkType::Map, true);
    Settle(0.2f);
    Dark(DarkType::BackToMain, false);
    Settle(1.0f);
    EXPECT_EQ(log.Count(SendType::StopWorld), 0);
    EXPECT_FALSE(TopBar().isDarking());
    EXPECT_FALSE(MaskShown());
}
