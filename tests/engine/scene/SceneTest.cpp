/*
 * Checks how a scene drives its nodes and components: when the lifecycle hooks run, how activity,
 * parents and destruction affect them, and how transforms behave. The lifecycle tests attach
 * Recorder components that write their hooks to one journal, change the scene, step frames with
 * scene.Update() and compare the journal with an exact sequence. On a live node, adding, enabling,
 * disabling and destroying run their hooks inside the call itself, while start, update and late
 * wait for a frame. The remaining tests read paths, positions and rotations directly.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"

using engine::Component;
using engine::Node;
using engine::Scene;
using engine::Vec3;

namespace {

// Records every hook it receives into a shared journal.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    std::function<void(Recorder&)> onUpdate;

  protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        // The note comes before the callback, so whatever the callback sets off is journalled
        // after this update. Calling an empty std::function would throw, hence the check.
        Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

  private:
    void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace

TEST(Scene, LifecycleHooksRunInOrder) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    Node* node = scene.CreateNode("a");
    node->AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));

    journal.clear();
    scene.Update();
    scene.Update();
    // Start runs once, ahead of the first update; the second frame has only update and late.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:start", "a:update", "a:late", "a:update", "a:late"}));

    journal.clear();
    node->SetActive(false);
    scene.Update();
    node->SetActive(true);
    node->Destroy();
    // The frame stepped while the node was inactive leaves no entry, and waking it does not repeat
    // start. Disable and destroy are already here before the next frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:disable", "a:enable", "a:disable", "a:destroy"}));
    scene.Update();
    EXPECT_EQ(scene.Find("a"), nullptr);
}

TEST(Scene, InactiveParentsSilenceTheirSubtree) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    Node* parent = scene.CreateNode("parent");
    Node* child = scene.CreateNode("child", parent);
    child->AddComponent<Recorder>(journal, "child");
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    journal.clear();
    scene.Update();
    // The child is still active by its own flag, yet it gets no start either while its parent is
    // off.
    EXPECT_TRUE(journal.empty());
    // Re-parenting out of the inactive parent wakes the component up.
    child->SetParent(nullptr);
    // No create, since that ran when the component was added; start would wait for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:enable"}));
}

TEST(Scene, ComponentsAddedDuringAFrameStartNextFrame) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    Node* node = scene.CreateNode("a");
    auto* first = node->AddComponent<Recorder>(journal, "a");
    bool added = false;
    first->onUpdate = [&](Recorder& self) {
        // The callback runs in both frames, so without the flag the second would add another "b".
        if (!added) {
            added = true;
            self.GetNode().AddComponent<Recorder>(journal, "b");
        }
    };
    scene.Update();
    scene.Update();
    // Frame one ends at the first "a:late": "b" is created and enabled inside a's update but gets
    // no late call. In frame two "b:start" comes ahead of all the updates, even that of "a".
    std::vector<std::string> expected = {"a:create", "a:enable", "a:start", "a:update",
                                         "b:create", "b:enable", "a:late",  "b:start",
                                         "a:update", "b:update", "a:late",  "b:late"};
    EXPECT_EQ(journal, expected);
}

TEST(Scene, DestroyingDuringUpdateIsSafe) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    Node* victim = scene.CreateNode("victim");
    victim->AddComponent<Recorder>(journal, "victim");
    Node* killer = scene.CreateNode("killer");
    // The victim was created first and has had its update by now. The killer then destroys the
    // node that owns the callback being run, so the component has to stay allocated until the
    // callback returns.
    killer->AddComponent<Recorder>(journal, "killer")->onUpdate = [&](Recorder& self) {
        victim->Destroy();
        self.GetNode().Destroy();
    };
    scene.Update();
    scene.Update();
    EXPECT_EQ(scene.LiveComponentCount(), 0);
    EXPECT_EQ(scene.Root().ChildCount(), 0);
}

TEST(Scene, HierarchyPathsAndSiblings) {
    Scene scene;
    Node* root = scene.CreateNode("Root");
    Node* bg = scene.CreateNode("BG", root);
    Node* close = scene.CreateNode("btnClose", bg);
    scene.CreateNode("btnOK", bg);
    // Node::Find takes a path relative to the node, while Scene::Find starts with the name of the
    // top node.
    EXPECT_EQ(root->Find("BG/btnClose"), close);
    EXPECT_EQ(root->Find("BG/missing"), nullptr);
    EXPECT_EQ(scene.Find("Root/BG/btnOK")->SiblingIndex(), 1);
    EXPECT_EQ(close->Path(), "Root/BG/btnClose");
    close->SetAsLastSibling();
    EXPECT_EQ(bg->Child(1), close);
    close->SetAsFirstSibling();
    EXPECT_EQ(bg->Child(0), close);
    // A node cannot become its own descendant's child.
    root->SetParent(close);
    EXPECT_EQ(root->Parent(), nullptr);
}

TEST(Scene, ReparentingKeepsOrDropsTheWorldPosition) {
    Scene scene;
    Node* holder = scene.CreateNode("holder");
    holder->SetLocalPosition(Vec3(10, 0, 0));
    holder->SetLocalEulerAngles(Vec3(0, 90, 0));
    holder->SetLocalScale(2.0f);
    Node* plane = scene.CreateNode("plane");
    plane->SetLocalPosition(Vec3(10, 0, 4));

    plane->SetParent(holder, true);
    Vec3 world = plane->Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.z, 4, 1e-4);
    // The offset from the holder is (0, 0, 4) in the world. A yaw of 90 turns the holder's +X to
    // the world's -Z, so that offset is -4 along its X axis, and the scale of 2 makes it -2.
    EXPECT_NEAR(plane->LocalPosition().x, -2, 1e-4);  // rotated a quarter turn, halved

    // With false the local position (-2, 0, 0) stays and the world position gives way: without a
    // parent the two are equal.
    plane->SetParent(nullptr, false);
    EXPECT_NEAR(plane->Position().x, -2, 1e-4);
}

TEST(Scene, LookAtPointsTheForwardAxis) {
    Scene scene;
    Node* node = scene.CreateNode("n");
    node->SetPosition(Vec3(1, 2, 3));
    // The third target is straight overhead, where the viewing direction is parallel to the Y axis
    // and a look-at built on that axis as "up" has no sideways direction to work with.
    for (Vec3 target : {Vec3(1, 2, 10), Vec3(5, 2, 3), Vec3(1, 9, 3), Vec3(-4, -1, 0)}) {
        node->LookAt(target);
        Vec3 expected = glm::normalize(target - node->Position());
        Vec3 forward = node->Forward();
        EXPECT_NEAR(forward.x, expected.x, 1e-4);
        EXPECT_NEAR(forward.y, expected.y, 1e-4);
        EXPECT_NEAR(forward.z, expected.z, 1e-4);
    }
}

TEST(Scene, EulerAnglesRoundTrip) {
    for (Vec3 euler :
         {Vec3(0, 0, 0), Vec3(30, 45, 60), Vec3(0, 270, 0), Vec3(350, 10, 200), Vec3(89, 0, 0)}) {
        Vec3 back = engine::EulerFromQuat(engine::QuatFromEuler(euler));
        engine::Quat a = engine::QuatFromEuler(euler), b = engine::QuatFromEuler(back);
        // Different angle triples can mean the same rotation, so quaternions are compared instead
        // of angles. q and -q are the same rotation too, hence the absolute value of the dot
        // product.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4)
            << euler.x << " " << euler.y << " " << euler.z;
    }
    // A yaw-only rotation turns +Z towards +X (clockwise seen from above).
    Vec3 turned = engine::QuatFromEuler(Vec3(0, 90, 0)) * Vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1, 1e-5);
}

TEST(Scene, ComponentsAddedToADestroyedNodeNeverRun) {
    std::vector<std::string> journal;
    Scene scene;
    Node* node = scene.CreateNode("doomed");
    node->Destroy();
    // No frame has passed since Destroy(), so the pointer can still be used. Not even create or
    // enable may be journalled.
    node->AddComponent<Recorder>(journal, "late");
    scene.Update();
    scene.Update();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(scene.LiveComponentCount(), 0);
}

TEST(Scene, FramesStepComponentsInTheOrderAddedWhateverTheOrderEnabled) {
    std::vector<std::string> journal;
    Scene scene;
    Node* parent = scene.CreateNode("parent");
    std::vector<Recorder*> recorders;
    for (const char* name : {"a", "b", "c"})
        recorders.push_back(scene.CreateNode(name, parent)->AddComponent<Recorder>(journal, name));
    // Gets the start hooks out of the way, so the frame compared below has updates and late calls
    // alone.
    scene.Update();
    parent->SetActive(false);
    recorders[2]->SetEnabled(false);
    recorders[0]->SetEnabled(false);
    // Only "b" wakes here; "c" and then "a" follow by their own switches. Stepping by time of
    // enabling would give b, c, a.
    parent->SetActive(true);
    recorders[2]->SetEnabled(true);
    recorders[0]->SetEnabled(true);
    journal.clear();
    scene.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "b:update", "c:update", "a:late",
                                                 "b:late", "c:late"}));
}

TEST(Scene, ChangesDuringAPassReachTheComponentsNotVisitedYet) {
    std::vector<std::string> journal;
    Scene scene;
    auto add = [&](const char* name) {
        return scene.CreateNode(name)->AddComponent<Recorder>(journal, name);
    };
    Recorder* first = add("first");
    Recorder* woken = add("woken");
    Recorder* silenced = add("silenced");
    Recorder* last = add("last");
    scene.Update();
    woken->SetEnabled(false);
    // The last one wakes the first, which has had its turn in this pass.
    last->onUpdate = [&](Recorder&) { first->GetNode().SetActive(true); };
    first->onUpdate = [&](Recorder& self) {
        woken->SetEnabled(true);
        silenced->GetNode().SetActive(false);
        self.GetNode().SetActive(false);
    };
    journal.clear();
    scene.Update();
    // "woken" comes after "first", so it still gets its update in this pass, while "silenced"
    // loses both update and late. "first" is woken after its turn: no second update, but it is
    // back in time for the late pass.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first:update", "woken:enable", "silenced:disable",
                                        "first:disable", "woken:update", "last:update",
                                        "first:enable", "first:late", "woken:late", "last:late"}));
}
