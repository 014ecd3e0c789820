#include <gtest/gtest.h>

#include <algorithm>

#include "CameraFixture.h"
#include "battle/BattleMgr.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "rewards/GuideMgr.h"
#include "scene/LookAtCamera.h"
#include "shell/Send.h"
#include "support/MessageLog.h"
#include "ui/WindowMgr.h"

using engine::Camera;
using engine::Input;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

class CameraViewsTest : public CameraFixture {
  protected:
    void ExpectDeckView() {
        EXPECT_TRUE(rig_.deck->Enabled());
        EXPECT_TRUE(rig_.overlay->Enabled());
        EXPECT_FALSE(rig_.map->Enabled());
        EXPECT_FALSE(rig_.mapOverlay->Enabled());
        EXPECT_EQ(Camera::Main(), rig_.deck);
    }
};

}  // namespace

// The map takes over the main camera and eases it along the chart, which follows the camera;
// the way back restores the default deck view at the deck's size.
TEST_F(CameraViewsTest, TheMapAndTheDeckTakeTurns) {
    MessageLog messages({SendType::RefreshBG});
    ExpectDeckView();
    EXPECT_EQ(Cameras().GetCurCamera(), rig_.deck);
    Node* marker = MakeNode("CarrierRoot", Vec3(0, 0, 500));
    Node* point = MakeNode("CameraPos", Vec3(0.0f), Vec3(40, 0, 0));
    Cameras().places.mapPlayer = [marker] { return marker; };
    Cameras().places.mapCameraPoint = [point] { return point; };
    Input::FeedScroll(1);
    RunFrames(1);

    Send::SendMsg(SendType::SetCameraMap);
    BattleMgr::Instance().state = BattleState::Map;
    EXPECT_FALSE(rig_.deck->Enabled());
    EXPECT_TRUE(rig_.map->Enabled() && rig_.mapOverlay->Enabled());
    EXPECT_EQ(Camera::Main(), rig_.map);
    EXPECT_EQ(Cameras().GetCurCamera(), rig_.map);
    EXPECT_EQ(Cameras().targetPos, Vec3(0, 100, 453.5f));
    EXPECT_EQ(Cameras().mapMaxHeight, 453.5f);
    ExpectNear(rig_.map->GetNode().EulerAngles(), Vec3(40, 0, 0));
    Settle();
    EXPECT_NEAR(rig_.map->GetNode().Position().z, 453.5f, 0.01f);
    ASSERT_GT(messages.Count(SendType::RefreshBG), 0);
    EXPECT_EQ(messages.Last(SendType::RefreshBG).Float(0), rig_.map->GetNode().Position().z);

    // Along the chart only, within its ends: 200 units for a screen height of finger travel.
    const float height = static_cast<float>(engine::Screen::Height());
    Drag(Middle(), Middle() + Vec2(300, height / 4));
    EXPECT_EQ(Cameras().targetPos, Vec3(0, 100, 403.5f));
    Drag(Middle(), Middle() + Vec2(0, -height));
    EXPECT_EQ(Cameras().targetPos.z, 453.5f);
    Drag(Middle(), Middle() + Vec2(0, 10 * height));
    EXPECT_EQ(Cameras().targetPos.z, Cameras().mapMinHeight);
    // Three windows still let the chart move, a fourth does not.
    WindowMgr::Instance().OpenWindow("PlainWindow");
    ASSERT_EQ(WindowMgr::Instance().GetOpenCountWithoutTip(), 3);
    Drag(Middle(), Middle() + Vec2(0, -height / 4));
    EXPECT_EQ(Cameras().targetPos.z, 3.5f);
    WindowMgr::Instance().OpenWindow("PopWindow");
    ASSERT_EQ(WindowMgr::Instance().GetOpenCountWithoutTip(), 4);
    Drag(Middle(), Middle() + Vec2(0, -height / 4));
    EXPECT_EQ(Cameras().targetPos.z, 3.5f);

    Send::SendMsg(SendType::BackToMain);
    BattleMgr::Instance().state = BattleState::Game;
    ExpectDeckView();
    EXPECT_EQ(rig_.deck->orthographicSize, 60);
    EXPECT_EQ(rig_.overlay->orthographicSize, 60);
    EXPECT_EQ(Cameras().targetPos, Cameras().startPos);
    ExpectNear(rig_.deck->GetNode().EulerAngles(), Vec3(60, 300, 0));
}

