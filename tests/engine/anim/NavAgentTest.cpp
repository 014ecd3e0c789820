/*
 * Checks that a NavAgent walks its node straight to a destination on the ground plane, and how
 * stopping, speed changes and disabling affect the walk. The agent moves only through Walk, which
 * spreads the given seconds over equal steps, so positions follow from speed times time.
 */
#include "engine/anim/NavAgent.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

using engine::NavAgent;
using engine::Node;
using engine::Vec3;

namespace {

class NavAgentTest : public ::testing::Test {
  protected:
    static void Walk(float seconds, int steps = 60) {
        for (int i = 0; i < steps; ++i)
            NavAgent::StepAll(seconds / steps);
    }
    engine::Scene scene_;
    Node* worker_ = scene_.CreateNode("worker");
    NavAgent* agent_ = worker_->AddComponent<NavAgent>();
};

}  // namespace

TEST_F(NavAgentTest, WalksStraightOnThePlaneArrivesAndFacesTheWayItWent) {
    struct Case {
        Vec3 destination;
    };
    const Case cases[] = {{{10, 5, 0}}, {{-3, -2, 4}}, {{0, 0, -8}}, {{6, 0, 6}}};
    for (const auto& c : cases) {
        worker_->SetPosition(Vec3(0, 1, 0));
        agent_->speed = 5;
        ASSERT_TRUE(agent_->SetDestination(c.destination));
        // The destination's height is ignored: (10, 5, 0) is reached at (10, 1, 0), 10 away. At
        // speed 5 the first walk lasts 1 s and covers half.
        Vec3 expected(c.destination.x, 1, c.destination.z);
        float distance = glm::length(expected - Vec3(0, 1, 0));
        Walk(distance / 5 * 0.5f, 30);
        // Halfway along the straight line, at its own height.
        EXPECT_LT(glm::length(worker_->Position() - glm::mix(Vec3(0, 1, 0), expected, 0.5f)),
                  1e-3f);
        EXPECT_NEAR(agent_->RemainingDistance(), distance / 2, 1e-3f);
        // Lasts the full travel time with half the way left, so the agent must stop at the
        // destination and not run past it.
        Walk(distance / 5, 30);
        EXPECT_LT(glm::length(worker_->Position() - expected), 1e-4f);
        EXPECT_FALSE(agent_->HasPath());
        Vec3 heading = glm::normalize(expected - Vec3(0, 1, 0));
        EXPECT_GT(glm::dot(worker_->Forward(), heading), 0.9999f);
    }
}

TEST_F(NavAgentTest, StoppedHoldsSpeedChangesApplyMidWalkAndDisablingDropsTheWalk) {
    agent_->speed = 2;
    agent_->SetDestination(Vec3(20, 0, 0));
    agent_->isStopped = true;
    // Stopping holds the agent but keeps its path. The next two seconds, at speeds 2 and 4, bring
    // it to x 2 and then 6.
    Walk(1);
    EXPECT_EQ(worker_->Position(), Vec3(0.0f));
    EXPECT_TRUE(agent_->HasPath());
    agent_->isStopped = false;
    Walk(1);
    EXPECT_NEAR(worker_->Position().x, 2, 1e-4f);
    agent_->speed = 4;
    Walk(1);
    EXPECT_NEAR(worker_->Position().x, 6, 1e-4f);
    EXPECT_NEAR(agent_->Velocity().x, 4, 1e-3f);

    agent_->SetEnabled(false);
    EXPECT_FALSE(agent_->HasPath());
    engine::LogCapture log;
    EXPECT_FALSE(agent_->SetDestination(Vec3(0, 0, 5)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "disabled agent"));
    agent_->SetEnabled(true);  // re-enabled where it stands, with nowhere to go
    Walk(1);
    EXPECT_NEAR(worker_->Position().x, 6, 1e-4f);
}
