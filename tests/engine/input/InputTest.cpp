/*
 * Feeds raw touch, mouse and wheel events and reads back the state a game polls. Events wait until
 * BeginFrame turns them into the state of the new frame, so the tests feed first, begin a frame
 * and then look. The state is static and shared by the whole process.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {

class InputTest : public ::testing::Test {
  protected:
    // Reset on both sides of a test, so a finger left down in one is not still down in the next.
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
    // The pointer as the game polls it: down, held, up.
    static std::string Pointer() {
        // Three flags in one text let a single comparison check them together: "DH-" is the frame
        // of the press, "-H-" holding, "--U" the release.
        return std::string(Input::GetMouseButtonDown() ? "D" : "-") +
               (Input::GetMouseButton() ? "H" : "-") + (Input::GetMouseButtonUp() ? "U" : "-");
    }
};

}  // namespace

TEST_F(InputTest, ATouchGoesThroughItsPhasesFrameByFrame) {
    Input::FeedTouchDown(7, Vec2(10, 20));
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Pointer(), "DH-");

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Pointer(), "-H-");

    Input::FeedTouchMove(7, Vec2(15, 20));
    Input::FeedTouchMove(7, Vec2(18, 24));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Both moves fall into one frame and add up: from (10, 20) to (18, 24).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(8, 4));
    EXPECT_EQ(Input::MousePosition(), Vec2(18, 24));

    Input::FeedTouchUp(7, Vec2(18, 24));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Pointer(), "--U");
    // An ended touch is still listed during the frame it ends in and is gone with the next.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Pointer(), "---");
}

// A tap faster than a frame is still seen as a press, then as a release the frame after.
TEST_F(InputTest, AQuickTapIsNotLost) {
    // The second round needs no Reset, since the third frame of the first leaves the pointer idle.
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "touch");
        if (mouse) {
            Input::FeedMouseDown(Vec2(5, 5));
            Input::FeedMouseUp(Vec2(5, 5));
        } else {
            Input::FeedTouchDown(1, Vec2(5, 5));
            Input::FeedTouchUp(1, Vec2(5, 5));
        }
        Input::BeginFrame();
        EXPECT_EQ(Pointer(), "DH-");
        Input::BeginFrame();
        EXPECT_EQ(Pointer(), "--U");
        Input::BeginFrame();
        EXPECT_EQ(Pointer(), "---");
    }
}

TEST_F(InputTest, TheFirstFingerIsThePointerAndTheMouseIsNoTouch) {
    Input::FeedTouchDown(1, Vec2(1, 1));
    Input::BeginFrame();
    Input::FeedTouchDown(2, Vec2(50, 50));
    Input::FeedTouchMove(2, Vec2(60, 60));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::MousePosition(), Vec2(1, 1));  // still the first finger
    // Lifting the second finger does not release the pointer.
    Input::FeedTouchUp(2, Vec2(60, 60));
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), "-H-");

    // The first finger is still down here and would otherwise remain the pointer.
    Input::Reset();
    Input::FeedMouseDown(Vec2(3, 4));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Pointer(), "DH-");
    EXPECT_EQ(Input::MousePosition(), Vec2(3, 4));
}

TEST_F(InputTest, ACanceledTouchEndsThePressWithoutBeingATap) {
    Input::FeedTouchDown(3, Vec2(9, 9));
    Input::BeginFrame();
    // The last argument marks the release as a cancellation.
    Input::FeedTouchUp(3, Vec2(9, 9), true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The pointer still reports its release, so only PointerCanceled tells this apart from a tap.
    EXPECT_EQ(Pointer(), "--U");
    EXPECT_TRUE(Input::PointerCanceled());
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerCanceled());
}

TEST_F(InputTest, TheWheelCountsForOneFrame) {
    Input::FeedScroll(1);
    Input::FeedScroll(0.5f);
    Input::BeginFrame();
    // Both amounts are exact in binary, so their sum can be compared for equality.
    EXPECT_EQ(Input::ScrollDelta(), 1.5f);
    Input::BeginFrame();
    EXPECT_EQ(Input::ScrollDelta(), 0.0f);
}
