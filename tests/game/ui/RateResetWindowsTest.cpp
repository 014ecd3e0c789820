// The rating prompt and the offer to start over, opened where the game opens them and answered
// by taps.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"
#include "engine/services/Notifications.h"
#include "shell/LocalSave.h"
#include "support/TapHelper.h"
#include "ui/RateWindow.h"
#include "ui/ResetGameWindow.h"
#include "ui/WindowMgr.h"

namespace {

class RateResetWindowsTest : public HudFixture {
  protected:
    static bool IsOpen(const char* name) { return WindowMgr::Instance().IsOpen(name); }
};

// The first strip's fifth level opens the prompt; yes asks the store once, no never; either
// answers with the click and closes the window.
TEST_F(RateResetWindowsTest, TheRatingPromptAsksTheStoreOnlyOnYes) {
    struct Case {
        const char* button;
        int ratings;
    };
    const Case cases[] = {{"Root/BG/btnNo", 0}, {"Root/BG/btnYes", 1}};
    CurrencyMgr::Instance().SetGold(1e9);
    LandStripInfo& strip = UnlockStrip(0);
    Settle();
    for (const Case& c : cases) {
        while (strip.Level() < 4)
            strip.Upgrade();
        int before = engine::LocalRating().Ratings();
        ASSERT_FALSE(IsOpen("RateWindow"));
        strip.Upgrade();
        Settle();
        ASSERT_TRUE(IsOpen("RateWindow")) << c.button;
        ClearSounds();
        Tap(RateWindow::Instance(), c.button);
        EXPECT_FALSE(IsOpen("RateWindow")) << c.button;
        EXPECT_EQ(engine::LocalRating().Ratings() - before, c.ratings) << c.button;
        EXPECT_EQ(Plays("click"), 1) << c.button;
        // The next world of the same kind asks again: here the strip starts over.
        strip.SetLevel(1);
    }
}

// The top of the last strip in world 45 offers the reset; a tap beside the window declines it,
// its button darkens the screen and the game starts over on world 1.
TEST_F(RateResetWindowsTest, TheStartOverButtonResetsTheGameBehindTheDarkening) {
    LocalSave::SetInt("MAX_UNLOCK_WORLD_ID", 45);
    LocalSave::SetInt("CUR_WORLD_ID_KEY", 45);
    RestartGame();
    ASSERT_EQ(WorldMgr::Instance().CurWorldID(), 45);
    CurrencyMgr::Instance().SetGold(1e300);
    LandStripInfo& strip = *WorldMgr::Instance().GetCurInfo()->landInfo.InfoList()[4];
    strip.SetState(UnlockState::Unlock);
    strip.SetLevel(24);
    strip.Upgrade();
    Settle();
    ASSERT_TRUE(IsOpen("ResetGameWindow"));
    TapAt(GetEngine(), engine::Vec2(20, 20));
    Settle(3.0f);
    EXPECT_FALSE(IsOpen("ResetGameWindow"));
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 45);

    WindowMgr::Instance().OpenWindow("ResetGameWindow");
    Settle();
    Tap(ResetGameWindow::Instance(), "Root/BG/btnOK");
    EXPECT_FALSE(IsOpen("ResetGameWindow"));
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 45) << "the reset waits for the dark";
    Settle(3.0f);
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 1);
    EXPECT_EQ(WorldMgr::Instance().WorldDic().size(), 3u);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
}

}  // namespace
