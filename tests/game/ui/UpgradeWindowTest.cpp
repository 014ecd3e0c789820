// The research window through the player's taps: its two tabs, buying common research with gold,
// the grey button and the advertisement button of research the player cannot pay, and the
// finished mark.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/scene/Node.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "ui/MsgTipWindow.h"
#include "ui/UpgradeWindow.h"

namespace {

class UpgradeWindowTest : public PanelFixture {
  protected:
    UpgradeWindowTest() {
        WindowMgr::Instance().OpenWindow<UpgradeWindow>();
        Settle();
        ClearSounds();
    }
    UpgradeWindow& Window() { return UpgradeWindow::Instance(); }
    // The view of the row that shows research `index` (0-based) of the panel of `type`.
    UpgradeView& Row(UpgradeType type, int index) {
        UpgradePanelProxy* panel = Window().Panel(type);
        for (const auto& [node, shown] : panel->List()->ShownRows())
            if (shown == index) return *panel->Views().at(node);
        ADD_FAILURE() << "research " << index << " is not in sight";
        static UpgradeView none(nullptr);
        return none;
    }
    UpgradeInfo* Research(UpgradeType type, int index) {
        return UpgradeMgr::Instance().GetTypeList(type).at(static_cast<size_t>(index));
    }
    static std::string TextOf(engine::ui::Text* text) { return text ? text->GetText() : "-"; }
    static bool Shown(engine::Node* node) { return node && node->ActiveInHierarchy(); }
    static bool Shown(engine::ui::Button* button) {
        return button && button->GetNode().ActiveInHierarchy();
    }
};

}  // namespace

// It opens on the common research; the epic tab shows the epic research, a tap on the tab shown
// does nothing, and the window opens again on the tab chosen last.
TEST_F(UpgradeWindowTest, TheTabsChooseThePanelAndTheWindowRemembersIt) {
    EXPECT_EQ(Window().CurType(), UpgradeType::Common);
    EXPECT_TRUE(Shown(Window().GetNode().Find("Root/BG/Common")));
    EXPECT_FALSE(Shown(Window().GetNode().Find("Root/BG/Epic")));
    EXPECT_EQ(TextOf(Row(UpgradeType::Common, 0).txtName), "Better Fuel");
    EXPECT_EQ(TextOf(Row(UpgradeType::Common, 0).txtDesc), "Income of all landing strips +5.0%");
    EXPECT_EQ(TextOf(Row(UpgradeType::Common, 0).txtLv), "LV 0");
    EXPECT_EQ(TextOf(Row(UpgradeType::Common, 0).txtCost), "186");

    Tap(Window(), "Root/BG/btnCommon");
    EXPECT_EQ(Plays("click"), 0) << "the shown tab does nothing";
    Tap(Window(), "Root/BG/btnEpic");
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(Haptics(), 1);
    EXPECT_EQ(Window().CurType(), UpgradeType::Epic);
    EXPECT_FALSE(Shown(Window().GetNode().Find("Root/BG/Common")));
    EXPECT_EQ(TextOf(Row(UpgradeType::Epic, 0).txtName), "Golden Hangar");
    EXPECT_FALSE(Shown(Row(UpgradeType::Epic, 0).btnAD)) << "epic research has no advertisement";

    Tap(Window(), "Root/BG/btnClose");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("UpgradeWindow"));
    EXPECT_EQ(Window().Panel(UpgradeType::Epic)->Tab()->onClick.ListenerCount(), 0)
        << "the panels drop their tabs when the window closes";
    WindowMgr::Instance().OpenWindow<UpgradeWindow>();
    Settle();
    EXPECT_EQ(Window().CurType(), UpgradeType::Epic);
    EXPECT_TRUE(Shown(Window().GetNode().Find("Root/BG/Epic")));
}

// One common research bought with gold: the purchase sound, the price paid, and the row redrawn
// with its level and bonus.
TEST_F(UpgradeWindowTest, ACommonResearchIsBoughtFromItsRow) {
    SetGold(1000);
    Settle();
    UpgradeView& row = Row(UpgradeType::Common, 0);
    EXPECT_FALSE(Shown(row.grayGO));
    EXPECT_FALSE(Shown(row.btnAD)) << "no advertisement while the player can pay";
    double cost = Research(UpgradeType::Common, 0)->GetCost();
    EXPECT_NEAR(cost, 186, 1e-3);
    TapOn(&row.btnBuy->GetNode());
    EXPECT_EQ(Research(UpgradeType::Common, 0)->Lv(), 1);
    EXPECT_DOUBLE_EQ(Gold(), 1000 - cost);
    EXPECT_EQ(Plays("upgrade"), 1);
    EXPECT_EQ(Haptics(), 1);
    EXPECT_EQ(TextOf(row.txtLv), "LV 1");
    EXPECT_EQ(TextOf(row.txtProfit), "+5.0%");
    EXPECT_FLOAT_EQ(row.imgProgress->FillAmount(), 0.1f);
    EXPECT_GT(UpgradeMgr::Instance().GetProfit(ProfitType::ProductPrice), 0.0f);
}

// Research the player cannot pay: the grey button says so and buys nothing; the advertisement
// button offers a free level, and with no advertisement ready the player is told and nothing
// is granted.
TEST_F(UpgradeWindowTest, ResearchThePlayerCannotPayOffersAnAdvertisement) {
    engine::LocalAds().SetReady(false);
    UpgradeView& row = Row(UpgradeType::Common, 1);
    EXPECT_TRUE(Shown(row.grayGO));
    ASSERT_TRUE(Shown(row.btnAD));
    EXPECT_EQ(TextOf(row.txtAD), "level+1");
    TapOn(&row.btnBuy->GetNode());
    EXPECT_EQ(Research(UpgradeType::Common, 1)->Lv(), 0);
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Not Enough Money");
    EXPECT_EQ(Plays("upgrade"), 0);

    TapOn(&row.btnAD->GetNode());
    EXPECT_EQ(Plays("upgrade"), 1);
    EXPECT_EQ(Research(UpgradeType::Common, 1)->Lv(), 0);
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Please wait, AD not ready");

    // A gold change redraws the common panel at once.
    SetGold(1e6);
    EXPECT_FALSE(Shown(row.grayGO));
    EXPECT_FALSE(Shown(row.btnAD));
}

// A research at its last level shows the finished mark in place of the buy button, and no
// advertisement; epic research is bought with diamonds.
TEST_F(UpgradeWindowTest, AFinishedResearchShowsItsMarkAndEpicResearchCostsDiamonds) {
    Research(UpgradeType::Common, 2)->MaxAll();
    UpgradeView& done = Row(UpgradeType::Common, 2);
    EXPECT_TRUE(Shown(done.finishGO));
    EXPECT_FALSE(Shown(done.btnBuy));
    EXPECT_FALSE(Shown(done.btnAD));

    Tap(Window(), "Root/BG/btnEpic");
    CurrencyMgr::Instance().SetDiamond(12);
    UpgradeView& epic = Row(UpgradeType::Epic, 0);
    TapOn(&epic.btnBuy->GetNode());
    EXPECT_EQ(Research(UpgradeType::Epic, 0)->Lv(), 1);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 2);
    TapOn(&epic.btnBuy->GetNode());
    EXPECT_EQ(Research(UpgradeType::Epic, 0)->Lv(), 1);
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Not Enough Diamond");
}
