// The item shop through its rows: time warps pay seconds of income, boosts start, and nothing is
// charged for what cannot be delivered.
#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "rewards/BoostMgr.h"
#include "rewards/ShopMgr.h"
#include "support/MessageLog.h"
#include "ui/DescMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/ShopWindow.h"
#include "ui/TopDataWindow.h"

namespace {

class ShopTest : public RewardFixture {
  protected:
    ShopWindow& Window() { return ShopWindow::Instance(); }
    // Opened as the player does, with the "+" beside the diamonds; the deck then stands still,
    // so that no departure pays meanwhile.
    void OpenShop() {
        Tap(TopDataWindow::Instance(), "TopData/Diamond/btnAdd");
        ASSERT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow"));
        engine::Time::SetTimeScale(0);
        Settle();
    }
    // The row of `item` (table order within its group).
    engine::Node* Row(int itemId) {
        ShopItemInfo* item = ShopMgr::Instance().GetItemInfo(itemId);
        for (const auto& group : Window().Groups())
            for (const auto& view : group->ViewList())
                if (view->itemInfo == item) return view->go;
        ADD_FAILURE() << "no row shows item " << itemId;
        return nullptr;
    }
    void Buy(int itemId) {
        engine::Node* row = Row(itemId);
        if (row) TapOn(row->Find("BG/btnBuy"));
    }
    std::string RowText(int itemId, const char* path) {
        engine::Node* row = Row(itemId);
        engine::Node* node = row ? row->Find(path) : nullptr;
        auto* text = node ? node->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : std::string("(no text)");
    }
    double Gold() { return CurrencyMgr::Instance().Gold(); }
    double Diamond() { return CurrencyMgr::Instance().Diamond(); }
};

}  // namespace

// A time warp pays exactly the income of its seconds, charges its price once, says so, and its
// coins fly from the row; the row showed that amount before.
TEST_F(ShopTest, ATimeWarpPaysTheSecondsOfIncomeItNames) {
    EarnIncome();
    WindowMgr::Instance().CloseWindow("NewPlaneWindow");
    CurrencyMgr::Instance().SetDiamond(100);
    OpenShop();
    const RefShop& row = ShopMgr::Instance().GetItemInfo(2)->refShop;
    ASSERT_EQ(row.ShopItemType, ShopItemType::TimeWarp);
    double reward = WorldMgr::Instance().SecondIncome() * row.Value;
    EXPECT_EQ(RowText(2, "BG/txtCount"), ToolMgr::ACNum(reward));
    EXPECT_EQ(RowText(2, "BG/btnBuy/txtCount"), std::to_string(row.Param));
    MessageLog messages({SendType::ShowFlyCoin, SendType::UnLockItemSuccess});
    double gold = Gold();
    Buy(2);
    EXPECT_DOUBLE_EQ(Gold(), gold + reward);
    EXPECT_DOUBLE_EQ(Diamond(), 100 - row.Param);
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Get " + ToolMgr::ACNum(reward) + " Cash!");
    EXPECT_EQ(messages.Count(SendType::ShowFlyCoin), 1);
    EXPECT_EQ(messages.Last(SendType::UnLockItemSuccess).Int(0), 2);
    EXPECT_EQ(Plays("upgrade"), 1);
}

// Every refused buy is answered and changes nothing: too few diamonds, a time warp before the
// world earns anything (it would pay 0), a row naming a boost the boost table lacks.
TEST_F(ShopTest, ARefusedBuyChargesNothing) {
    struct Case {
        const char* name;
        bool income;
        double diamonds;
        int itemId;
        int boostIndex;  // replaces the row's boost when above 0
        std::string tip;
        const char* error;
    };
    // In this order: the deck earns nothing until the second case.
    const Case cases[] = {
        {"no income", false, 500, 2, 0, ShopItemInfo::NO_INCOME_TIP, nullptr},
        {"too few diamonds", true, 10, 2, 0, DescMgr::Instance().Desc(DescType::NotEnoughDiamond),
         nullptr},
        {"no such boost", true, 500, 5, 99, "", "BoostInfo is null!"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        engine::Time::SetTimeScale(1);
        if (c.income) {
            EarnIncome();
            WindowMgr::Instance().CloseWindow("NewPlaneWindow");
        }
        CurrencyMgr::Instance().SetDiamond(c.diamonds);
        ShopItemInfo* item = ShopMgr::Instance().GetItemInfo(c.itemId);
        ASSERT_NE(item, nullptr);
        if (c.boostIndex > 0) item->refShop.Value = c.boostIndex;
        OpenShop();
        MessageLog messages({SendType::UnLockItemSuccess, SendType::ShowFlyCoin});
        std::string before = MsgTipWindow::Instance().TipText();
        double gold = Gold();
        ClearSounds();
        Buy(c.itemId);
        EXPECT_EQ(Plays("click"), 1) << c.name;
        EXPECT_DOUBLE_EQ(Diamond(), c.diamonds) << c.name;
        EXPECT_DOUBLE_EQ(Gold(), gold) << c.name;
        EXPECT_EQ(messages.Count(SendType::UnLockItemSuccess), 0) << c.name;
        EXPECT_EQ(messages.Count(SendType::ShowFlyCoin), 0) << c.name;
        EXPECT_EQ(MsgTipWindow::Instance().TipText(), c.tip.empty() ? before : c.tip) << c.name;
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.name;
        }
        WindowMgr::Instance().CloseWindow("ShopWindow");
    }
}

// A boost row shows its factor and price; bought, one pack of its boost runs at once and the
// message names it.
TEST_F(ShopTest, ABoostRowStartsItsBoost) {
    EarnIncome();
    WindowMgr::Instance().CloseWindow("NewPlaneWindow");
    CurrencyMgr::Instance().SetDiamond(100);
    OpenShop();
    const RefShop& row = ShopMgr::Instance().GetItemInfo(7)->refShop;
    ASSERT_EQ(row.ShopItemType, ShopItemType::Boost);
    BoostInfo* boost = BoostMgr::Instance().GetInfo(row.Value);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(RowText(7, "BG/bg/txtMul"), "x4");
    EXPECT_DOUBLE_EQ(BoostMgr::Instance().GetTotalMul(), 1);
    Buy(7);
    EXPECT_DOUBLE_EQ(Diamond(), 100 - row.Param);
    EXPECT_DOUBLE_EQ(BoostMgr::Instance().GetTotalMul(), 4);
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Get " + row.Desc + " Boost!");
    // The top bar's close button closes the shop.
    Tap(TopDataWindow::Instance(), "TopData/btnClose");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ShopWindow"));
}