// Without the campaign's places the switch to the map only swaps the cameras.
TEST_F(CameraViewsTest, WithoutTheMapsPlacesTheMapOnlyTakesTheCamera) {
    const Vec3 target = Cameras().targetPos;
    Send::SendMsg(SendType::SetCameraMap);
    EXPECT_EQ(Camera::Main(), rig_.map);
    EXPECT_EQ(Cameras().targetPos, target);
    Send::SendMsg(SendType::CameraToBattle);
    ExpectDeckView();
    EXPECT_EQ(Cameras().targetPos, target);
    EXPECT_EQ(rig_.deck->orthographicSize, Cameras().battleSize);
}

TEST_F(CameraViewsTest, TheBattleViewStandsAtItsAnchorWithARandomTurn) {
    Node* anchor = MakeNode("CameraPos", Vec3(30, 200, -300), Vec3(45, 0, 0));
    Cameras().places.battleCameraPoint = [anchor] { return anchor; };
    Send::SendMsg(SendType::SetCameraMap);
    for (int i = 0; i < 20; ++i) {
        Send::SendMsg(SendType::CameraToBattle);
        ExpectDeckView();
        EXPECT_EQ(Cameras().targetPos, anchor->Position());
        EXPECT_EQ(rig_.deck->orthographicSize, Cameras().battleSize);
        EXPECT_EQ(rig_.overlay->orthographicSize, Cameras().battleSize);
        Vec3 angles = rig_.deck->GetNode().EulerAngles();
        EXPECT_NEAR(angles.x, 45, 1e-3f);
        EXPECT_NEAR(angles.z, 0, 1e-3f);
        EXPECT_GE(angles.y, 360 - 28 - 1e-3f);
        EXPECT_LE(angles.y, 360 - 11.587f + 1e-3f);
    }
}

// A world change and the end of the plane-change offer bring back the default view; the deck
// window's new-line button sends the camera to the next landing strip to buy, except in the
// tutorial.
TEST_F(CameraViewsTest, TheDefaultViewAndTheNextLine) {
    Drag(Middle(), Middle() + Vec2(200, 300));
    rig_.deck->GetNode().SetEulerAngles(Vec3(50, -20, 0));
    Send::SendMsg(SendType::RefreshWorld);
    EXPECT_EQ(Cameras().targetPos, Cameras().startPos);
    ExpectNear(rig_.deck->GetNode().EulerAngles(), Vec3(60, 300, 0));

    Send::SendMsg(SendType::LookAtLine);  // no deck view answers yet
    EXPECT_EQ(Cameras().targetPos, Cameras().startPos);
    Node* button = MakeNode("btnUnlock", Vec3(-40, 5, -10));
    Cameras().places.nextLinePoint = [button] { return button; };
    GuideMgr::Instance().SetIsGuide(true);
    Send::SendMsg(SendType::LookAtLine);
    EXPECT_EQ(Cameras().targetPos, Cameras().startPos);
    GuideMgr::Instance().SetIsGuide(false);
    Send::SendMsg(SendType::LookAtLine);
    EXPECT_EQ(Cameras().targetPos, button->Position() + Cameras().offsetLook);

    Send::SendMsg(SendType::CameraToDefault);
    EXPECT_EQ(Cameras().targetPos, Cameras().startPos);
}

TEST_F(CameraViewsTest, AShakeMovesTheCameraAndLeavesItWhereItWas) {
    Settle();
    const Vec3 rest = DeckPosition();
    Send::SendMsg(SendType::ShackCamera);
    float furthest = 0;
    for (int frame = 0; frame < 18; ++frame) {
        RunFrames(1);
        furthest = std::max(furthest, glm::distance(DeckPosition(), rest));
    }
    EXPECT_GT(furthest, 0.5f);
    EXPECT_LE(furthest, 3.0f + 1e-3f);
    Settle();
    EXPECT_LT(glm::distance(DeckPosition(), rest), 0.01f);
}

// Signs and labels turn the way the main camera looks, on the deck and on the map.
TEST_F(CameraViewsTest, ASignFacesTheMainCamera) {
    Node* sign = MakeNode("upgradeSign", Vec3(8.5f, 8, 15.5f), Vec3(0, 90, 0));
    sign->AddComponent<LookAtCamera>();
    RunFrames(1);
    ExpectNear(sign->EulerAngles(), rig_.deck->GetNode().EulerAngles());
    rig_.map->GetNode().SetEulerAngles(Vec3(40, 0, 0));
    Send::SendMsg(SendType::SetCameraMap);
    RunFrames(1);
    ExpectNear(sign->EulerAngles(), Vec3(40, 0, 0));
}
