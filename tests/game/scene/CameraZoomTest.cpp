#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "shell/Send.h"
#include "ui/WindowMgr.h"

using engine::Input;
using engine::Vec2;

namespace {

class CameraZoomTest : public CameraFixture {
  protected:
    // Both deck cameras share one size.
    float Size() {
        EXPECT_EQ(rig_.overlay->orthographicSize, rig_.deck->orthographicSize);
        return rig_.deck->orthographicSize;
    }
};

}  // namespace

// Fingers further apart than where the pinch began zoom in, closer zoom out: one step for every
// frame the pinch lasts, held still or moving, never past the limits.
TEST_F(CameraZoomTest, APinchStepsOnceAFrameBetweenThirtyAndEighty) {
    struct Case {
        float spread;  // pixels the second finger moves away (negative: closer)
        int frames;
        float size;
    };
    const Case cases[] = {{100, 1, 50},  {100, 2, 40},  {100, 8, 30},
                          {-100, 1, 70}, {-100, 6, 80}, {0, 3, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spread << " for " << c.frames << " frames");
        rig_.deck->orthographicSize = rig_.overlay->orthographicSize = 60;
        const Vec2 first(200, 800), second(450, 800);
        Input::FeedTouchDown(1, first);
        Input::FeedTouchDown(2, second);
        RunFrames(1);  // the pair the pinch compares with
        EXPECT_EQ(Size(), 60);
        Input::FeedTouchMove(2, second + Vec2(c.spread, 0));
        RunFrames(c.frames);
        Input::FeedTouchUp(1, first);
        Input::FeedTouchUp(2, second + Vec2(c.spread, 0));
        Settle();
        EXPECT_EQ(Size(), c.size);
    }
}

// The wheel away from the player zooms in by the pinch's step; a step taken while the last one
// is still under way adds to where that one is going.
TEST_F(CameraZoomTest, TheWheelZoomsByTheSameStep) {
    Input::FeedScroll(1);
    RunFrames(1);
    Settle();
    EXPECT_EQ(Size(), 50);
    Input::FeedScroll(-1);
    RunFrames(1);
    Input::FeedScroll(-1);
    RunFrames(1);
    Settle();
    EXPECT_EQ(Size(), 70);

    WindowMgr::Instance().OpenWindow("PlainWindow");  // a third window holds the deck still
    Input::FeedScroll(-1);
    RunFrames(1);
    Settle();
    EXPECT_EQ(Size(), 70);
}

TEST_F(CameraZoomTest, KillCameraMoveStopsTheZoomWhereItIs) {
    Input::FeedScroll(1);
    RunFrames(3);
    Send::SendMsg(SendType::KillCameraMove);
    const float stopped = Size();
    Settle();
    EXPECT_EQ(Size(), stopped);
    EXPECT_GT(stopped, 50);
    EXPECT_LT(stopped, 60);
}

// The shape of the screen, set once at start, picks the battle size, the map's field of view and
// the scales of the windows and the flying rewards.
TEST_F(CameraZoomTest, TheScreenShapeSetsTheBattleSizeAndTheScales) {
    struct Case {
        int width, height;
        float battleSize, mapFOV, windowScale, flyScale;
    };
    const Case cases[] = {
        {750, 1000, 260, 60, 0.8f, 0.5f}, {740, 1000, 260, 60, 0.8f, 0.5f},
        {739, 1000, 255, 60, 1, 1},       {560, 1000, 255, 60, 1, 1},
        {559, 1000, 275, 70, 1, 1},       {390, 845, 275, 70, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Screen::Set(c.width, c.height);
        CameraMgr& cameras = Cameras();
        cameras.InitFOVAndSize();
        EXPECT_EQ(cameras.battleSize, c.battleSize);
        EXPECT_EQ(cameras.mapFOV, c.mapFOV);
        EXPECT_EQ(cameras.windowScale, c.windowScale);
        EXPECT_EQ(cameras.flyScale, c.flyScale);
        EXPECT_EQ(rig_.map->fieldOfView, c.mapFOV);
        EXPECT_EQ(rig_.mapOverlay->fieldOfView, c.mapFOV);
        EXPECT_EQ(Size(), 60);

        Send::SendMsg(SendType::CameraToBattle);
        EXPECT_EQ(Size(), c.battleSize);
        Send::SendMsg(SendType::BackToMain);
    }
}
