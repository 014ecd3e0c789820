// The arc of a flying item, and how a flight ends.
#include <gtest/gtest.h>

#include "DeckFixture.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "scene/ItemFlyProxy.h"
#include "shell/ObjectPool.h"

// Checks the arc function by itself first, then whole flights of a pooled oil drum hung under a
// holder node. Item() takes the drum from the pool, a test starts a flight, and RunSeconds steps
// the game so the tween can move it. The tests then read the drum's local position, its scale and
// whether the pool counts it as idle, because a flight may leave the item at its target or return
// it.
TEST(ItemArc, TheArcRisesTwoUnitsAtMidFlightAndLandsOnTheTarget) {
    using engine::Vec3;
    const Vec3 start(0, 1, 0), end(4, 1, -2);
    EXPECT_EQ(ItemFlyProxy::ArcPoint(start, end, 0), start);
    // The straight line is at (2, 1, -1) half way; the arc adds 2 to the height only, so y is 3.
    Vec3 middle = ItemFlyProxy::ArcPoint(start, end, 0.5f);
    EXPECT_NEAR(middle.y, 3, 1e-5);
    EXPECT_NEAR(middle.x, 2, 1e-5);
    EXPECT_NEAR(middle.z, -1, 1e-5);
    EXPECT_EQ(ItemFlyProxy::ArcPoint(start, end, 1), end);
    // Between heights the arc rides on the straight line.
    EXPECT_NEAR(ItemFlyProxy::ArcPoint(Vec3(0, 0, 0), Vec3(0, 4, 0), 0.5f).y, 4, 1e-5);
}

namespace {
class ItemFlyTest : public DeckFixture {
  protected:
    ItemFlyProxy* Item() {
        engine::Node* node = ObjectPool::Instance().Get("Item", "oilDrum_1", holder);
        // A drum reused from the pool may already carry the component, so it is added only when
        // absent.
        return node->GetOrAddComponent<ItemFlyProxy>();
    }
    engine::Node* holder = GetScene().CreateNode("holder");
};
}  // namespace

TEST_F(ItemFlyTest, AFlightThatRecyclesShrinksToNothingAndLeaves) {
    ItemFlyProxy* item = Item();
    engine::Node& node = item->GetNode();
    item->FlyTo(engine::Vec3(0, 0, 5), true);
    RunSeconds(0.25f);
    EXPECT_LT(node.LocalScale().x, 0.9f);
    EXPECT_GT(node.LocalPosition().y, 1);
    RunSeconds(0.3f);
    EXPECT_TRUE(ObjectPool::Instance().IsIdle(node));
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1) << "back at its own size for its next use";
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(ItemFlyTest, ANewFlightOrAReturnEndsTheRunningOne) {
    ItemFlyProxy* item = Item();
    engine::Node& node = item->GetNode();
    item->FlyTo(engine::Vec3(0, 0, 5), true);
    RunSeconds(0.2f);
    item->FlyTo(engine::Vec3(3, 0, 0), false);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    // By now 0.8 s have passed since the first flight began, longer than the 0.55 s in which such
    // a flight ends in the test above.
    RunSeconds(0.6f);
    EXPECT_FALSE(ObjectPool::Instance().IsIdle(node)) << "the first flight's return was dropped";
    EXPECT_NEAR(glm::length(node.LocalPosition() - engine::Vec3(3, 0, 0)), 0, 1e-4);

    item->Appear();
    item->FlyTo(engine::Vec3(0, 0, 0), true);
    RunSeconds(0.1f);
    item->Recycle();
    EXPECT_FALSE(engine::Tweens::IsTweening(&node));
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    item->Recycle();  // a second return changes nothing
    EXPECT_EQ(ObjectPool::Instance().IdleCount("oilDrum_1(Clone)"), 1u);
}
