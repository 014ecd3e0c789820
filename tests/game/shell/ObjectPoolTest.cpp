#include "shell/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/GameFixture.h"

namespace {

class ObjectPoolTest : public EngineFixture {
  protected:
    ObjectPoolTest() {
        // Assets of this test live in a folder of their own.
        WriteTextFile(assets_.File("Prefab/Item/plane.json"),
                      R"({"name": "plane", "children": [{"name": "model"}]})");
        WriteTextFile(assets_.File("Prefab/Item/worker.json"), R"({"name": "worker"})");
        assetsDir_ = assets_.Path();
        RestartEngine();
        ObjectPool::Instance().Init();
        parent = GetScene().CreateNode("parent");
        other = GetScene().CreateNode("other");
    }
    ObjectPool& Pool() { return ObjectPool::Instance(); }

    TempDir assets_;
    engine::Node* parent = nullptr;
    engine::Node* other = nullptr;
};

}  // namespace

TEST_F(ObjectPoolTest, RecycledInstancesComeBackActiveUnderTheNewParent) {
    engine::Node* plane = Pool().Get("Item", "plane", parent);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->Name(), "plane(Clone)");
    EXPECT_EQ(plane->Parent(), parent);
    Pool().Recycle(plane);
    EXPECT_FALSE(plane->ActiveSelf());
    engine::Node* again = Pool().Get("Item", "plane", other);
    EXPECT_EQ(again, plane);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->Parent(), other);
    EXPECT_EQ(again->Name(), "plane(Clone)");
}

TEST_F(ObjectPoolTest, ReuseIsOldestFirst) {
    engine::Node* first = Pool().Get("Item", "plane", parent);
    engine::Node* second = Pool().Get("Item", "plane", parent);
    ASSERT_NE(first, second);
    Pool().Recycle(second);
    Pool().Recycle(first);
    EXPECT_EQ(Pool().Get("Item", "plane", parent), second);
    EXPECT_EQ(Pool().Get("Item", "plane", parent), first);
    EXPECT_NE(Pool().Get("Item", "plane", parent), first);  // a third, new one
}

TEST_F(ObjectPoolTest, PositionsAreKeptUnlessReset) {
    engine::Node* plane = Pool().Get("Item", "plane", parent);
    plane->SetLocalPosition(engine::Vec3(4, 5, 6));
    plane->SetLocalEulerAngles(engine::Vec3(0, 30, 0));
    Pool().Recycle(plane);
    EXPECT_EQ(plane->Parent(), Pool().PoolTrans());
    engine::Node* kept = Pool().Get("Item", "plane", other);
    EXPECT_EQ(kept->LocalPosition(), engine::Vec3(4, 5, 6));
    Pool().Recycle(kept);
    engine::Node* reset = Pool().Get("Item", "plane", other, true);
    EXPECT_EQ(reset->LocalPosition(), engine::Vec3(0.0f));
    EXPECT_NEAR(reset->LocalEulerAngles().y, 0, 1e-4);
}

TEST_F(ObjectPoolTest, TemplatesAreCachedByObjectNameAlone) {
    ASSERT_NE(Pool().Get("Item", "worker", parent), nullptr);
    // No group path now, and the file is gone: the cached template still serves.
    std::filesystem::remove(assets_.File("Prefab/Item/worker.json"));
    engine::LogCapture log;
    engine::Node* second = Pool().Get("worker", parent);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "worker(Clone)");
    EXPECT_TRUE(log.Entries().empty());
    // Without a group path the pool places it under its own holder.
    EXPECT_EQ(Pool().Get("worker")->Parent(), Pool().PoolTrans());
}

// Two literals are a folder and a name, never a name and the reset flag.
TEST_F(ObjectPoolTest, AFolderAndANameAsLiteralsLoadFromTheFolder) {
    engine::LogCapture log;
    engine::Node* worker = Pool().Get("Item", "worker");
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->Name(), "worker(Clone)");
    EXPECT_EQ(worker->Parent(), Pool().PoolTrans());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ObjectPoolTest, MissingTemplatesAreLoggedAndGiveNothing) {
    engine::LogCapture log;
    EXPECT_EQ(Pool().Get("Item", "ghost", parent), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Failed Load_UIPrefab from Prefab/Item/ghost"));
}

// An idle instance waits under the pool's root: its last holder neither counts it nor takes it
// along when it goes (run under AddressSanitizer, a freed instance would be reported here).
TEST_F(ObjectPoolTest, AnIdleInstanceOutlivesItsLastHolder) {
    engine::Node* plane = Pool().Get("Item", "plane", parent);
    Pool().Recycle(plane);
    EXPECT_EQ(plane->Parent(), Pool().PoolTrans());
    EXPECT_EQ(parent->ChildCount(), 0);
    parent->Destroy();
    RunFrames(1);
    engine::Node* again = Pool().Get("Item", "plane", other);
    EXPECT_EQ(again, plane);
    EXPECT_EQ(again->Find("model")->Name(), "model");
}

TEST_F(ObjectPoolTest, ADestroyedInstanceLeavesThePool) {
    engine::Node* plane = Pool().Get("Item", "plane", parent);
    Pool().Recycle(plane);
    plane->Destroy();
    RunFrames(1);
    EXPECT_EQ(Pool().IdleCount("plane(Clone)"), 0u);
    engine::Node* fresh = Pool().Get("Item", "plane", other);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_EQ(Pool().CountsOf("plane(Clone)").created, 1);
    // The whole pool going (the scene's end) leaves nothing behind to hand out.
    Pool().Recycle(fresh);
    Pool().PoolTrans()->Destroy();
    RunFrames(1);
    EXPECT_EQ(Pool().IdleCount("plane(Clone)"), 0u);
    EXPECT_NE(Pool().Get("Item", "plane", other), nullptr);
}

TEST_F(ObjectPoolTest, RecyclingTwiceHandsTheInstanceToOneUserOnly) {
    engine::Node* plane = Pool().Get("Item", "plane", parent);
    Pool().Recycle(plane);
    Pool().Recycle(plane);
    EXPECT_EQ(Pool().IdleCount("plane(Clone)"), 1u);
    engine::Node* first = Pool().Get("Item", "plane", parent);
    engine::Node* second = Pool().Get("Item", "plane", parent);
    EXPECT_EQ(first, plane);
    EXPECT_NE(second, plane);
    // An object the pool never handed out is not taken in.
    Pool().Recycle(other);
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_EQ(other->Parent(), nullptr);
}

TEST_F(ObjectPoolTest, CountsFollowTheHandOuts) {
    engine::Node* a = Pool().Get("Item", "plane", parent);
    engine::Node* b = Pool().Get("Item", "plane", parent);
    Pool().Recycle(a);
    Pool().Recycle(b);
    Pool().Get("Item", "plane", parent);
    ObjectPool::Counts counts = Pool().CountsOf("plane(Clone)");
    EXPECT_EQ(counts.created, 2);
    EXPECT_EQ(counts.inUse, 1);
    EXPECT_EQ(counts.peakInUse, 2);
}
