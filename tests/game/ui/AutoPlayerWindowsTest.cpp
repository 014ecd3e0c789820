// The scripted player over the whole game: the new plane's window that a strip unlock opens over
// the deck is closed, through its OK button or, where the button is gone, as the window manager
// would with one warning; then the player buys on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "HudFixture.h"
#include "boot/AutoPlayer.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "ui/NewPlaneWindow.h"
#include "ui/WindowMgr.h"

namespace {

struct CloseCase {
    const char* name;
    bool buttonShown;
    bool warned;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class AutoPlayerWindowsTest : public HudFixture, public ::testing::WithParamInterface<CloseCase> {
  protected:
    WorldInfo& World() { return *WorldMgr::Instance().GetCurInfo(); }
};

}  // namespace

TEST_P(AutoPlayerWindowsTest, ClosesTheNewPlaneWindowAndBuysOn) {
    const CloseCase& c = GetParam();
    engine::Node* ok = NewPlaneWindow::Instance().GetBtnPoint();
    ASSERT_NE(ok, nullptr);
    ok->SetActive(c.buttonShown);
    engine::LogCapture log;
    AutoPlayer& player = AutoPlayer::StartPlaying();
    bool opened = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            opened |= WindowMgr::Instance().IsOpen("NewPlaneWindow");
            return World().landInfo.CheckUnlock(0);
        },
        30));
    ASSERT_TRUE(RunUntil(
        [&] {
            opened |= WindowMgr::Instance().IsOpen("NewPlaneWindow");
            return opened && !WindowMgr::Instance().IsOpen("NewPlaneWindow");
        },
        10))
        << "the unlock opened the window, and it was closed";
    EXPECT_GE(player.ClosedWindows(), 1);
    // Behind the window the deck is played on: the first flyway is the next free line.
    ASSERT_TRUE(RunUntil([&] { return World().runwayInfo.CheckUnlock(0); }, 30));
    EXPECT_EQ(player.MissedOffers(), 0);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                           "AutoPlayer: NewPlaneWindow was closed without its button"),
              c.warned);
}

INSTANTIATE_TEST_SUITE_P(Closing, AutoPlayerWindowsTest,
                         ::testing::Values(CloseCase{"ByItsButton", true, false},
                                           CloseCase{"WithoutAButton", false, true}),
                         [](const ::testing::TestParamInfo<CloseCase>& param) {
                             return std::string(param.param.name);
                         });
