/*
 * Checks two windows that other game code drives through a single call, which both passes the data
 * and opens the window. The results are read from the manager's open list and, for the message
 * bar, from its text and the log.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/core/Log.h"
#include "ui/ChangePlaneWindow.h"
#include "ui/MsgTipWindow.h"

namespace {

class WindowStubsTest : public WindowFixture {};

}  // namespace

TEST_F(WindowStubsTest, AMessageOpensTheBarOnceAndReplacesTheText) {
    engine::LogCapture log;
    MsgTipWindow::Instance().SetTip("Not Enough Money");
    // The bar is already open, so this call must change the text without adding a second entry to
    // the list.
    MsgTipWindow::Instance().SetTip("Please wait, AD not ready");
    EXPECT_EQ(Windows().OpenList(), std::vector<std::string>{"MsgTipWindow"});
    EXPECT_EQ(Windows().GetOpenCountWithoutTip(), 0);
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Please wait, AD not ready");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Not Enough Money"));
}

// The plane-change window is in group 2; SlideWindow in group 0, PlainWindow in group 1.
TEST_F(WindowStubsTest, ThePlaneChangeWindowClosesGroupZeroAndOpens) {
    Windows().OpenWindow<SlideWindow>();
    Windows().OpenWindow<PlainWindow>();
    ChangePlaneWindow::Instance().SetChangePlane(2, 3);
    // SlideWindow leaves the list at once, even in the middle of its opening slide. PlainWindow
    // keeps its place, and the new window is added at the end.
    EXPECT_EQ(Windows().OpenList(), (std::vector<std::string>{"PlainWindow", "ChangePlaneWindow"}));
}
