#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CameraFixture.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "rewards/GuideMgr.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowMgr.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {

class CameraDragTest : public CameraFixture {
  protected:
    // Where the camera's target moves for a drag of `delta` pixels.
    Vec3 TargetShiftFor(Vec2 delta) {
        Vec3 before = Cameras().targetPos;
        Drag(kFrom, kFrom + delta);
        return Cameras().targetPos - before;
    }
    static constexpr Vec2 kFrom{300, 600};
};

}  // namespace

// The deck drags against the finger, turned by the deck camera's yaw of 60 degrees, and the
// camera eases to where it was sent.
TEST_F(CameraDragTest, TheDeckMovesAgainstTheFingerAndTheCameraEasesThere) {
    ASSERT_EQ(WindowMgr::Instance().GetOpenCountWithoutTip(), 2);  // the deck window, the top bar
    const Vec3 start = DeckPosition();
    ExpectNear(Cameras().startPos, start);

    const float width = static_cast<float>(engine::Screen::Width());
    // Half the screen to the right at size 60: 75 * 60 / 80 / 2 = 28.125 units, turned.
    Vec3 shift = TargetShiftFor(Vec2(width / 2, 0));
    ExpectNear(shift, Vec3(-28.125f * 0.5f, 0, -28.125f * std::sqrt(3.0f) / 2));
    Settle();
    ExpectNear(DeckPosition(), start + shift, 1e-2f);

    // A drag carries on from where the last one left the target.
    const float height = static_cast<float>(engine::Screen::Height());
    Vec3 up = TargetShiftFor(Vec2(0, height / 4));
    ExpectNear(up, Vec3(14.0625f * std::sqrt(3.0f) / 2, 0, -14.0625f * 0.5f));
}

TEST_F(CameraDragTest, AtSizeEightyADragGoesTwiceAsFarAsAtForty) {
    rig_.deck->orthographicSize = 40;
    Vec3 atForty = TargetShiftFor(Vec2(100, 50));
    rig_.deck->orthographicSize = 80;
    Vec3 atEighty = TargetShiftFor(Vec2(100, 50));
    ExpectNear(atEighty, atForty * 2.0f);
}

TEST_F(CameraDragTest, TheTargetStaysWithinTheLimitsHoweverFarTheFingerGoes) {
    struct Case {
        Vec2 step;
        float x, z;  // the corner it ends in
    };
    const Case cases[] = {
        {{400, 0}, CameraMgr::LIMIT_POS_LEFT, CameraMgr::LIMIT_POS_DOWN},
        {{-400, 0}, CameraMgr::LIMIT_POS_RIGHT, CameraMgr::LIMIT_POS_UP},
        {{0, 400}, CameraMgr::LIMIT_POS_RIGHT, CameraMgr::LIMIT_POS_DOWN},
        {{0, -400}, CameraMgr::LIMIT_POS_LEFT, CameraMgr::LIMIT_POS_UP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step.x << ", " << c.step.y);
        Vec2 finger = Middle();
        Press(finger);
        for (int frame = 0; frame < 40; ++frame) {
            finger += c.step;
            MoveTo(finger);
            const Vec3 target = Cameras().targetPos;
            ASSERT_GE(target.x, CameraMgr::LIMIT_POS_LEFT);
            ASSERT_LE(target.x, CameraMgr::LIMIT_POS_RIGHT);
            ASSERT_GE(target.z, CameraMgr::LIMIT_POS_DOWN);
            ASSERT_LE(target.z, CameraMgr::LIMIT_POS_UP);
        }
        Release(finger);
        EXPECT_EQ(Cameras().targetPos.x, c.x);
        EXPECT_EQ(Cameras().targetPos.z, c.z);
    }
}

namespace {

enum class Blocker { Darkening, Tutorial, SecondFinger, ThirdWindow, ZoomStep };

class IgnoredDragTest : public CameraDragTest, public testing::WithParamInterface<Blocker> {};

}  // namespace

// A drag by the first finger that would otherwise move the deck.
TEST_P(IgnoredDragTest, TheDeckDoesNotMove) {
    const bool secondFinger = GetParam() == Blocker::SecondFinger;
    switch (GetParam()) {
        case Blocker::Darkening:
            TopDataWindow::Instance().SetDarking(true);
            break;
        case Blocker::Tutorial:
            GuideMgr::Instance().SetIsGuide(true);
            break;
        case Blocker::ThirdWindow:
            WindowMgr::Instance().OpenWindow("PlainWindow");
            break;
        case Blocker::ZoomStep:  // its size tween runs for 0.25 s
            Input::FeedScroll(1);
            RunFrames(1);
            break;
        case Blocker::SecondFinger:
            break;
    }
    const Vec3 target = Cameras().targetPos;
    const Vec2 second(600, 300), move(150, 80);
    Input::FeedTouchDown(1, kFrom);
    if (secondFinger) Input::FeedTouchDown(2, second);
    RunFrames(1);
    // Both fingers move alike: their distance, and so the zoom, stays.
    Input::FeedTouchMove(1, kFrom + move);
    if (secondFinger) Input::FeedTouchMove(2, second + move);
    RunFrames(1);
    EXPECT_EQ(Cameras().targetPos, target);
}

std::string BlockerName(const testing::TestParamInfo<Blocker>& info) {
    switch (info.param) {
        case Blocker::Darkening:
            return "Darkening";
        case Blocker::Tutorial:
            return "Tutorial";
        case Blocker::SecondFinger:
            return "SecondFinger";
        case Blocker::ThirdWindow:
            return "ThirdWindow";
        case Blocker::ZoomStep:
            return "ZoomStep";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Blockers, IgnoredDragTest,
                         testing::Values(Blocker::Darkening, Blocker::Tutorial,
                                         Blocker::SecondFinger, Blocker::ThirdWindow,
                                         Blocker::ZoomStep),
                         BlockerName);
