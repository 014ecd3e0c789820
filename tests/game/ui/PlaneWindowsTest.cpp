// The plane windows through the player's taps: the boat visit that brings a better plane, its
// change for free or for an advertisement, its sale, every other way the visit can end, and the
// window that shows a newly bought strip's plane.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "battle/BattleMgr.h"
#include "economy/LandStripInfo.h"
#include "economy/ToolMgr.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/BoatProxy.h"
#include "scene/CameraMgr.h"
#include "scene/LandStripView.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "support/MessageLog.h"
#include "support/TapHelper.h"
#include "ui/BattleWindow.h"
#include "ui/ChangePlaneWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewPlaneWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowModelStage.h"

namespace {

class PlaneWindowsTest : public PanelFixture {
  protected:
    PlaneWindowsTest() : visit_({SendType::EnterBoatFinish, SendType::CameraToDefault}) {
        BuyFirstLines();
        ClearSounds();
    }
    ChangePlaneWindow& Window() { return ChangePlaneWindow::Instance(); }
    bool IsOpen() { return WindowMgr::Instance().IsOpen("ChangePlaneWindow"); }
    bool HudShown() {
        return TopDataWindow::Instance().GetNode().ActiveSelf() &&
               BattleWindow::Instance().GetNode().ActiveSelf();
    }
    BoatProxy* Boat() { return WorldViewMgr::Instance().View().Boat(); }
    // What the deck window's plane-change button does: the offer showing, the top bar and the
    // deck window hidden, the boat called in.
    void StartVisit() {
        World().isEnter = true;
        BattleWindow::Instance().EnableWindow(false);
        TopDataWindow::Instance().EnableWindow(false);
        Send::SendMsg(SendType::EnterBoat);
        // The windows fade out before they hide.
        Settle(BaseWindow::kObjectFadeSeconds + 0.05f);
        ASSERT_NE(Boat(), nullptr);
        ASSERT_FALSE(HudShown());
    }
    // The boat sails in and opens the window on its arrival.
    void Arrive() {
        Settle(3.2f);
        ASSERT_TRUE(IsOpen());
        Settle();
    }
    engine::Node* Model(const char* plane, int index) {
        engine::Node* models = Window().Stage()->GetNode().Find(std::string("Models/plane_") +
                                                                plane + "/spin/plane/model");
        return models ? models->Child(index) : nullptr;
    }
    // The visit is over, once: the windows back, the offer ended, the boat gone, the camera free.
    void ExpectVisitOver() {
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(HudShown());
        EXPECT_EQ(visit_.Count(SendType::EnterBoatFinish), 1);
        EXPECT_EQ(Boat(), nullptr);
        EXPECT_FALSE(CameraMgr::Instance().canFollow);
        EXPECT_FALSE(World().isEnter);
    }
    static std::string TextOf(const char* path) {
        engine::Node* node = ChangePlaneWindow::Instance().GetNode().Find(path);
        auto* text = node ? node->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : "-";
    }
    static bool Shown(const char* path) {
        engine::Node* node = ChangePlaneWindow::Instance().GetNode().Find(path);
        return node && node->ActiveInHierarchy();
    }

    MessageLog visit_;
};

}  // namespace

// The first boat offers the change for free: the window shows both planes in 3D and the income
// they make; the free change puts the new plane on the strip, ends the visit and is spent.
TEST_F(PlaneWindowsTest, TheFirstBoatChangesThePlaneForFree) {
    StartVisit();
    EXPECT_TRUE(CameraMgr::Instance().canFollow) << "the camera follows the boat in";
    Arrive();
    EXPECT_FALSE(CameraMgr::Instance().canFollow);
    int plane = Window().PlaneIndex();
    EXPECT_GE(plane, WorldInfo::NORMAL_INDEX);
    EXPECT_EQ(Window().RankNum(), BoatProxy::RankOf(plane));
    EXPECT_TRUE(Shown("Root/BG/Bottom/btnFree"));
    EXPECT_FALSE(Shown("Root/BG/Bottom/btnAD"));
    EXPECT_FALSE(Shown("Root/BG/Bottom/btnNo"));
    EXPECT_EQ(TextOf("Root/BG/gains/before/txtBeforeGain"), "140");
    EXPECT_EQ(TextOf("Root/BG/rank/txtAfterRank"), ChangePlaneWindow::RankText(Window().RankNum()));

    ASSERT_NE(Window().Stage(), nullptr);
    EXPECT_TRUE(Window().Stage()->StageCamera()->Enabled());
    ASSERT_NE(Model("after", plane), nullptr);
    EXPECT_TRUE(Model("after", plane)->ActiveSelf());
    EXPECT_FALSE(Model("after", 0)->ActiveSelf());
    EXPECT_TRUE(Model("before", 0)->ActiveSelf()) << "strip 1's own plane";

    Tap(Window(), "Root/BG/Bottom/btnFree");
    ExpectVisitOver();
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(World().landInfo.GetLineInfo(0)->numList()[0], plane);
    EXPECT_FALSE(BattleMgr::Instance().IsFirstChange());
    EXPECT_FALSE(LocalSave::GetBool(BattleMgr::IS_FIRST_CHANGE, true));
    EXPECT_FALSE(Window().Stage()->StageCamera()->Enabled());
}

