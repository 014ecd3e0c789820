// The message bar, its refusal texts, and the palette of the purchase buttons.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "ui/ColorMgr.h"
#include "ui/LanguageMgr.h"
#include "ui/MsgTipWindow.h"

namespace {

class MessageTest : public PlayerFixture {
  protected:
    MsgTipWindow& Bar() { return MsgTipWindow::Instance(); }
    bool Shown() { return WindowMgr::Instance().IsOpen("MsgTipWindow"); }
    std::string Text() {
        return NodeOf(Bar(), "imgBG/txtTitle")->GetComponent<engine::ui::Text>()->GetText();
    }
    // The fold is the vertical scale of the background: 0 is folded away, 1 is fully open.
    float Height() { return NodeOf(Bar(), "imgBG")->LocalScale().y; }
};

}  // namespace

// Two refusals half a second apart: the bar shows the second for a second after it, unfolds
// and folds in a tenth of a second.
TEST_F(MessageTest, ASecondMessageReplacesTheFirstAndStartsTheSecondAgain) {
    // Taken before the bar opens, so that the last check can show the count is the same once the
    // bar has gone.
    int openBefore = WindowMgr::Instance().GetOpenCountWithoutTip();
    Bar().SetTip(DescType::NotEnoughMoney);
    EXPECT_TRUE(Shown());
    // No frame has run since SetTip, so the bar is open but still flat.
    EXPECT_EQ(Height(), 0.0f);
    Settle(0.15f);
    EXPECT_FLOAT_EQ(Height(), 1.0f);
    EXPECT_EQ(Text(), "Not Enough Money");
    Settle(0.5f);
    Bar().SetTip(DescType::NoAD);
    EXPECT_EQ(Text(), "Please wait, AD not ready");
    // This is 1.55 seconds after the first message, so the bar would already be gone if the second
    // had not restarted the time.
    Settle(0.9f);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Bar().IsFolding());
    // Now 1.15 seconds after the second message, past its second and the tenth for folding.
    Settle(0.25f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(WindowMgr::Instance().GetOpenCountWithoutTip(), openBefore);
}

// A message during the fold unfolds the bar again and keeps it for its second.
TEST_F(MessageTest, AMessageDuringTheFoldIsShownItsWholeSecond) {
    Bar().SetTip("Not Enough Money");
    // Three frames past the second is about halfway through the fold, which lasts six.
    RunFrames(60 + 3);  // the second has passed: folding
    ASSERT_TRUE(Bar().IsFolding());
    Bar().SetTip("Waiting to refresh!");
    EXPECT_FALSE(Bar().IsFolding());
    Settle(0.2f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Height(), 1.0f);
    EXPECT_EQ(Text(), "Waiting to refresh!");
    // 0.9 seconds after the second message the bar must still be up; the 0.4 that follow take it
    // past the fold.
    Settle(0.7f);
    EXPECT_TRUE(Shown());
    Settle(0.4f);
    EXPECT_FALSE(Shown());
}

// The bar is not given its message again after the second switch, so a text already on show has to
// change with the language.
TEST_F(MessageTest, TheRefusalsFollowTheLanguage) {
    LanguageMgr::Instance().SwitchLanguage(22);
    Bar().SetTip(DescType::NotEnoughDiamond);
    EXPECT_EQ(Text(), RefLanguage::cacheMap.Find("Not Enough Diamond")->JA);
    LanguageMgr::Instance().SwitchLanguage(30);
    EXPECT_EQ(Text(), RefLanguage::cacheMap.Find("Not Enough Diamond")->RU);
}

TEST(ColorText, ColoursFromTheirTextAndBack) {
    engine::LogCapture log;
    engine::Vec4 gold = ToolMgr::HexToColor("#FFBF2AFF");
    EXPECT_FLOAT_EQ(gold.x, 1.0f);
    // The pairs BF and 2A are 191 and 42, each divided by 255.
    EXPECT_NEAR(gold.y, 191 / 255.0f, 1e-6);
    EXPECT_NEAR(gold.z, 42 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(gold.w, 1.0f);
    // Six digits without an alpha pair give an opaque colour.
    EXPECT_FLOAT_EQ(ToolMgr::HexToColor("#3FB950").w, 1.0f);
    EXPECT_EQ(ToolMgr::ColorToHex(gold), "#FFBF2AFF");
    // The round trip compares text, so each palette constant has to be written just as ColorToHex
    // writes it, alpha included.
    for (const char* palette :
         {ColorMgr::IMG_ENABLE, ColorMgr::SHA_ENABLE, ColorMgr::IMG_DISABLE, ColorMgr::SHA_DISABLE,
          ColorMgr::L_ENABLE, ColorMgr::L_DISABLE, ColorMgr::HALF_ENABLE, ColorMgr::HALF_DISABLE})
        EXPECT_EQ(ToolMgr::ColorToHex(ToolMgr::HexToColor(palette)), palette);
    EXPECT_TRUE(log.Entries().empty());

    for (const char* bad : {"FFBF2AFF", "#GG0000", "#FFF", ""}) {
        // Cleared for each text, so that exactly one error is counted for each; the ASSERT on the
        // count guards the reads of entry 0.
        log.Clear();
        EXPECT_EQ(ToolMgr::HexToColor(bad), engine::Vec4(0.0f)) << bad;
        ASSERT_EQ(log.Entries().size(), 1u) << bad;
        EXPECT_EQ(log.Entries()[0].message, std::string("Hex ") + bad + " To Color Failed!");
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    }
}
