/*
 * Moves small spheres about and checks which enter and exit notices the trigger physics sends.
 * Each node made by the fixture also carries a listener that appends what it hears to one shared
 * log, so a test can compare the order of the notices as well as their text. A test changes the
 * scene, calls Physics::StepTriggers by hand and then compares the log, clearing it between
 * phases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

using engine::Collider;
using engine::Node;
using engine::Physics;
using engine::SphereCollider;
using engine::Vec3;

namespace {

class Notes : public engine::Component, public engine::TriggerListener {
  public:
    explicit Notes(std::vector<std::string>& log) : log_(log) {}
    std::function<void(Collider&)> onEnter;
    // Writes its own node's name first, then the other's name and tag, as in "plane enter
    // boat:Enemy". The line is logged before onEnter runs, so a callback that switches this node
    // off can't lose the notice that caused it.
    void OnTriggerEnter(Collider& other) override {
        log_.push_back(GetNode().Name() + " enter " + other.GetNode().Name() + ":" +
                       other.GetNode().Tag());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        log_.push_back(GetNode().Name() + " exit " + other.GetNode().Name());
    }

  private:
    std::vector<std::string>& log_;
};

class TriggerTest : public ::testing::Test {
  protected:
    // The physics state is static and outlives a test, so it is reset on both sides of each one.
    // The destructor's body runs before the members are destroyed, so that reset happens while the
    // scene still exists.
    TriggerTest() { Physics::Reset(); }
    ~TriggerTest() override { Physics::Reset(); }

    // Listeners are stored in creation order, so notes_.back() belongs to the sphere made last.
    SphereCollider* Make(const char* name, const Vec3& at, float radius, bool trigger, bool body,
                         const char* tag = "Untagged") {
        Node* node = scene_.CreateNode(name);
        node->SetTag(tag);
        node->SetPosition(at);
        auto* sphere = node->AddComponent<SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = trigger;
        sphere->body = body;
        notes_.push_back(node->AddComponent<Notes>(log_));
        return sphere;
    }
    // Steps frames + 1 times, since both end points are included. From -20 to 20 in 40 frames is
    // one unit per step.
    void Fly(Node& node, float fromX, float toX, int frames) {
        for (int i = 0; i <= frames; ++i) {
            node.SetPosition(Vec3(fromX + (toX - fromX) * i / frames, 0, 0));
            Physics::StepTriggers();
        }
    }

    engine::Scene scene_;
    std::vector<std::string> log_;
    std::vector<Notes*> notes_;
};

}  // namespace

TEST_F(TriggerTest, ABodyEntersOncePerOverlapAndBothSidesHearOfIt) {
    Make("boat", {0, 0, 0}, 5, true, false, "Enemy");
    SphereCollider* plane = Make("plane", {-20, 0, 0}, 0.5f, true, true, "Player");
    // The radii add up to 5.5, so the overlap begins at x = -5 and is over at x = 6. The steps in
    // between must add nothing to the log.
    Fly(plane->GetNode(), -20, 20, 40);
    EXPECT_EQ(log_, (std::vector<std::string>{"plane enter boat:Enemy", "boat enter plane:Player",
                                              "plane exit boat", "boat exit plane"}));
    log_.clear();
    // Two units per step: x = 6 is still outside, x = 4 is inside, and the flight ends at the
    // centre, so no exit follows.
    Fly(plane->GetNode(), 20, 0, 10);  // back in: a new overlap
    EXPECT_EQ(log_,
              (std::vector<std::string>{"plane enter boat:Enemy", "boat enter plane:Player"}));
}

TEST_F(TriggerTest, OnlyBodiesAgainstTriggersCount) {
    struct Case {
        std::string name;
        bool aTrigger, aBody, bTrigger, bBody;
        bool sameNode;
        bool heard;
    };
    // Two separate spheres of radius 1 stand 0.5 apart and surely overlap, so the flags alone
    // decide. A pair is heard when one side is a body and the other a trigger that is no body.
    const Case cases[] = {
        {"body in trigger", true, true, true, false, false, true},
        {"plain body in trigger", false, true, true, false, false, true},
        {"two static triggers", true, false, true, false, false, false},
        {"two bodies", true, true, true, true, false, false},
        {"body in a plain collider", true, true, false, false, false, false},
        {"body and trigger on one node", true, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        SphereCollider* a = Make("a", {0, 0, 0}, 1, c.aTrigger, c.aBody);
        SphereCollider* b = nullptr;
        if (c.sameNode) {
            b = a->GetNode().AddComponent<SphereCollider>();
            b->isTrigger = c.bTrigger;
            b->body = c.bBody;
        } else {
            b = Make("b", {0.5f, 0, 0}, 1, c.bTrigger, c.bBody);
        }
        Physics::StepTriggers();
        EXPECT_EQ(!log_.empty(), c.heard);
        // Both nodes go before the next row. What this cleanup step might log doesn't count,
        // because each row clears the log first.
        a->GetNode().Destroy();
        if (!c.sameNode) b->GetNode().Destroy();
        Physics::StepTriggers();
        scene_.Update();
    }
}

TEST_F(TriggerTest, SwitchedOffOrDestroyedCollidersLeaveQuietlyAndComeBackAsNewOverlaps) {
    SphereCollider* unit = Make("unit", {0, 0, 0}, 3, true, false, "Enemy");
    SphereCollider* plane = Make("plane", {1, 0, 0}, 0.5f, true, true);
    Physics::StepTriggers();
    ASSERT_EQ(log_.size(), 2u);
    log_.clear();

    // The plane never moves. The step taken while the unit is off ends the overlap without an exit
    // line, and the step after it reports a fresh enter to both sides.
    unit->SetEnabled(false);
    Physics::StepTriggers();
    unit->SetEnabled(true);
    Physics::StepTriggers();
    EXPECT_EQ(log_,
              (std::vector<std::string>{"plane enter unit:Enemy", "unit enter plane:Untagged"}));

    log_.clear();
    plane->GetNode().Destroy();
    Physics::StepTriggers();
    scene_.Update();
    // Stepping both before and after the scene's update checks that neither the pending nor the
    // finished destruction sends an exit.
    Physics::StepTriggers();
    EXPECT_TRUE(log_.empty());
}

TEST_F(TriggerTest, AListenerMaySwitchTheOtherSideOffDuringItsNotice) {
    Make("unit", {0, 0, 0}, 3, true, false, "Enemy");
    SphereCollider* missile = Make("missile", {1, 0, 0}, 0.5f, true, true);
    // The missile recycles itself on its first contact; the unit then hears nothing.
    notes_.back()->onEnter = [missile](Collider&) { missile->GetNode().SetActive(false); };
    Physics::StepTriggers();
    EXPECT_EQ(log_, std::vector<std::string>{"missile enter unit:Enemy"});
    // A second step shows that the notice held back from the unit isn't delivered late and that no
    // exit follows.
    Physics::StepTriggers();
    EXPECT_EQ(log_.size(), 1u);
}
