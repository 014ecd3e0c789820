#include "scene/PlayerMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "CameraFixture.h"
#include "battle/BattleMgr.h"
#include "boot/ManagerOrder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTaps.h"
#include "engine/scene/Node.h"
#include "rewards/GuideMgr.h"
#include "support/MessageLog.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {

// A deck tap area: it notes, for every completed tap, whether the pointer still counted as a tap.
class TapArea : public engine::Component, public engine::ColliderTapListener {
  public:
    std::vector<bool> taps;
    void OnColliderTap() override { taps.push_back(PlayerMgr::Instance().canOpenUpgradeWindow); }
};

class PlayerMgrTest : public CameraFixture {
  protected:
    TapArea& MakeDeckTapArea() {
        engine::Node* node = GetScene().CreateNode("WorkerArea");
        node->SetPosition(Vec3(0, -1, 0));
        node->AddComponent<engine::BoxCollider>()->size = Vec3(1000, 2, 1000);
        return *node->AddComponent<TapArea>();
    }
};

// Clear of the test windows' panels in the middle of the screen.
constexpr Vec2 kOnDeck{100, 300};

}  // namespace

TEST_F(PlayerMgrTest, AReleaseCountsAsATapOnlyWhileThePointerStayedWithinTenPixels) {
    struct Case {
        float travel;
        bool tap;
    };
    for (Case c : {Case{10, true}, Case{11, false}}) {
        SCOPED_TRACE(c.travel);
        TapArea& area = MakeDeckTapArea();
        Press(kOnDeck);
        MoveTo(kOnDeck + Vec2(c.travel, 0));
        EXPECT_EQ(PlayerMgr::Instance().canOpenUpgradeWindow, c.tap);
        Release(kOnDeck + Vec2(c.travel, 0));
        EXPECT_EQ(area.taps, std::vector<bool>{c.tap});
        // The next press starts afresh.
        EXPECT_TRUE(PlayerMgr::Instance().canOpenUpgradeWindow);
        area.GetNode().Destroy();
        RunFrames(1);
    }
}

// Held, the pointer posts a drag every frame, the frame it went down included.
TEST_F(PlayerMgrTest, APressPostsDownThenADragEveryFrameItIsHeld) {
    MessageLog messages({SendType::CtrlDown, SendType::CtrlDrag});
    Press(kOnDeck);
    RunFrames(2);
    MoveTo(kOnDeck + Vec2(30, 40));
    Release(kOnDeck + Vec2(30, 40));
    RunFrames(1);
    ASSERT_EQ(messages.Count(SendType::CtrlDown), 1);
    EXPECT_EQ(messages.Last(SendType::CtrlDown).Vec2(0), kOnDeck);
    ASSERT_EQ(messages.Count(SendType::CtrlDrag), 4);
    EXPECT_EQ(messages.Posts(SendType::CtrlDrag)[0].Vec2(0), kOnDeck);
    EXPECT_EQ(messages.Last(SendType::CtrlDrag).Vec2(0), kOnDeck + Vec2(30, 40));
}

// The deck's tap areas ask before they take a tap: the mouse counts as much as a finger.
TEST_F(PlayerMgrTest, ThePointerOverTheInterfaceIsTheMouseOrTheFirstTouch) {
    RunSeconds(1);  // the deck window and the top bar have finished opening
    Input::FeedMouseMove(Middle());
    RunFrames(1);
    EXPECT_TRUE(PlayerMgr::IsPointerOverUI());
    Input::FeedMouseMove(kOnDeck);
    RunFrames(1);
    EXPECT_FALSE(PlayerMgr::IsPointerOverUI());

    Input::FeedTouchDown(1, Middle());
    RunFrames(1);
    EXPECT_TRUE(PlayerMgr::IsPointerOverUI());
    Input::FeedTouchDown(2, kOnDeck);  // a second finger on the deck does not change it
    RunFrames(1);
    EXPECT_TRUE(PlayerMgr::IsPointerOverUI());
    Input::FeedTouchUp(1, Middle());
    Input::FeedTouchUp(2, kOnDeck);
    RunFrames(2);
    Input::FeedTouchDown(3, kOnDeck);
    RunFrames(1);
    EXPECT_FALSE(PlayerMgr::IsPointerOverUI());
}

namespace {

// The input and camera managers alone, stepped each frame in the game's order, before play.
class BeforePlayTest : public EngineFixture {
  protected:
    class Steps : public engine::Component {
        void Update() override {
            for (const ManagerStep& step : ManagerFrameOrder())
                if (step.run && (step.manager == std::string_view("PlayerMgr") ||
                                 step.manager == std::string_view("CameraMgr")))
                    step.run();
        }
    };

    BeforePlayTest() {
        rig_ = CameraRig::Build(GetScene());
        GuideMgr::Instance().SetIsGuide(false);
        RunManagerInits({"BattleMgr", "GuideMgr", "PlayerMgr", "CameraMgr"});
        GetScene().CreateNode("Steps")->AddComponent<Steps>();
    }

    CameraRig rig_;
};

}  // namespace

TEST_F(BeforePlayTest, ThePointerAndThePinchAreIgnoredUntilPlayBegins) {
    MessageLog messages({SendType::CtrlDown, SendType::CtrlDrag});
    const Vec3 start = rig_.deck->GetNode().Position();
    auto dragAndPinch = [&] {
        Input::FeedMouseDown(kOnDeck);
        RunFrames(1);
        Input::FeedMouseMove(kOnDeck + Vec2(200, 0));
        RunFrames(1);
        Input::FeedMouseUp(kOnDeck + Vec2(200, 0));
        RunFrames(1);
        Input::FeedTouchDown(1, Vec2(300, 800));
        Input::FeedTouchDown(2, Vec2(400, 800));
        RunFrames(1);
        Input::FeedTouchMove(2, Vec2(600, 800));
        RunFrames(3);
        Input::FeedTouchUp(1, Vec2(300, 800));
        Input::FeedTouchUp(2, Vec2(600, 800));
        RunFrames(60);
    };
    dragAndPinch();
    EXPECT_EQ(messages.Count(SendType::CtrlDown), 0);
    EXPECT_EQ(messages.Count(SendType::CtrlDrag), 0);
    EXPECT_EQ(rig_.deck->GetNode().Position(), start);
    EXPECT_EQ(rig_.deck->orthographicSize, 60);

    BattleMgr::Instance().StartBattle();
    dragAndPinch();
    EXPECT_EQ(messages.Count(SendType::CtrlDown), 2);  // the mouse, then the first finger
    EXPECT_NE(rig_.deck->GetNode().Position(), start);
    EXPECT_LT(rig_.deck->orthographicSize, 60);
}
