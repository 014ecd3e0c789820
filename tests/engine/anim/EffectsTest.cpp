/*
 * Checks particle systems and trails: when they emit, when they count as stopped, and which quads
 * they draw. The fixture's node carries a StopCounter, MakeSystem adds a system with known
 * settings, and Step advances particles and trails together by hand. A finite system emits for its
 * duration, then waits for its last particle before it gives its stop notice. The drawing tests
 * read the vertices and indices put into a DrawList2D, so they need no screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Trail.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Scene.h"

using engine::Node;
using engine::ParticleSystem;
using engine::Trail;
using engine::Vec3;

namespace {

// Counts the stop notices of its node, as a pooled effect's recycler would.
class StopCounter : public engine::Component, public engine::ParticleStoppedListener {
  public:
    int stops = 0;
    // Runs after the count has gone up, so a reaction that hides or destroys the node still leaves
    // its notice counted.
    std::function<void()> react;
    void OnParticleSystemStopped() override {
        ++stops;
        if (react) react();
    }
};

class EffectsTest : public ::testing::Test {
  protected:
    // Adding the component to a shown node already starts it, before these settings are written. A
    // test that depends on the opening burst therefore plays the system again, by hiding and
    // showing the node or through Play.
    ParticleSystem* MakeSystem(Node* node, float duration, bool loop = false) {
        auto* system = node->AddComponent<ParticleSystem>();
        system->settings.duration = duration;
        system->settings.loop = loop;
        system->settings.rate = 20;
        system->settings.burst = 5;
        system->settings.lifetime = 0.5f;
        return system;
    }
    static void Step(float seconds, int steps) {
        for (int i = 0; i < steps; ++i) {
            ParticleSystem::StepAll(seconds, seconds);
            Trail::StepAll(seconds, seconds);
        }
    }

    engine::Scene scene_;
    Node* node_ = scene_.CreateNode("fx");
    StopCounter* counter_ = node_->AddComponent<StopCounter>();
};

}  // namespace

TEST_F(EffectsTest, AFiniteSystemStopsOnceAfterItsDurationAndTheLastParticle) {
    ParticleSystem* system = MakeSystem(node_, 1.0f);
    int callbacks = 0;
    system->SetStoppedCallback([&] { ++callbacks; });
    // Made hidden-then-shown by the template: enabling plays it.
    node_->SetActive(false);
    node_->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    // The burst of 5 is out at once, before any step.
    EXPECT_EQ(system->ParticleCount(), 5);
    // Ten steps use up the 1 s of duration, but particles born near its end still have most of
    // their 0.5 s to live. The six steps after that, 0.6 s, outlast them, and the notice comes
    // with the last one.
    Step(0.1f, 10);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_GT(system->ParticleCount(), 0);
    EXPECT_EQ(counter_->stops, 0);
    Step(0.1f, 6);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(counter_->stops, 1);
    EXPECT_EQ(callbacks, 1);
    Step(0.1f, 10);
    EXPECT_EQ(counter_->stops, 1);
    // Played again, it stops again.
    system->Play();
    // 2 s is more than the 1 s of emitting and the 0.5 s of the last particle together.
    Step(0.1f, 20);
    EXPECT_EQ(counter_->stops, 2);
}

TEST_F(EffectsTest, LoopingSystemsStopOnlyWhenToldAndClearingStopsAtOnce) {
    ParticleSystem* system = MakeSystem(node_, 0.5f, true);
    // 5 s is ten times the duration, yet a looping system gives no notice.
    Step(0.1f, 50);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(counter_->stops, 0);
    system->Stop();
    EXPECT_EQ(counter_->stops, 0);  // particles live out first
    Step(0.1f, 6);
    EXPECT_EQ(counter_->stops, 1);

    system->Play();
    Step(0.1f, 2);
    // Clearing leaves no particle to wait for, so the notice arrives inside the call, without a
    // step.
    system->Stop(true);
    EXPECT_EQ(counter_->stops, 2);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(EffectsTest, HidingClearsWithoutANoticeAndPlayReachesSystemsBelow) {
    ParticleSystem* system = MakeSystem(node_, 1.0f);
    Node* child = scene_.CreateNode("sparks", node_);
    ParticleSystem* below = MakeSystem(child, 1.0f);
    // Keeps the child quiet when the parent is shown again, so that its playing afterwards can
    // come from Play on the parent alone.
    below->settings.playOnEnable = false;
    Step(0.1f, 2);
    node_->SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    Step(0.1f, 20);
    EXPECT_EQ(counter_->stops, 0);
    node_->SetActive(true);
    EXPECT_FALSE(below->IsPlaying());
    system->Play();
    EXPECT_TRUE(below->IsPlaying());
}

TEST_F(EffectsTest, ARecyclerMayHideOrDestroyTheEffectFromItsNotice) {
    ParticleSystem* hidden = MakeSystem(node_, 0.1f);
    counter_->react = [this] { node_->SetActive(false); };
    Node* other = scene_.CreateNode("other");
    auto* otherCounter = other->AddComponent<StopCounter>();
    MakeSystem(other, 0.1f);
    otherCounter->react = [other] { other->Destroy(); };
    // 1 s is enough for the 0.1 s of emitting and the 0.5 s of the last particle.
    Step(0.1f, 10);
    EXPECT_EQ(counter_->stops, 1);
    // Read before scene_.Update(), because the counter belongs to the destroyed node and may be
    // gone after it.
    EXPECT_EQ(otherCounter->stops, 1);
    EXPECT_FALSE(hidden->IsPlaying());
    scene_.Update();
    Step(0.1f, 5);
}

TEST_F(EffectsTest, ParticlesLeaveInTheConeAboutTheNodesTurnedDirection) {
    node_->SetRotation(engine::QuatFromEuler(Vec3(90, 30, 0)));
    ParticleSystem* system = MakeSystem(node_, 1.0f);
    // No steady rate, one burst as large as the cap and a long life give exactly 300 particles,
    // all started together.
    system->settings.rate = 0;
    system->settings.burst = 300;
    system->settings.maxParticles = 300;
    system->settings.lifetime = 10;
    system->settings.spread = 25;
    system->Play();
    // One step carries the particles off the node at the origin. Their positions then point the
    // way they travel, which a position of zero could not.
    Step(0.1f, 1);
    engine::DrawList2D list;
    ParticleSystem::Draw(engine::Mat4(1.0f), 1u, list);
    ASSERT_EQ(list.vertices.size(), 300u * 4);
    const Vec3 axis = node_->Rotation() * system->settings.direction;
    float widest = 0;
    Vec3 sum(0.0f);
    for (std::size_t quad = 0; quad < 300; ++quad) {
        Vec3 center(0.0f);
        // The mean of a quad's four corners is the particle's position.
        for (std::size_t corner = 0; corner < 4; ++corner)
            center += list.vertices[4 * quad + corner].position * 0.25f;
        const Vec3 direction = glm::normalize(center);
        // Rounding can push the dot product just past 1, where acos has no result, hence the
        // clamp.
        const float angle =
            glm::degrees(std::acos(std::clamp(glm::dot(direction, axis), -1.0f, 1.0f)));
        EXPECT_LE(angle, 25.01f);
        widest = std::max(widest, angle);
        sum += direction;
    }
    EXPECT_GT(widest, 20.0f) << "the whole cone, not its middle";
    // The mean direction must lie within 3 degrees of the axis, which a cone leaning to one side
    // would miss.
    EXPECT_GT(glm::dot(glm::normalize(sum), axis), std::cos(glm::radians(3.0f)))
        << "spread evenly about the axis";
}

TEST_F(EffectsTest, ParticlesAreCappedAndDrawnAsQuadsOnTheirLayerOnly) {
    ParticleSystem* system = MakeSystem(node_, 5.0f);
    system->settings.rate = 10000;
    system->settings.maxParticles = 40;
    // 10000 a second for 0.3 s would make 3000 particles; the cap holds them at 40, drawn as two
    // triangles or 6 indices each.
    Step(0.1f, 3);
    EXPECT_EQ(system->ParticleCount(), 40);
    engine::DrawList2D list;
    ParticleSystem::Draw(engine::Mat4(1.0f), 1u << 0, list);
    EXPECT_EQ(list.indices.size(), 40u * 6);
    ASSERT_FALSE(list.commands.empty());
    EXPECT_NE(list.commands.front().texture, 0);
    list.Clear();
    // The node is on layer 0, so a mask with bit 3 alone draws nothing.
    ParticleSystem::Draw(engine::Mat4(1.0f), 1u << 3, list);
    EXPECT_TRUE(list.indices.empty());
}

TEST_F(EffectsTest, TrailsFollowTheNodeExpireAndClear) {
    auto* trail = node_->AddComponent<Trail>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    // Each move of 1 exceeds the smallest distance of 0.5, so each step adds a point. The first is
    // about 0.45 s old at the end, still within the trail's 0.5 s.
    for (int i = 0; i < 10; ++i) {
        node_->SetPosition(Vec3(static_cast<float>(i), 0, 0));
        Step(0.05f, 1);
    }
    EXPECT_EQ(trail->PointCount(), 10);
    engine::DrawList2D list;
    Trail::Draw(engine::Mat4(1.0f), 1u, list);
    EXPECT_EQ(list.indices.size(), 9u * 6);  // a quad between each pair of points
    Step(0.01f, 1);                          // standing still adds nothing
    EXPECT_EQ(trail->PointCount(), 10);
    // The first point is now about 0.76 s old and past its time, while the latest, about 0.31 s
    // old, remains.
    Step(0.3f, 1);
    EXPECT_LT(trail->PointCount(), 10);  // the oldest expire
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0);
    Step(0.05f, 1);
    node_->SetActive(false);
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(EffectsTest, ATrailNarrowsAndFadesFromTheNodeAndSkipsPointsOnTopOfEachOther) {
    auto* trail = node_->AddComponent<Trail>();
    trail->time = 1;
    trail->minVertexDistance = 0;
    trail->startWidth = 2;
    trail->endWidth = 0;
    trail->startColor = engine::Vec4(1, 1, 1, 1);
    trail->endColor = engine::Vec4(1, 1, 1, 0);
    Step(0.5f, 1);
    node_->SetPosition(Vec3(2, 0, 0));
    Step(0.5f, 1);
    // Points at x 0 (half its time gone) and 2, then the node itself at 2: one quad, its far
    // end half as wide and half faded, across the view (forward along z).
    engine::DrawList2D list;
    Trail::Draw(engine::Mat4(1.0f), 1u, list);
    ASSERT_EQ(list.vertices.size(), 4u);
    ASSERT_EQ(list.indices.size(), 6u);
    // The width runs from 2 at the node to 0 at the end of a point's time. The fresh point spreads
    // 1 to each side, and the half-spent one, 1 wide, spreads 0.5. Their alphas of 1 and 0.5
    // average to 0.75.
    const Vec3 corners[4] = {{0, 0.5f, 0}, {2, 1, 0}, {2, -1, 0}, {0, -0.5f, 0}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vertex2D& vertex = list.vertices[static_cast<size_t>(i)];
        EXPECT_NEAR(glm::distance(vertex.position, corners[i]), 0.0f, 1e-5f) << "corner " << i;
        EXPECT_FLOAT_EQ(vertex.color.w, 0.75f) << "the mean of its ends";
    }
}
