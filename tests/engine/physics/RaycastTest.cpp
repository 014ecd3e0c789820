/*
 * Casts rays at box and sphere colliders in a scene and tests pairs of them for overlap. Box and
 * Sphere create a node with a collider, and the tests then alter the nodes' transforms, layers or
 * states before asking Physics. Colliders belong to nodes of the scene, so a case ends by
 * destroying its nodes where they would get in the way of the next. Expected distances follow from
 * the shapes' positions and sizes.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

using engine::BoxCollider;
using engine::Collider;
using engine::Node;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::Vec3;

namespace {

class RaycastTest : public ::testing::Test {
  protected:
    // The size is the full edge length: the default of 2 reaches 1 to each side of the node.
    BoxCollider* Box(const char* name, const Vec3& at, const Vec3& size = Vec3(2.0f)) {
        Node* node = scene_.CreateNode(name);
        node->SetPosition(at);
        auto* box = node->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    SphereCollider* Sphere(const char* name, const Vec3& at, float radius = 1) {
        Node* node = scene_.CreateNode(name);
        node->SetPosition(at);
        auto* sphere = node->AddComponent<SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    engine::Scene scene_;
    // Starts at z -10 and looks along +z, so a surface at z is hit at distance z + 10.
    const Ray forward_{{0, 0, -10}, {0, 0, 1}};
};

}  // namespace

TEST_F(RaycastTest, TheNearestHitWinsWhateverTheOrderOfCreation) {
    // Created neither nearest first nor nearest last. The sphere at z 5 with radius 1 is met at z
    // 4, a distance of 14; "aside" spans x 4 to 6 and the ray passes it at x 0.
    Box("far", {0, 0, 20});
    SphereCollider* near = Sphere("near", {0, 0, 5});
    Box("middle", {0, 0, 10});
    Box("aside", {5, 0, -5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward_, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 14, 1e-4f);
    EXPECT_LT(glm::length(hit.point - Vec3(0, 0, 4)), 1e-4f);
    // The limit ends just short of the sphere's surface, so nothing is hit.
    EXPECT_FALSE(Physics::Raycast(forward_, hit, 13.9f));
}

TEST_F(RaycastTest, TriggersLayersInactiveNodesAndDisabledCollidersAreHonoured) {
    struct Case {
        std::string name;
        std::function<void(Collider&)> change;
        bool hitTriggers;
        std::uint32_t mask;
        bool expectNear;
    };
    const Case cases[] = {
        {"plain", [](Collider&) {}, true, Physics::kAllLayers, true},
        {"trigger hit", [](Collider& c) { c.isTrigger = true; }, true, Physics::kAllLayers, true},
        {"trigger skipped", [](Collider& c) { c.isTrigger = true; }, false, Physics::kAllLayers,
         false},
        {"other layer", [](Collider& c) { c.GetNode().SetLayer(5); }, true, 1u << 0, false},
        {"its layer", [](Collider& c) { c.GetNode().SetLayer(5); }, true, 1u << 5, true},
        {"inactive node", [](Collider& c) { c.GetNode().SetActive(false); }, true,
         Physics::kAllLayers, false},
        {"inactive parent",
         [this](Collider& c) {
             // The node itself stays active; being under an inactive parent is enough to hide its
             // collider.
             Node* parent = scene_.CreateNode("hidden parent");
             parent->SetActive(false);
             c.GetNode().SetParent(parent);
         },
         true, Physics::kAllLayers, false},
        {"disabled", [](Collider& c) { c.SetEnabled(false); }, true, Physics::kAllLayers, false},
    };
    // Stands behind the changed sphere and catches the ray when that is passed over, so each case
    // has a hit and shows whose it is.
    BoxCollider* back = Box("back", {0, 0, 30});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SphereCollider* near = Sphere("near", {0, 0, 5});
        c.change(*near);
        RaycastHit hit;
        // Bit 0 is added to the mask because the back box stays on layer 0 and has to remain
        // reachable in the layer cases.
        ASSERT_TRUE(Physics::Raycast(forward_, hit, 1000, c.mask | 1u, c.hitTriggers));
        EXPECT_EQ(hit.collider, c.expectNear ? static_cast<Collider*>(near) : back);
        // Left in place, this sphere could take the ray of the next case.
        near->GetNode().Destroy();
    }
}

TEST_F(RaycastTest, ShapesFollowTheirNodesTransform) {
    struct Case {
        std::string name;
        Ray ray;
        bool hits;
        float distance;
    };
    // A 2×2×2 box scaled ×(3, 1, 1) and turned 90° about Y: 2 deep along X, 6 along Z.
    BoxCollider* box = Box("box", {0, 0, 0});
    box->GetNode().SetLocalScale(Vec3(3, 1, 1));
    // The scale acts along the box's own axes before the turn, so the side of length 6 ends up
    // along world Z, from -3 to 3.
    box->GetNode().SetEulerAngles(Vec3(0, 90, 0));
    // Along z the ray meets the face at -3 after 7 units, along x the one at -1 after 9. A start
    // inside the box gives no hit. With a direction of length 5 the distance is still 7 in world
    // units, not 7 / 5.
    const Case cases[] = {
        {"along z", {{0, 0, -10}, {0, 0, 1}}, true, 7},
        {"along x", {{-10, 0, 0}, {1, 0, 0}}, true, 9},
        {"past the scaled end", {{-10, 0, 3.5f}, {1, 0, 0}}, false, 0},
        {"parallel above", {{-10, 1.5f, 0}, {1, 0, 0}}, false, 0},
        {"pointing away", {{0, 0, -10}, {0, 0, -1}}, false, 0},
        {"starting inside", {{0, 0, 0}, {0, 0, 1}}, false, 0},
        {"unnormalised direction", {{0, 0, -10}, {0, 0, 5}}, true, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(c.ray, hit), c.hits);
        if (c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        }
    }
    // A sphere grows with its largest scale axis and moves with its centre offset.
    box->GetNode().Destroy();
    SphereCollider* sphere = Sphere("sphere", {0, 0, 0}, 1);
    sphere->center = Vec3(0, 0, 2);
    // The largest factor, 2 on Y, doubles the radius in all directions, while the offset along Z
    // is scaled by 1 and stays 2. The surface is then met at z 0.
    sphere->GetNode().SetLocalScale(Vec3(1, 2, 1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 10, 1e-4f);  // centre at z 2, radius 2
}

TEST_F(RaycastTest, OverlapsOfEveryShapePair) {
    struct Case {
        std::string name;
        std::function<void()> build;
        bool overlap;
    };
    // Filled by each case's build step, which captures them by reference; they hold nothing usable
    // before it has run.
    Collider* a = nullptr;
    Collider* b = nullptr;
    auto sphere = [&](Collider*& out, Vec3 at, float r) { out = Sphere("s", at, r); };
    auto box = [&](Collider*& out, Vec3 at, Vec3 size, Vec3 euler) {
        BoxCollider* made = Box("b", at, size);
        made->GetNode().SetEulerAngles(euler);
        out = made;
    };
    const Case cases[] = {
        {"spheres apart",
         [&] {
             sphere(a, {0, 0, 0}, 1), sphere(b, {2.1f, 0, 0}, 1);
         },
         false},
        {"spheres touching",
         [&] {
             // The centres are 1.9 apart and the radii add up to 2, so they overlap slightly.
             sphere(a, {0, 0, 0}, 1), sphere(b, {1.9f, 0, 0}, 1);
         },
         true},
        {"sphere by a box corner",
         [&] {
             // The box corner is at (1, 1), 0.6 away on both axes: 0.85 in all, less than the
             // radius 0.9. Testing each axis alone could not tell this from the next case.
             sphere(a, {1.6f, 1.6f, 0}, 0.9f), box(b, {0, 0, 0}, Vec3(2), {});
         },
         true},
        {"sphere off a box corner",
         [&] {
             // Now 0.7 on both axes, 0.99 in all, just out of reach.
             sphere(a, {1.7f, 1.7f, 0}, 0.9f), box(b, {0, 0, 0}, Vec3(2), {});
         },
         false},
        {"box and sphere",
         [&] {
             // Turned by 45°, the box reaches 1.41 along x, and the sphere begins at 1.3.
             box(a, {0, 0, 0}, Vec3(2), {0, 45, 0}), sphere(b, {2.3f, 0, 0}, 1);
         },
         true},
        {"boxes apart",
         [&] {
             box(a, {0, 0, 0}, Vec3(2), {}), box(b, {2.1f, 0, 0}, Vec3(2), {});
         },
         false},
        {"boxes turned into each other",
         [&] {
             // The turned box reaches back to 2.3 - 1.41 = 0.89, inside the other's face at 1.
             // Without the turn they would be 0.3 apart.
             box(a, {0, 0, 0}, Vec3(2), {}), box(b, {2.3f, 0, 0}, Vec3(2), {0, 45, 0});
         },
         true},
        // Edge against edge: a vertical edge of one, an edge along z of the other. Only the
        // axis across both edges (x) tells whether they meet.
        {"boxes parted along an edge axis",
         [&] {
             // Each box reaches 1.41 along x, together 2.83, which is less than 2.93. On the
             // slanted face normals their extents still overlap, so testing faces alone would
             // report a hit.
             box(a, {0, 0, 0}, Vec3(2), {0, 45, 0}), box(b, {2.93f, 0, 0}, Vec3(2), {0, 0, 45});
         },
         false},
        {"boxes meeting edge to edge",
         [&] {
             // The same pair at 2.7, below 2.83, so the edges now cross.
             box(a, {0, 0, 0}, Vec3(2), {0, 45, 0}), box(b, {2.7f, 0, 0}, Vec3(2), {0, 0, 45});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        EXPECT_EQ(Physics::Overlaps(*a, *b), c.overlap);
        // The answer must not depend on which collider comes first, also when a box meets a
        // sphere.
        EXPECT_EQ(Physics::Overlaps(*b, *a), c.overlap);
        a->GetNode().Destroy();
        b->GetNode().Destroy();
    }
}
