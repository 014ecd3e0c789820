#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace {

class WindowTapTest : public WindowFixture {};

}  // namespace

// Both windows close on a tap outside their 300 x 200 panel in the middle of the screen; the
// screen is 750 units (pixels) wide.
TEST_F(WindowTapTest, ATapOnTheEmptyAreaClosesThatWindowAndNoOther) {
    Windows().OpenWindow<TapWindow>();
    Windows().OpenWindow<OtherTapWindow>();
    engine::Node& tap = TapWindow::Instance().GetNode();
    ASSERT_GT(tap.ChildCount(), 0);
    EXPECT_EQ(tap.Child(0)->Name(), "EmptyClose");
    EXPECT_EQ(tap.Child(0)->Layer(), tap.Layer());

    const engine::Vec2 corner(20, 20);
    Tap(corner);
    EXPECT_EQ(Windows().OpenList(), std::vector<std::string>{"TapWindow"});
    // The panel is content: a tap there closes nothing.
    engine::Vec2 middle(375, engine::Screen::Height() / 2.0f);
    Tap(middle);
    EXPECT_EQ(Windows().OpenList(), std::vector<std::string>{"TapWindow"});
    Tap(corner);
    EXPECT_TRUE(Windows().OpenList().empty());
    EXPECT_FALSE(tap.ActiveSelf());
}
