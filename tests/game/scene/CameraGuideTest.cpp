#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "engine/scene/Node.h"
#include "rewards/GuideMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "support/MessageLog.h"
#include "ui/TopDataWindow.h"

using engine::Node;
using engine::Vec3;

namespace {

// The tutorial at one step; nothing advances it but the test (GuideMgr only keeps the number).
class CameraGuideTest : public CameraFixture {
  protected:
    void AtStep(int step) {
        GuideMgr::Instance().SetIsGuide(true);
        GuideMgr::Instance().SetGuideNum(step);
        Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::NormalGuide));
    }
    MessageLog messages_{{SendType::NextGuide}};
};

class LookStepTest : public CameraGuideTest, public testing::WithParamInterface<int> {};

}  // namespace

// Steps 1 and 3: a second's pause, the look at the step's place, another second, the next step.
TEST_P(LookStepTest, TheCameraLooksAtTheStepsPlaceThenMovesTheGuideOn) {
    Node* place = MakeNode("WorkerArea", Vec3(13, 0, 10));
    Cameras().places.guidePoint = [place] { return place; };
    const Vec3 start = Cameras().targetPos;
    AtStep(GetParam());
    RunSeconds(0.9f);
    EXPECT_EQ(Cameras().targetPos, start);
    RunSeconds(0.2f);
    EXPECT_EQ(Cameras().targetPos, place->Position() + Cameras().offsetLook);
    RunSeconds(0.8f);
    EXPECT_EQ(messages_.Count(SendType::NextGuide), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(messages_.Count(SendType::NextGuide), 1);
    RunSeconds(2);
    EXPECT_EQ(messages_.Count(SendType::NextGuide), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, LookStepTest, testing::Values(1, 3));

// Step 8 follows the first plane zoomed in until it leaves; step 9 ends with the first touch and
// zooms back out.
TEST_F(CameraGuideTest, TheFirstPlaneIsFollowedThenTheFirstTouchEndsTheGuide) {
    Node* plane = MakeNode("plane", Vec3(-20, 0, -40));
    Cameras().places.firstPlane = [plane] { return plane; };
    AtStep(8);
    for (float z = -40; z < 40; z += 1) {
        plane->SetPosition(Vec3(-20, 0, z));
        RunFrames(1);
    }
    EXPECT_EQ(DeckPosition(), plane->Position() + Cameras().followOffset);
    EXPECT_EQ(rig_.deck->orthographicSize, 40);
    EXPECT_EQ(rig_.overlay->orthographicSize, 40);
    EXPECT_EQ(messages_.Count(SendType::NextGuide), 0);

    Send::SendMsg(SendType::StopFollow);  // the plane flies off
    const Vec3 left = DeckPosition();
    AtStep(9);
    RunSeconds(0.25f);
    EXPECT_EQ(rig_.deck->orthographicSize, 40);
    RunSeconds(0.4f);
    EXPECT_EQ(rig_.deck->orthographicSize, 60);
    EXPECT_EQ(rig_.overlay->orthographicSize, 60);
    EXPECT_EQ(Cameras().targetPos, left);
    EXPECT_EQ(DeckPosition(), left);

    // A touch while the screen darkens for a transition does not count.
    TopDataWindow::Instance().SetDarking(true);
    Press(Middle());
    Release(Middle());
    EXPECT_EQ(messages_.Count(SendType::NextGuide), 0);
    TopDataWindow::Instance().SetDarking(false);
    Press(Middle());
    EXPECT_EQ(messages_.Count(SendType::NextGuide), 1);
}

TEST_F(CameraGuideTest, WithoutAPlaneStepEightMovesOnAtOnce) {
    AtStep(8);
    EXPECT_EQ(messages_.Count(SendType::NextGuide), 1);
    EXPECT_FALSE(Cameras().canFollow);
}

// The guide flag is what counts: a SetGuide for the map's guide, or one that comes after the
// guide was ended by a world reset (its step number stays), leaves the camera alone.
TEST_F(CameraGuideTest, OnlyTheRunningDeckGuideMovesTheCamera) {
    Node* plane = MakeNode("plane", Vec3(-20, 0, -40));
    Cameras().places.firstPlane = [plane] { return plane; };
    GuideMgr::Instance().SetIsGuide(true);
    GuideMgr::Instance().SetGuideNum(8);
    Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::MapGuide));
    EXPECT_FALSE(Cameras().canFollow);

    GuideMgr::Instance().SetIsGuide(false);
    Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::NormalGuide));
    EXPECT_FALSE(Cameras().canFollow);
    GuideMgr::Instance().SetGuideNum(9);
    Press(Middle());
    RunSeconds(1);
    EXPECT_EQ(messages_.Count(SendType::NextGuide), 0);
}