// Later boats offer the change for an advertisement (when none is ready the window stays) or
// the sale for ten seconds of income.
TEST_F(PlaneWindowsTest, LaterBoatsOfferAnAdvertisementOrTheSale) {
    engine::LocalAds().SetReady(false);
    BattleMgr::Instance().SetIsFirstChange(false);
    MessageLog coins({SendType::ShowFlyCoin});
    StartVisit();
    Arrive();
    EXPECT_FALSE(Shown("Root/BG/Bottom/btnFree"));
    ASSERT_TRUE(Shown("Root/BG/Bottom/btnAD"));
    ASSERT_TRUE(Shown("Root/BG/Bottom/btnNo"));

    Tap(Window(), "Root/BG/Bottom/btnAD");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Please wait, AD not ready");
    EXPECT_EQ(visit_.Count(SendType::EnterBoatFinish), 0);

    double income = WorldMgr::Instance().SecondIncome();
    ASSERT_GT(income, 0);
    double gold = Gold();
    EXPECT_EQ(TextOf("Root/BG/Bottom/btnNo/txtSellGain"), ToolMgr::ACNum(income * 10, false, 3));
    Tap(Window(), "Root/BG/Bottom/btnNo");
    ExpectVisitOver();
    EXPECT_DOUBLE_EQ(Gold(), gold + income * 10);
    ASSERT_EQ(coins.Count(SendType::ShowFlyCoin), 1);
    EXPECT_EQ(coins.Last(SendType::ShowFlyCoin).Enum<CurrencyType>(0), CurrencyType::Gold);
    EXPECT_EQ(coins.Last(SendType::ShowFlyCoin).Int(2), ChangePlaneWindow::SELL_COINS);
    EXPECT_EQ(visit_.Count(SendType::CameraToDefault), 1);
    EXPECT_TRUE(World().landInfo.GetLineInfo(0)->numList()[0] < WorldInfo::NORMAL_INDEX)
        << "a sale changes no plane";
}

// Every other way the visit ends brings the top bar and the deck window back, ends the offer
// once and frees the camera: a tap beside the window, its group closed, the world changed while
// the window is open, and the world changed while the boat still sails in.
TEST_F(PlaneWindowsTest, EveryOtherWayOutEndsTheVisitOnce) {
    struct Way {
        const char* name;
        bool arrive;
        std::function<void()> end;
    };
    const Way ways[] = {
        {"tap beside the window", true,
         [this] {
             TapAt(GetEngine(), engine::Vec2(8, static_cast<float>(engine::Screen::Height()) - 8));
         }},
        {"group closed", true, [] { WindowMgr::Instance().CloseGroupWindow(2); }},
        {"world changed", true, [] { Send::SendMsg(SendType::ChangeWorld, Args::Of(2)); }},
        {"world changed as the boat sails in", false,
         [] { Send::SendMsg(SendType::ChangeWorld, Args::Of(2)); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Send::SendMsg(SendType::ChangeWorld, Args::Of(1));
        Settle();
        BuyFirstLines();
        visit_.Clear();
        StartVisit();
        if (way.arrive)
            Arrive();
        else
            Settle(1.0f);
        way.end();
        Settle(1.0f);
        ExpectVisitOver();
        EXPECT_EQ(CameraMgr::Instance().followTarget, nullptr);
    }
}

// The rank table: the rank's name and its income increase.
TEST_F(PlaneWindowsTest, TheRankGivesTheNameAndTheIncrease) {
    struct Rank {
        int rank;
        const char* text;
        const char* plus;
        const char* after;
    };
    for (const Rank& r : {Rank{1, "Normal", "+5%", "147"}, Rank{2, "Rare", "+10%", "154"},
                          Rank{3, "Legendary", "+25%", "175"}, Rank{4, "Epic", "+50%", "210"}}) {
        SCOPED_TRACE(r.text);
        Window().SetChangePlane(r.rank, 15);
        Settle();
        EXPECT_EQ(TextOf("Root/BG/rank/txtAfterRank"), r.text);
        EXPECT_EQ(TextOf("Root/BG/rank/txtPlus"), r.plus);
        EXPECT_EQ(TextOf("Root/BG/gains/after/txtAfterGain"), r.after);
        Window().CloseWindow();
        Settle();
    }
    EXPECT_EQ(ChangePlaneWindow::RankIncrease(0), 0.0);
    EXPECT_EQ(ChangePlaneWindow::RankText(5), "");
}

// A strip bought on the deck is announced with its plane; OK closes the window.
TEST_F(PlaneWindowsTest, ABoughtStripShowsItsPlane) {
    SetGold(1e6);
    LandStripInfo* strip = World().landInfo.GetLineInfo(1);
    ASSERT_EQ(strip->State(), UnlockState::WaitUnlock);
    ASSERT_TRUE(TapDeck(WorldViewMgr::Instance().GetLandByIndex(1)->GetBtnPoint()));
    EXPECT_TRUE(strip->IsUnlocked());
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("NewPlaneWindow"));
    NewPlaneWindow& window = NewPlaneWindow::Instance();
    EXPECT_EQ(window.LineIndex(), strip->lineIndex - 1);
    engine::Node* models = window.Stage()->GetNode().Find("Models/plane_plane/spin/plane/model");
    ASSERT_NE(models, nullptr);
    EXPECT_TRUE(models->Child(strip->lineIndex - 1)->ActiveSelf());
    EXPECT_TRUE(window.Stage()->StageCamera()->Enabled());
    ClearSounds();
    TapOn(window.GetBtnPoint());
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewPlaneWindow"));
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_FALSE(window.Stage()->StageCamera()->Enabled());
}
