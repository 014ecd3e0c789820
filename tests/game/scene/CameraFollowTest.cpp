#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "shell/Send.h"
#include "support/MessageLog.h"
#include "ui/BattleWindow.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

class CameraFollowTest : public CameraFixture {};

enum class FollowEnd { LookAtBoatFalse, StopFollow, LookAtReplacePlane };

class FollowEndTest : public CameraFollowTest, public testing::WithParamInterface<FollowEnd> {};

}  // namespace

// While it follows, the camera keeps its offset from the moving object after everything has
// moved, and the frame step (easing, deck checks) rests. When it ends the camera does not jump.
TEST_P(FollowEndTest, TheCameraFollowsUntilToldAndEasesOnFromThere) {
    MessageLog messages({SendType::EnableNewBtn});
    Node* boat = MakeNode("Boat", Vec3(56, -10, -200));
    Send::SendMsg(SendType::LookAtBoat, Args::Of(true, boat));
    for (float z = -200; z < -60; z += 2) {
        boat->SetPosition(Vec3(56, -10, z));
        RunFrames(1);
        ASSERT_EQ(DeckPosition(), boat->Position() + Cameras().followOffset);
    }
    EXPECT_EQ(Cameras().targetPos, DeckPosition());
    EXPECT_EQ(messages.Count(SendType::EnableNewBtn), 0);

    const Vec3 last = DeckPosition();
    Node* plane = MakeNode("Plane", Vec3(-20, 0, 40));
    switch (GetParam()) {
        case FollowEnd::LookAtBoatFalse:
            Send::SendMsg(SendType::LookAtBoat, Args::Of(false));
            break;
        case FollowEnd::StopFollow:
            Send::SendMsg(SendType::StopFollow);
            break;
        case FollowEnd::LookAtReplacePlane:
            Send::SendMsg(SendType::LookAtReplacePlane, Args::Of(plane));
            break;
    }
    EXPECT_FALSE(Cameras().canFollow);
    boat->SetPosition(Vec3(56, -10, 0));
    RunFrames(1);
    const bool toPlane = GetParam() == FollowEnd::LookAtReplacePlane;
    if (!toPlane) {
        EXPECT_EQ(DeckPosition(), last);
    }
    EXPECT_LT(glm::distance(DeckPosition(), last), 5.0f);
    Settle();
    EXPECT_EQ(Cameras().targetPos, toPlane ? plane->Position() + Cameras().offsetLook : last);
    EXPECT_LT(glm::distance(DeckPosition(), Cameras().targetPos), 0.01f);
    EXPECT_GT(messages.Count(SendType::EnableNewBtn), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, FollowEndTest,
                         testing::Values(FollowEnd::LookAtBoatFalse, FollowEnd::StopFollow,
                                         FollowEnd::LookAtReplacePlane));

// Every half second on the deck: the new-line button hides in the default view and otherwise
// shows when there is something to buy; the plane-change tip, while the deck window lets the
// camera drive it, shows away from the default view.
TEST_F(CameraFollowTest, TheDeckChecksEveryHalfSecond) {
    MessageLog messages({SendType::EnableNewBtn, SendType::EnableNextTip});
    CurrencyMgr::Instance().SetGold(1e12);
    ASSERT_TRUE(WorldMgr::Instance().CheckCanUnlock());
    BattleWindow::Instance().canEnableTip = true;
    RunSeconds(1.1f);
    ASSERT_EQ(messages.Count(SendType::EnableNewBtn), 2);
    EXPECT_FALSE(messages.Last(SendType::EnableNewBtn).Bool(0));
    EXPECT_EQ(messages.Count(SendType::EnableNextTip), 0);

    Drag(Middle(), Middle() + Vec2(-2000, 0));  // to the far right corner of the deck
    Settle();
    messages.Clear();
    RunSeconds(0.55f);
    ASSERT_EQ(messages.Count(SendType::EnableNewBtn), 1);
    EXPECT_TRUE(messages.Last(SendType::EnableNewBtn).Bool(0));
    ASSERT_EQ(messages.Count(SendType::EnableNextTip), 1);
    EXPECT_TRUE(messages.Last(SendType::EnableNextTip).Bool(0));

    BattleWindow::Instance().canEnableTip = false;
    messages.Clear();
    RunSeconds(0.55f);
    EXPECT_EQ(messages.Count(SendType::EnableNextTip), 0);
}
