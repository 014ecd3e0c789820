// The motion module inside a running engine: its systems step in the frame and its template
// components are known.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/NavAgent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Trail.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList2D.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"

using engine::Node;
using engine::Vec3;

namespace {

// Runs a whole engine by hand, one Frame call at a time, so the tests show that the frame itself
// steps the motion systems.
class MotionModuleTest : public ::testing::Test {
  protected:
    MotionModuleTest() { engine::Log::SetConsoleLevel(engine::LogLevel::Warning); }
    // The time scale is global and would otherwise stay changed for later tests.
    ~MotionModuleTest() override { engine::Time::SetTimeScale(1); }
    void Frames(int count, float step = 0.1f) {
        for (int i = 0; i < count; ++i)
            engine_.Frame(step);
    }
    engine::Engine engine_{engine::EngineConfig{"", ""}};
};

}  // namespace

TEST_F(MotionModuleTest, FramesStepTweensByScaledAndUnscaledTime) {
    Node* plane = engine_.GetScene().CreateNode("plane");
    Node* window = engine_.GetScene().CreateNode("window");
    engine::Tweens::Move(*plane, Vec3(10, 0, 0), 1).SetEase(engine::Ease::Linear);
    engine::Tweens::Scale(*window, 0.0f, 1).SetEase(engine::Ease::Linear).SetUnscaled();
    // At scale 0 the 0.5 s of frames reach the unscaled tween alone: the window shrinks halfway,
    // to 0.5, and the plane stays put. Back at scale 1, the next 0.5 s bring the plane to 5 of its
    // 10, so the frozen time was not made up.
    engine::Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(plane->Position(), Vec3(0.0f));
    EXPECT_NEAR(window->LocalScale().x, 0.5f, 1e-4f);
    engine::Time::SetTimeScale(1);
    Frames(5);
    EXPECT_NEAR(plane->Position().x, 5, 1e-4f);
}

// Builds one node tree from text and reads back a setting from most components, which fails if a
// component type is not registered. The same tree is then run through frames.
TEST_F(MotionModuleTest, TemplatesMakeEveryMotionComponentAndTheFrameDrivesThem) {
    std::string error;
    auto authored = engine::Template::Parse("test/worker", R"({
        "name": "worker",
        "components": [
            {"type": "NavAgent", "speed": 5},
            {"type": "SphereCollider", "radius": 2, "trigger": true, "body": true},
            {"type": "Trail", "time": 1, "startWidth": 0.5}
        ],
        "children": [
            {"name": "area", "components": [{"type": "BoxCollider", "size": [4, 1, 4], "center": [0, 0.5, 0]}]},
            {"name": "fx", "components": [{"type": "ParticleSystem", "duration": 0.2, "burst": 3, "lifetime": 0.3,
                                           "startColor": "#FFCC00"}]},
            {"name": "model", "components": [{"type": "Animator", "parameters": {"moveSpeed": 0}}]}
        ]})",
                                            error);
    ASSERT_TRUE(authored) << error;
    // No parent is given, yet the engine's frames below still move the worker.
    Node* worker = authored->Instantiate(nullptr);
    auto* agent = worker->GetComponent<engine::NavAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed, 5);
    auto* sphere = worker->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger && sphere->body);
    auto* box = worker->Find("area")->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vec3(4, 1, 4));
    auto* fx = worker->Find("fx")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(fx, nullptr);
    // Hex CC is 204, and 204 / 255 = 0.8. Without alpha digits the colour is opaque.
    EXPECT_EQ(fx->settings.startColor, engine::Vec4(1, 0.8f, 0, 1));
    ASSERT_NE(worker->Find("model")->GetComponent<engine::Animator>(), nullptr);
    ASSERT_NE(worker->GetComponent<engine::Trail>(), nullptr);

    agent->SetDestination(Vec3(0, 0, 10));
    // Ten frames of 0.1 s at speed 5 cover half of the 10 to the destination.
    Frames(10);
    EXPECT_NEAR(worker->Position().z, 5, 1e-3f);
    EXPECT_FALSE(fx->IsPlaying());  // its 0.2 s and the particles' 0.3 s are over

    // Effects reach the world passes.
    fx->Play();
    std::vector<const engine::DrawList2D*> lists;
    // The mask has every bit set, so no layer is left out.
    engine::DrawListSources::CollectWorld(engine::Mat4(1.0f), 0xffffffffu, lists);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_FALSE(lists.front()->indices.empty());
}
