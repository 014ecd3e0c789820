// The world window through the player's taps: the list of carriers, buying one, travelling to
// it through the darkening, and the list after more worlds were built or the game was reset.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "support/MessageLog.h"
#include "ui/ColorMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/WorldWindow.h"

namespace {

class WorldWindowTest : public PanelFixture {
  protected:
    void Open() {
        WindowMgr::Instance().OpenWindow<WorldWindow>();
        Settle();
    }
    WorldWindow& Window() { return WorldWindow::Instance(); }
    bool IsOpen() { return WindowMgr::Instance().IsOpen("WorldWindow"); }
    WorldItemView& Row(int world) {
        for (const auto& view : Window().ViewList())
            if (view->CheckConrains(world)) return *view;
        ADD_FAILURE() << "no row for world " << world;
        return *Window().ViewList().front();
    }
    static bool Shown(engine::ui::Button* button) {
        return button && button->GetNode().ActiveInHierarchy();
    }
    static bool Shown(engine::Node* node) { return node && node->ActiveInHierarchy(); }
    float ListHeight() {
        auto* rect = Window()
                         .GetNode()
                         .Find("Root/outline/BG/Options/OptionRoot")
                         ->GetComponent<engine::ui::RectTransform>();
        return rect->sizeDelta.y;
    }
    engine::Node* OptionRoot() {
        return Window().GetNode().Find("Root/outline/BG/Options/OptionRoot");
    }
};

}  // namespace

// A fresh game lists worlds 1 to 3 and the closing slot: the current world is marked, the
// locked ones show their price and cannot be travelled to.
TEST_F(WorldWindowTest, TheListShowsEveryWorldTheCurrentOneAndAClosingSlot) {
    Open();
    ASSERT_EQ(Window().ViewList().size(), 3u);
    EXPECT_FLOAT_EQ(ListHeight(), 4 * 230 + 20);
    ASSERT_EQ(OptionRoot()->ChildCount(), 4);
    EXPECT_EQ(OptionRoot()->Child(3), Window().EmptyTrans());
    EXPECT_TRUE(Shown(Window().EmptyTrans()->Find("unable")));

    WorldItemView& current = Row(1);
    EXPECT_TRUE(Shown(current.selectedGO));
    EXPECT_FALSE(Shown(current.btnSelect));
    EXPECT_FALSE(Shown(current.btnUnlock));
    EXPECT_FALSE(Shown(current.disableGO));
    EXPECT_EQ(current.txtTitle->GetText(), "Ocean\nCarrier");
    EXPECT_EQ(current.imgIcon->GetSprite()->path, "Atlas/UI/world_1");

    WorldItemView& locked = Row(2);
    EXPECT_TRUE(Shown(locked.btnUnlock));
    EXPECT_FALSE(Shown(locked.btnSelect)) << "a locked world cannot be entered";
    EXPECT_FALSE(Shown(locked.selectedGO));
    EXPECT_EQ(locked.txtCost->GetText(), "250M");
    EXPECT_EQ(locked.imgUnlock->color, ColorMgr::Buy(false).button);
    EXPECT_EQ(locked.imgL->color, ColorMgr::Buy(false).decoration);

    MessageLog dark({SendType::EnableDark});
    locked.OnSelectClick();
    EXPECT_EQ(dark.Count(SendType::EnableDark), 0);
    EXPECT_TRUE(IsOpen());

    Tap(Window(), "Root/outline/closeBtn");
    EXPECT_FALSE(IsOpen());
}

TEST_F(WorldWindowTest, NineWorldPicturesServeEveryWorld) {
    for (auto [world, picture] : {std::pair{1, 1}, {9, 9}, {10, 1}, {18, 9}, {45, 9}, {44, 8}})
        EXPECT_EQ(WorldItemView::PictureOf(world), picture) << world;
}

