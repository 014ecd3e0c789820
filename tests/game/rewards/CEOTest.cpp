// The CEO cards: hiring with diamonds, levelling, the bonus sums the economy reads, the skill
// texts of the cards and the world reset.
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "engine/ui/Text.h"
#include "rewards/CEOMgr.h"
#include "ui/CEOView.h"
#include "ui/CEOWindow.h"
#include "ui/WindowMgr.h"

namespace {

constexpr CEOSkillType kKinds[] = {CEOSkillType::AwayTime,      CEOSkillType::AwayProfit,
                                   CEOSkillType::UpgradePrice1, CEOSkillType::UpgradePrice2,
                                   CEOSkillType::Profits,       CEOSkillType::FactorTime,
                                   CEOSkillType::FloorTime};

class CEOTest : public RewardFixture {
  protected:
    CEOTest() { EconomyRandom::Seed(7); }
    CEOMgr& CEO() { return CEOMgr::Instance(); }
    CEOInfo& Card(size_t index) { return *CEO().InfoList().at(index); }
    double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
    CEOWindow& Window() { return CEOWindow::Instance(); }
    std::string HireCostText() {
        engine::Node* node = NodeOf(Window(), "Root/BG/hire/btnHire/txtCount");
        auto* text = node ? node->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
};

}  // namespace

// The first hire is free and always the first card; the price then shows 20, the second hire
// costs 20 and the third 40. Without the diamonds a hire changes nothing.
TEST_F(CEOTest, HiresCostTwentyMoreEachAndTheFirstIsTheFirstCard) {
    WindowMgr::Instance().OpenWindow<CEOWindow>();
    Settle();
    EXPECT_EQ(HireCostText(), "Free");
    CurrencyMgr::Instance().SetDiamond(60);
    Tap(Window(), "Root/BG/hire/btnHire");
    EXPECT_EQ(Card(0).Lv, 1);
    EXPECT_EQ(Diamonds(), 60);
    EXPECT_EQ(HireCostText(), "20");
    Tap(Window(), "Root/BG/hire/btnHire");
    EXPECT_EQ(Diamonds(), 40);
    Tap(Window(), "Root/BG/hire/btnHire");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(CEO().HireCount(), 3);
    int hired = 0;
    for (const auto& card : CEO().InfoList())
        hired += card->Lv == 1;
    EXPECT_EQ(hired, 3);
    Tap(Window(), "Root/BG/hire/btnHire");
    EXPECT_EQ(CEO().HireCount(), 3) << "60 diamonds are not there";
    EXPECT_EQ(Plays("click"), 1);
}

// A level-up changes the sum of the kind its skill names by Add and no other sum; its price is
// Cost + 2 Lv - 2, and a card at level 5 has no upgrade button.
TEST_F(CEOTest, ALevelUpChangesExactlyTheBonusItsSkillNames) {
    CurrencyMgr::Instance().SetDiamond(1000);
    for (size_t index = 0; index < CEO().InfoList().size(); ++index) {
        CEOInfo& card = Card(index);
        card.Upgrade(true);
        std::map<CEOSkillType, float> before;
        for (CEOSkillType kind : kKinds)
            before[kind] = CEO().GetTypeAddition(kind);
        std::map<CEOSkillType, float> expected = before;
        for (const RefCEOSkill* skill : card.skillList)
            expected[skill->CEOSkillType] += skill->Add;
        EXPECT_EQ(card.GetCost(), card.refCEO.Cost);
        double diamonds = Diamonds();
        card.Upgrade(false);
        EXPECT_EQ(Diamonds(), diamonds - card.refCEO.Cost);
        for (CEOSkillType kind : kKinds)
            EXPECT_FLOAT_EQ(CEO().GetTypeAddition(kind), expected[kind])
                << card.GetName() << ", " << engine::EnumName(kind);
    }
    CEOInfo& first = Card(0);
    first.Upgrade(false);
    first.Upgrade(false);
    EXPECT_EQ(first.GetCost(), first.refCEO.Cost + 6);
    first.Upgrade(false);
    EXPECT_EQ(first.Lv, 5);
    double diamonds = Diamonds();
    first.Upgrade(false);
    EXPECT_EQ(first.Lv, 5);
    EXPECT_EQ(Diamonds(), diamonds);
    WindowMgr::Instance().OpenWindow<CEOWindow>();
    Settle();
    EXPECT_FALSE(Window().ViewList().front()->btnUpgrade->GetNode().ActiveSelf());
    EXPECT_TRUE(Window().ViewList()[1]->btnUpgrade->GetNode().ActiveSelf());
}

// The Profits sum raises the income of every line, and an upgrade-price sum lowers the upgrade
// cost, each of its own strips only.
TEST_F(CEOTest, TheEconomyReadsTheSums) {
    EarnIncome();
    LineInfo* strip = WorldMgr::Instance().GetCurInfo()->landInfo.GetLineInfo(0);
    double income = WorldMgr::Instance().SecondIncome();
    double gain = strip->GetGain(), cost = strip->GetUpgradeCost();
    Card(0).Upgrade(true);
    EXPECT_NEAR(strip->GetGain(), gain * 1.05, gain * 1e-6);
    EXPECT_NEAR(WorldMgr::Instance().SecondIncome(), income * 1.05, income * 1e-6);
    EXPECT_EQ(strip->GetUpgradeCost(), cost);
    Card(1).Upgrade(true);
    float price = CEO().GetTypeAddition(CEOSkillType::UpgradePrice1);
    ASSERT_LT(price, 0);
    EXPECT_NEAR(strip->GetUpgradeCost(), cost * (1 + price), cost * 1e-6);
}

// A card not hired shows its level-1 value; percents for the fractions, minutes for the offline
// time, a minus sign of its own for a cheaper price.
TEST_F(CEOTest, TheSkillLinesShowTheValueOfTheCard) {
    struct Case {
        CEOSkillType kind;
        float add;
        int level;
        const char* shown;
    };
    const Case cases[] = {
        {CEOSkillType::Profits, 0.05f, 0, "+5"},        {CEOSkillType::Profits, 0.05f, 3, "+15"},
        {CEOSkillType::UpgradePrice1, -0.03f, 2, "-6"}, {CEOSkillType::AwayTime, 6, 0, "+6"},
        {CEOSkillType::AwayTime, 6, 5, "+30"},          {CEOSkillType::AwayProfit, 0.1f, 1, "+10"},
    };
    const RefCEO& row = CEO().InfoList().front()->refCEO;
    for (const Case& c : cases) {
        CEOInfo card(row);
        card.Lv = c.level;
        RefCEOSkill skill;
        skill.CEOSkillType = c.kind;
        skill.Add = c.add;
        EXPECT_EQ(CEOView::SkillValue(card, skill), c.shown) << engine::EnumName(c.kind);
    }
    EXPECT_FLOAT_EQ(CEO().GetTypeAddition(CEOSkillType::Profits), 0.0f) << "nothing hired";
}

// After a world reset every card is covered again, the hire section is back, the next hire is
// free and the sums are 0; a restart keeps it so.
TEST_F(CEOTest, TheWorldResetTakesEveryCardBack) {
    CurrencyMgr::Instance().SetDiamond(100);
    CEO().RandomHire(false);
    CEO().RandomHire(false);
    CEO().Reset();
    ClosedFor(1);
    EXPECT_EQ(CEO().HireCount(), 0);
    EXPECT_TRUE(CEO().HasCEOLock());
    for (CEOSkillType kind : kKinds)
        EXPECT_EQ(CEO().GetTypeAddition(kind), 0.0f);
    WindowMgr::Instance().OpenWindow<CEOWindow>();
    Settle();
    EXPECT_EQ(HireCostText(), "Free");
    EXPECT_TRUE(NodeOf(Window(), "Root/BG/hire")->ActiveSelf());
    for (const auto& view : Window().ViewList())
        EXPECT_TRUE(view->imgLock->ActiveSelf());
}
