/*
 * Drives the Tweens system by hand and checks what it does to nodes, a camera and plain values. A
 * test starts a tween, may set ease, callbacks or unscaled time through the returned handle, and
 * then advances everything with Tweens::Step, which takes the scaled and the unscaled time of one
 * step. Active tweens live in static state shared by the tests, so the fixture clears it around
 * each one. Destroyed nodes are freed by Scene::Update, and their tweens have to end without
 * calling back.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using engine::Ease;
using engine::Node;
using engine::Quat;
using engine::Space;
using engine::Tween;
using engine::Tweens;
using engine::Vec3;
using engine::Vec4;

namespace {

class TweenTest : public ::testing::Test {
  protected:
    TweenTest() { Tweens::Clear(); }
    // Runs before the members are destroyed, so no tween is left holding a node when scene_ goes
    // away.
    ~TweenTest() override { Tweens::Clear(); }

    // `steps` equal steps of scaled and unscaled time.
    static void Run(float seconds, int steps = 10) {
        // Run(0.5f) makes ten steps of 0.05 s; tests that need everything to happen in one step
        // pass 1.
        for (int i = 0; i < steps; ++i)
            Tweens::Step(seconds / steps, seconds / steps);
    }
    static void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
        EXPECT_LT(glm::length(actual - expected), tolerance)
            << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
    }
    // The dot product of unit quaternions is the cosine of half the angle, hence the doubling. abs
    // treats q and -q as the same rotation, and min keeps rounding above 1 from making acos return
    // NaN.
    static float AngleBetween(const Quat& a, const Quat& b) {
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
    }

    // Declared before node_, whose initialiser already uses the scene.
    engine::Scene scene_;
    Node* node_ = scene_.CreateNode("subject");
};

}  // namespace

TEST_F(TweenTest, EveryKindEndsExactlyOnItsValueAndCompletesOnce) {
    struct Case {
        std::string name;
        std::function<Tween(Node&)> start;
        std::function<void(Node&)> check;
    };
    // Static so that the lambdas of the colour case can use it without a capture.
    static float alpha = 0;
    const Case cases[] = {
        {"move", [](Node& n) { return Tweens::Move(n, Vec3(4, 5, 6), 1); },
         [](Node& n) { ExpectNear(n.Position(), Vec3(4, 5, 6)); }},
        {"local move", [](Node& n) { return Tweens::Move(n, Vec3(0, 0, -65), 1, Space::Local); },
         [](Node& n) { ExpectNear(n.LocalPosition(), Vec3(0, 0, -65)); }},
        {"axis", [](Node& n) { return Tweens::MoveAxis(n, 2, -60, 1); },
         [](Node& n) { ExpectNear(n.Position(), Vec3(1, 2, -60)); }},
        {"scale", [](Node& n) { return Tweens::Scale(n, 1.2f, 1); },
         [](Node& n) { ExpectNear(n.LocalScale(), Vec3(1.2f)); }},
        {"rotate", [](Node& n) { return Tweens::Rotate(n, Vec3(0, 90, 0), 1); },
         [](Node& n) {
             EXPECT_LT(AngleBetween(n.Rotation(), engine::QuatFromEuler({0, 90, 0})), 0.1f);
         }},
        {"look at", [](Node& n) { return Tweens::LookAt(n, Vec3(1, 2, 10), 1); },
         [](Node& n) { ExpectNear(n.Forward(), Vec3(0, 0, 1)); }},
        {"colour",
         [](Node&) {
             return Tweens::To([] { return Vec4(alpha); }, [](const Vec4& v) { alpha = v.w; },
                               Vec4(0.5f), 1);
         },
         [](Node&) { EXPECT_EQ(alpha, 0.5f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one node, so each starts again from the same pose; otherwise the scale
        // case, for example, would leave 1.2 behind for the next.
        node_->SetPosition(Vec3(1, 2, 3));
        node_->SetRotation(engine::QuatFromEuler({0, 200, 30}));
        node_->SetLocalScale(1.0f);
        int completions = 0;
        Tween tween = c.start(*node_).OnComplete([&] { ++completions; });
        Run(0.5f);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_EQ(completions, 0);
        // Goes to 1.05 s in total, past the duration of 1, so rounding in the summed steps cannot
        // leave the tween just short. The end value must not overshoot with it.
        Run(0.55f);
        c.check(*node_);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
        Run(1);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EasesShapeTheWayAndTheDefaultIsOutQuad) {
    // Half of the 2 seconds at linear speed is half of the way, x = 5.
    Tween linear = Tweens::Move(*node_, Vec3(10, 0, 0), 2).SetEase(Ease::Linear);
    Run(1);
    ExpectNear(node_->Position(), Vec3(5, 0, 0));
    linear.Kill();
    float seen = -1;
    Tweens::Value(0, 1, 2, [&](float v) { seen = v; });
    Run(1);
    // No ease was set: OutQuad at half time gives 1 - 0.5^2 = 0.75, where linear would give 0.5.
    EXPECT_NEAR(seen, 0.75f, 1e-5f);
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsOnItsFirstStep) {
    Tweens::Move(*node_, Vec3(10, 0, 0), 1).SetEase(Ease::Linear);
    // The start is read on the first step, so z runs from 4 to 0 and is 2 at half time. A start
    // taken at creation would leave z at 0.
    node_->SetPosition(Vec3(0, 0, 4));  // after the tween was made
    Run(0.5f);
    ExpectNear(node_->Position(), Vec3(5, 0, 2));
}

TEST_F(TweenTest, SingleAxesLeaveTheOtherAxesToOtherTweens) {
    Tweens::MoveAxis(*node_, 0, 10, 1).SetEase(Ease::Linear);
    Tweens::MoveAxis(*node_, 2, -4, 1).SetEase(Ease::Linear);
    Run(1.01f);
    ExpectNear(node_->Position(), Vec3(10, 0, -4));
}

TEST_F(TweenTest, RotateByTurnsTheLongWayPast360) {
    node_->SetLocalEulerAngles(Vec3(0, 0, 10));
    // Three full turns and a quarter, 1170 degrees, which a plain turn to a target orientation
    // could not express.
    const float delta = 1080 + 90;
    Tweens::RotateBy(*node_, Vec3(0, 0, delta), 3).SetEase(Ease::Linear);
    float turned = 0, previous = 10;
    for (int i = 0; i < 300; ++i) {
        Tweens::Step(0.01f, 0.01f);
        float z = node_->LocalEulerAngles().z;
        // Adding 720 keeps the difference positive when z wraps: from 359 to 2.9 gives 363.9, so a
        // step of 3.9, which is 1170 / 300. A backward jump of 1 degree would read as 359 and
        // fail.
        float step = std::fmod(z - previous + 720.0f, 360.0f);
        EXPECT_LT(step, 10.0f) << "a jump instead of a steady turn";
        turned += step;
        previous = z;
        // Step 150 of 300 is half time: 10 + 585 = 595, which reads as 235.
        if (i == 149) {
            EXPECT_NEAR(z, std::fmod(10 + delta / 2, 360.0f), 0.05f);
        }
    }
    EXPECT_NEAR(turned, delta, 0.1f);
    // 10 + 1170 = 1180, less three turns, is 100.
    EXPECT_NEAR(node_->LocalEulerAngles().z, 100, 0.01f);
}

TEST_F(TweenTest, RotateTakesTheShortWay) {
    node_->SetEulerAngles(Vec3(0, 350, 0));
    Tweens::Rotate(*node_, Vec3(0, 10, 0), 1).SetEase(Ease::Linear);
    Run(0.5f);
    float yaw = node_->EulerAngles().y;
    // From 350 to 10 the short way is 20 degrees through zero, so half time is at 0; the long way
    // would be at 180. Rounding may give 359.99 as well as 0.01, and min folds both to the same
    // distance.
    EXPECT_NEAR(std::min(yaw, 360 - yaw), 0.0f, 0.01f);
}

TEST_F(TweenTest, KillSkipsTheCompletionUnlessAskedTo) {
    int completions = 0;
    Tween killed = Tweens::Move(*node_, Vec3(10, 0, 0), 1).OnComplete([&] { ++completions; });
    Run(0.5f);
    killed.Kill();
    Vec3 where = node_->Position();
    Run(1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(killed.IsActive());
    ExpectNear(node_->Position(), where);

    Tween finished = Tweens::Move(*node_, Vec3(0, 7, 0), 1).OnComplete([&] { ++completions; });
    // Kill(true) puts the target on its end value and runs the completion at once, though this
    // tween has not had a step yet. The count becomes 1 because the first kill added nothing.
    finished.Kill(true);
    EXPECT_EQ(completions, 1);
    ExpectNear(node_->Position(), Vec3(0, 7, 0));
    // A dead handle ignores everything.
    finished.Kill(true);
    finished.Play();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, PerTargetKillPauseAndPlayTouchOnlyThatTarget) {
    Node* other = scene_.CreateNode("other");
    int completions = 0;
    Tweens::Move(*node_, Vec3(10, 0, 0), 1).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Tweens::Scale(*node_, 2.0f, 1).SetEase(Ease::Linear);
    Tween otherMove = Tweens::Move(*other, Vec3(0, 10, 0), 1).SetEase(Ease::Linear);

    Run(0.25f);
    // The returned count covers the move and the scale of this node.
    EXPECT_EQ(Tweens::PauseAll(node_), 2);
    Run(0.5f);  // paused: only the other node moves
    // Stopped after 0.25 s at x = 2.5, while the other node reaches 0.75 s and y = 7.5.
    ExpectNear(node_->Position(), Vec3(2.5f, 0, 0));
    ExpectNear(other->Position(), Vec3(0, 7.5f, 0));
    // A paused tween still counts as tweening its target.
    EXPECT_TRUE(Tweens::IsTweening(node_));
    EXPECT_TRUE(otherMove.IsPlaying());

    EXPECT_EQ(Tweens::PlayAll(node_), 2);
    Run(0.5f);
    ExpectNear(node_->Position(), Vec3(7.5f, 0, 0));  // keeps its remaining time
    EXPECT_EQ(Tweens::KillAll(node_), 2);
    EXPECT_FALSE(Tweens::IsTweening(node_));
    EXPECT_EQ(completions, 0);
    // The other move had 0.25 + 0.5 + 0.5 = 1.25 s for a duration of 1.
    EXPECT_EQ(Tweens::ActiveCount(), 0);  // the other one finished
    EXPECT_EQ(Tweens::KillAll(nullptr), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
    Tween scaled = Tweens::Move(*node_, Vec3(10, 0, 0), 1).SetEase(Ease::Linear);
    Node* window = scene_.CreateNode("window");
    // Only this tween follows the second argument of Step: five steps of 0.1 take the scale from 1
    // to 0.5, while the scaled move gets no time and waits, still playing.
    Tweens::Scale(*window, 0.0f, 1).SetEase(Ease::Linear).SetUnscaled();
    for (int i = 0; i < 5; ++i)
        Tweens::Step(0.0f, 0.1f);
    ExpectNear(node_->Position(), Vec3(0, 0, 0));
    ExpectNear(window->LocalScale(), Vec3(0.5f));
    EXPECT_TRUE(scaled.IsPlaying());
}

TEST_F(TweenTest, DestroyedTargetsEndTheirTweensQuietly) {
    int completions = 0;
    Node* child = scene_.CreateNode("child", node_);
    Tween onChild = Tweens::Move(*child, Vec3(10, 0, 0), 1).OnComplete([&] { ++completions; });
    Tween onParent = Tweens::Scale(*node_, 3.0f, 1).OnComplete([&] { ++completions; });
    Run(0.5f);
    // The child goes with its parent, so the tweens on both have to end.
    node_->Destroy();
    scene_.Update();  // frees the nodes
    EXPECT_FALSE(onChild.IsActive());
    EXPECT_FALSE(onParent.IsActive());
    Run(1);
    EXPECT_EQ(completions, 0);

    // Destroyed by another tween's completion in the same step, before its own turn.
    Node* a = scene_.CreateNode("a");
    Node* b = scene_.CreateNode("b");
    // Captures the pointer by value. The tween on a was made first, so its completion destroys b
    // before b's tween has its turn.
    Tweens::Move(*a, Vec3(1, 0, 0), 0.1f).OnComplete([b] { b->Destroy(); });
    Tween onB = Tweens::Move(*b, Vec3(1, 0, 0), 0.1f).OnComplete([&] { ++completions; });
    // One step longer than both durations; with smaller steps the two tweens might not be due
    // together.
    Run(0.2f, 1);
    EXPECT_FALSE(onB.IsActive());
    EXPECT_EQ(completions, 0);

    // A tween made for a node already destroyed never runs.
    Node* gone = scene_.CreateNode("gone");
    gone->Destroy();
    // Destroyed but not yet freed, as Update has not run, so the reference is still valid while
    // the tween is refused.
    EXPECT_FALSE(Tweens::Move(*gone, Vec3(1, 0, 0), 1).IsActive());
    scene_.Update();
}

TEST_F(TweenTest, CompletionsChainTweensThatStartWhereTheFirstEnded) {
    // The "pop": up to 1.2, then back to 1.
    std::vector<float> scales;
    // Starts a new tween from inside Step, on the same node whose tween is just ending.
    Tweens::Scale(*node_, 1.2f, 0.1f).OnComplete([this] {
        Tweens::Scale(*node_, 1.0f, 0.1f).SetEase(Ease::Linear);
    });
    Tweens::Step(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(node_->LocalScale().x, 1.2f);
    // The chained tween is already counted but has not moved the scale, which still reads 1.2. It
    // then starts from there, so half of its time gives 1.1.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Tweens::Step(0.05f, 0.05f);
    EXPECT_NEAR(node_->LocalScale().x, 1.1f, 1e-5f);
    Tweens::Step(0.05f, 0.05f);
    EXPECT_FLOAT_EQ(node_->LocalScale().x, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationsAndValueTweensCompleteOnTheirFirstStep) {
    int completions = 0;
    Tweens::Move(*node_, Vec3(3, 0, 0), 0).OnComplete([&] { ++completions; });
    std::vector<float> values;
    // A negative duration acts like zero: the setter gets the end value once, without a call for
    // the start value.
    Tweens::Value(0, 1, -2, [&](float v) { values.push_back(v); });
    // A step of no time at all is enough to finish both.
    Tweens::Step(0, 0);
    EXPECT_EQ(completions, 1);
    ExpectNear(node_->Position(), Vec3(3, 0, 0));
    EXPECT_EQ(values, std::vector<float>{1.0f});
}

TEST_F(TweenTest, PathsPassTheirWaypointsAndFaceTheWayTheyGo) {
    const std::vector<Vec3> waypoints{{10, 0, 10}, {20, 0, 0}, {30, 0, 10}};
    Tween path = Tweens::Path(*node_, waypoints, 4, {Space::World, 10, true}).SetEase(Ease::Linear);
    float nearest[3] = {1e9f, 1e9f, 1e9f};
    Vec3 previous = node_->Position();
    for (int i = 0; i < 400; ++i) {
        Tweens::Step(0.01f, 0.01f);
        Vec3 position = node_->Position();
        for (int w = 0; w < 3; ++w)
            nearest[w] = std::min(nearest[w], glm::length(position - waypoints[w]));
        // Sampled at steps 25, 75 and so on up to 375. The last movement stands in for the curve's
        // direction, and a dot product above 0.99 allows about 8 degrees between them.
        if (i % 50 == 25) {
            Vec3 travel = glm::normalize(position - previous);
            EXPECT_GT(glm::dot(node_->Forward(), travel), 0.99f) << "step " << i;
        }
        // The start and the waypoints all have y = 0, so the curve must stay in that plane.
        EXPECT_NEAR(position.y, 0, 1e-4f);
        previous = position;
    }
    for (float distance : nearest)
        EXPECT_LT(distance, 0.2f);
    EXPECT_FALSE(path.IsActive());
    ExpectNear(node_->Position(), waypoints.back());
}

TEST_F(TweenTest, LocalPathsOrientInTheWorld) {
    Node* parent = scene_.CreateNode("parent");
    parent->SetEulerAngles(Vec3(0, 90, 0));  // local +Z is world +X
    node_->SetParent(parent, false);
    Tweens::Path(*node_, {{0, 0, 5}, {0, 0, 10}}, 1, {Space::Local, 10, true})
        .SetEase(Ease::Linear);
    Run(0.5f);
    ExpectNear(node_->LocalPosition(), Vec3(0, 0, 5), 1e-3f);
    // The path runs along local +Z, but facing is a world direction; using the local one unchanged
    // would leave the node facing +Z.
    ExpectNear(node_->Forward(), Vec3(1, 0, 0), 1e-3f);
}

TEST_F(TweenTest, ShakesStayWithinStrengthAddToOtherMovesAndEndWhereTheyWould) {
    Tweens::SeedRandom(7);
    node_->SetLocalPosition(Vec3(1, 2, 3));
    float farthest = 0;
    Tween shake = Tweens::Shake(*node_, 0.3f, 3, 100, 360, true);
    // 32 steps of 0.01 s pass the 0.3 s duration, so the shake is over when the rest position is
    // checked.
    for (int i = 0; i < 32; ++i) {
        Tweens::Step(0.01f, 0.01f);
        float offset = glm::length(node_->LocalPosition() - Vec3(1, 2, 3));
        EXPECT_LE(offset, 3.0f + 1e-4f);
        farthest = std::max(farthest, offset);
    }
    // Shows that it really moved; a shake that did nothing would pass the upper bound.
    EXPECT_GT(farthest, 1.0f);
    EXPECT_FALSE(shake.IsActive());
    ExpectNear(node_->LocalPosition(), Vec3(1, 2, 3));

    // Made before a longer move, it shakes around the moving position.
    Tweens::Shake(*node_, 0.3f, 3, 100, 360, true);
    Tweens::Move(*node_, Vec3(5, 5, 5), 0.5f, Space::Local).SetEase(Ease::Linear);
    Run(0.51f, 51);
    ExpectNear(node_->LocalPosition(), Vec3(5, 5, 5));

    // Same seed, same shake.
    auto trace = [this] {
        // Seed and position are both reset, so a second call begins from the same state as the
        // first.
        Tweens::SeedRandom(11);
        node_->SetLocalPosition(Vec3(0.0f));
        Tweens::Shake(*node_, 0.2f, 1, 50, 90, false);
        std::vector<Vec3> positions;
        // Covers 0.1 s of 0.2 s, so the compared positions are from the middle of the shake.
        for (int i = 0; i < 10; ++i) {
            Tweens::Step(0.01f, 0.01f);
            positions.push_back(node_->LocalPosition());
        }
        // The shake is only half done and would otherwise add to the next run.
        Tweens::Clear();
        return positions;
    };
    EXPECT_EQ(trace(), trace());
}

TEST_F(TweenTest, CameraSizeTargetsTheCameraAndDiesWithItsNode) {
    auto* camera = node_->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 60;
    Tweens::CameraSize(*camera, 80, 0.25f).SetEase(Ease::Linear);
    // Half of 0.25 s takes the size from 60 to 70 on its way to 80.
    Tweens::Step(0.125f, 0.125f);
    EXPECT_NEAR(camera->orthographicSize, 70, 1e-4f);
    // The target is the component, not the node, so queries take the camera pointer.
    EXPECT_TRUE(Tweens::IsTweening(camera));
    node_->Destroy();
    scene_.Update();
    Tweens::Step(0.125f, 0.125f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UpdatesSeeEveryStepAndCallbacksMayKillOrStepSafely) {
    int updates = 0;
    Tween tween = Tweens::Move(*node_, Vec3(1, 0, 0), 1);
    // Captures the handle by reference, so the callback can kill the tween that is calling it; the
    // handle must outlive the steps.
    tween.OnUpdate([&] {
        ++updates;
        Tweens::Step(1, 1);  // ignored while stepping
        if (updates == 3) tween.Kill();
    });
    Run(1, 10);
    // Ten steps were run, but the kill on the third ended the callbacks. Had the inner one-second
    // step counted, the tween would have finished earlier.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(tween.IsActive());
}
