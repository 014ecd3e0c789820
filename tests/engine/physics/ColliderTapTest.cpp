/*
 * Turns a press and a release on a collider into a tap call on the listeners of its node. The
 * fixture builds a scene with a tagged main camera and a box in front of it, and each simulated
 * frame feeds input, begins the frame and runs the tap step. The press and the release take
 * separate frames, so a test can change the scene between them. Screen, input, tap state and the
 * interface's hit tester are static, so the fixture sets them anew.
 */
#include "engine/physics/ColliderTaps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEventSystem.h"

using engine::Input;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

// Sits on the collider's node and counts the calls, so a test can tell one tap from none or
// several.
class TapCounter : public engine::Component, public engine::ColliderTapListener {
  public:
    int taps = 0;
    void OnColliderTap() override { ++taps; }
};

class ColliderTapTest : public ::testing::Test {
  public:  // the case table's lambdas reach in
    ColliderTapTest() {
        engine::Screen::Set(750, 1624);
        Input::Reset();
        engine::ColliderTaps::Reset();
        engine::UIEventSystem::SetHitTester(nullptr);
        Node* eye = scene_.CreateNode("deck camera");
        eye->SetTag("MainCamera");
        eye->SetPosition(Vec3(0, 0, -20));
        camera_ = eye->AddComponent<engine::Camera>();
        Node* area = scene_.CreateNode("WorkerArea");
        box_ = area->AddComponent<engine::BoxCollider>();
        box_->size = Vec3(4.0f);
        counter_ = area->AddComponent<TapCounter>();
    }
    ~ColliderTapTest() override {
        // The tester is static and may hold a lambda that captured this fixture; it must not
        // outlive it.
        engine::UIEventSystem::SetHitTester(nullptr);
        Input::Reset();
    }
    // One frame of input events, then the tap step as the engine runs it.
    static void Frame(const std::function<void()>& feed) {
        if (feed) feed();
        // Order matters: BeginFrame publishes what was fed, and the tap step then reads that
        // state.
        Input::BeginFrame();
        engine::ColliderTaps::Step();
    }
    static void Tap(Vec2 down, Vec2 up, const std::function<void()>& between = nullptr) {
        Frame([down] { Input::FeedMouseDown(down); });
        // Runs after the press has been handled and before the release is fed.
        if (between) between();
        Frame([up] { Input::FeedMouseUp(up); });
    }

    engine::Scene scene_;
    engine::Camera* camera_ = nullptr;
    engine::BoxCollider* box_ = nullptr;
    TapCounter* counter_ = nullptr;
    // The middle of the 750 x 1624 screen, where the box at the origin appears.
    const Vec2 onBox_{375, 812};
    const Vec2 offBox_{20, 20};
};

}  // namespace

TEST_F(ColliderTapTest, OnlyAPressAndReleaseOnTheSameColliderIsATap) {
    struct Case {
        std::string name;
        Vec2 down, up;
        std::function<void(ColliderTapTest&)> between;
        int taps;
    };
    const Case cases[] = {
        {"on and on", onBox_, onBox_, nullptr, 1},
        {"dragged a little within", onBox_, onBox_ + Vec2(30, -30), nullptr, 1},
        {"dragged off", onBox_, offBox_, nullptr, 0},
        {"dragged on", offBox_, onBox_, nullptr, 0},
        {"switched off between", onBox_, onBox_,
         [](ColliderTapTest& t) { t.box_->SetEnabled(false); }, 0},
        {"switched off and on between", onBox_, onBox_,
         [](ColliderTapTest& t) {
             // At the release the collider is enabled and under the pointer again, yet having been
             // off in between has ended the press.
             t.box_->SetEnabled(false);
             t.box_->SetEnabled(true);
         },
         0},
        {"no main camera", onBox_, onBox_,
         [](ColliderTapTest& t) { t.camera_->GetNode().SetTag("Untagged"); }, 0},
        {"over the interface", onBox_, onBox_,
         [](ColliderTapTest&) {
             engine::UIEventSystem::SetHitTester([](const Vec2&) { return true; });
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases leave the box disabled, the camera untagged or a hit tester installed, so the
        // whole starting state is put back first.
        counter_->taps = 0;
        box_->SetEnabled(true);
        camera_->GetNode().SetTag("MainCamera");
        engine::UIEventSystem::SetHitTester(nullptr);
        // An absent step must stay an empty function: wrapped in the lambda it would look callable
        // to Tap and throw when called.
        Tap(c.down, c.up, c.between ? [&] { c.between(*this); } : std::function<void()>());
        EXPECT_EQ(counter_->taps, c.taps);
    }
}

TEST_F(ColliderTapTest, TheNearestColliderTakesTheTapAndOthersHearNothing) {
    Node* front = scene_.CreateNode("RunwayArea");
    // 15 units from the camera against 20 for the box, and on the same line of sight.
    front->SetPosition(Vec3(0, 0, -5));
    front->AddComponent<engine::SphereCollider>();
    auto* frontCounter = front->AddComponent<TapCounter>();
    Tap(onBox_, onBox_);
    EXPECT_EQ(frontCounter->taps, 1);
    EXPECT_EQ(counter_->taps, 0);
    // The interface covering only the press still blocks it.
    engine::UIEventSystem::SetHitTester([this](const Vec2& at) { return at == onBox_; });
    Tap(onBox_, onBox_ + Vec2(1, 1));
    EXPECT_EQ(frontCounter->taps, 1);
}

TEST_F(ColliderTapTest, ACanceledTouchIsNoTap) {
    Frame([this] { Input::FeedTouchDown(1, onBox_); });
    Frame([this] { Input::FeedTouchUp(1, onBox_, true); });
    EXPECT_EQ(counter_->taps, 0);
    // A normal touch afterwards counts once, so the cancelled one left nothing behind.
    Frame([this] { Input::FeedTouchDown(2, onBox_); });
    Frame([this] { Input::FeedTouchUp(2, onBox_); });
    EXPECT_EQ(counter_->taps, 1);
}