// Enough gold buys world 2 from its row; its select button then closes the window and starts
// the darkened change to world 2; completing the darkening by hand rebuilds the deck for it.
TEST_F(WorldWindowTest, World2IsBoughtAndEnteredThroughTheDarkening) {
    Open();
    SetGold(3e8);
    Settle();
    WorldItemView& row = Row(2);
    EXPECT_EQ(row.imgUnlock->color, ColorMgr::Buy(true).button) << "recoloured by the gold";
    EXPECT_EQ(row.shaUnlock->color, ColorMgr::Buy(true).shadow);
    ClearSounds();
    TapOn(&row.btnUnlock->GetNode());
    EXPECT_TRUE(WorldMgr::Instance().GetWorldInfoFromID(2)->IsUnlocked());
    EXPECT_DOUBLE_EQ(Gold(), 3e8 - 2.5e8);
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_FALSE(Shown(row.btnUnlock));
    ASSERT_TRUE(Shown(row.btnSelect));

    MessageLog messages({SendType::EnableDark, SendType::RefreshWorld});
    TapOn(&row.btnSelect->GetNode());
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(messages.Count(SendType::EnableDark), 1);
    const Args& request = messages.Last(SendType::EnableDark);
    EXPECT_EQ(request.Enum<DarkType>(0), DarkType::ChangeWorld);
    EXPECT_TRUE(request.Bool(1));
    EXPECT_EQ(request.Int(2), 2);
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 1) << "the world changes at full dark";

    // What the top bar does at full dark.
    Send::SendMsg(SendType::ChangeWorld, Args::Of(request.Int(2)));
    Settle();
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 2);
    EXPECT_EQ(messages.Count(SendType::RefreshWorld), 1);
    ASSERT_NE(WorldViewMgr::Instance().View().ItemGO(), nullptr);
    EXPECT_EQ(WorldViewMgr::Instance().View().ItemGO()->Name(), "World_2(Clone)");
    ASSERT_EQ(messages.Count(SendType::EnableDark), 2);
    EXPECT_EQ(messages.Last(SendType::EnableDark).Enum<DarkType>(0), DarkType::ChangeWorld);
    EXPECT_FALSE(messages.Last(SendType::EnableDark).Bool(1)) << "the deck lifts the darkening";

    Open();
    EXPECT_TRUE(Shown(Row(2).selectedGO));
    EXPECT_TRUE(Shown(Row(1).btnSelect));
}

// Without the gold the unlock button says so and nothing changes.
TEST_F(WorldWindowTest, AnUnlockWithoutTheGoldIsRefused) {
    Open();
    SetGold(1000);
    TapOn(&Row(2).btnUnlock->GetNode());
    EXPECT_FALSE(WorldMgr::Instance().GetWorldInfoFromID(2)->IsUnlocked());
    EXPECT_DOUBLE_EQ(Gold(), 1000);
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Not Enough Money");
}

// Buying world 3 builds worlds 4 to 6: their rows come at once, before the closing slot.
TEST_F(WorldWindowTest, NewWorldsGetTheirRowsWhileTheWindowIsOpen) {
    Open();
    SetGold(1e16);
    TapOn(&Row(3).btnUnlock->GetNode());
    ASSERT_EQ(Window().ViewList().size(), 6u);
    EXPECT_FLOAT_EQ(ListHeight(), 7 * 230 + 20);
    EXPECT_EQ(OptionRoot()->LastChild(), Window().EmptyTrans());
    EXPECT_EQ(Row(4).txtTitle->GetText(), "Ocean\nCarrier");
    EXPECT_EQ(Row(6).imgIcon->GetSprite()->path, "Atlas/UI/world_6");
}

// The world reset replaces the worlds: the next opening lists the new ones, not the old rows.
TEST_F(WorldWindowTest, AfterAResetTheListShowsTheNewWorlds) {
    Open();
    SetGold(1e16);
    TapOn(&Row(3).btnUnlock->GetNode());
    ASSERT_EQ(Window().ViewList().size(), 6u);
    Tap(Window(), "Root/outline/closeBtn");

    WorldMgr::Instance().ResetAllInfo();
    Send::SendMsg(SendType::ResetFinishInit);
    Open();
    ASSERT_EQ(Window().ViewList().size(), 3u);
    for (int world = 1; world <= 3; ++world)
        EXPECT_EQ(Row(world).info, WorldMgr::Instance().GetWorldInfoFromID(world)) << world;
    EXPECT_TRUE(Shown(Row(3).btnUnlock));
    EXPECT_EQ(OptionRoot()->ChildCount(), 4);
}
