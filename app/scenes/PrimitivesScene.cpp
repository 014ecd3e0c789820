/*
 * Builds the primitives scene out of nodes in the current Scene. BuildPrimitivesScene first has
 * BuildSeaAndPrimitives lay down the light, the sea and the meshes, then places a deck camera and
 * a space camera. Layers keep the two views apart: the deck camera's mask takes layer 0, while the
 * stars and the space camera use layer 3. Nothing is cleared first, so the builders add to
 * whatever the scene already holds.
 */
#include <vector>

#include "Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SeaBackdrop.h"
#include "engine/render/Starfield.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// `extra` carries what only some kinds need, such as a radius or outline points. Its kind and size
// are overwritten by the arguments, so setting them there has no effect.
Node* AddMesh(const char* name, MeshKind kind, const Vec3& position, const Vec3& size,
              const Vec4& color, const MeshShape& extra = {}) {
    Node* node = Scene::Current().CreateNode(name);
    node->SetLocalPosition(position);
    MeshShape shape = extra;
    shape.kind = kind;
    shape.size = size;
    node->AddComponent<MeshRenderer>(shape)->SetColor(color);
    return node;
}

MeshShape RoundedCorners(float radius) {
    MeshShape shape;
    shape.radius = radius;
    return shape;
}

Vec4 Hex(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

}  // namespace

// The sun, the sea, and every primitive on a deck.
void BuildSeaAndPrimitives() {
    Scene& scene = Scene::Current();
    Node* sun = scene.CreateNode("Sun");
    sun->SetLocalEulerAngles(Vec3(50, 30, 0));
    sun->AddComponent<Light>();

    Node* sea = scene.CreateNode("Sea");
    sea->SetLocalPosition(Vec3(0, -1.5f, 0));
    sea->AddComponent<SeaBackdrop>();

    AddMesh("Deck", MeshKind::RoundedBox, Vec3(0, -0.5f, 0), Vec3(22, 2, 34), Hex(0x8A9099),
            RoundedCorners(0.8f));
    AddMesh("Box", MeshKind::Box, Vec3(-6, 1.5f, 10), Vec3(3, 3, 3), Hex(0xE04F3A));
    AddMesh("RoundedBox", MeshKind::RoundedBox, Vec3(0, 1.5f, 10), Vec3(4, 3, 3), Hex(0xF2B134),
            RoundedCorners(0.7f));
    AddMesh("Cylinder", MeshKind::Cylinder, Vec3(6, 2, 10), Vec3(3, 4, 3), Hex(0x3FA34D));
    AddMesh("Cone", MeshKind::Cone, Vec3(-6, 2, 2), Vec3(3.5f, 4, 3.5f), Hex(0x2F80ED));
    AddMesh("Sphere", MeshKind::Sphere, Vec3(0, 2, 2), Vec3(4, 4, 4), Hex(0xEDEDED));
    AddMesh("Wedge", MeshKind::Wedge, Vec3(6, 1.5f, 2), Vec3(3, 3, 4), Hex(0x9B51E0));
    // The points run counter-clockwise with y up: the shaft is 2 wide, the head 4.4 wide, and the
    // tip is at (0, 2.5).
    MeshShape arrow;
    arrow.points = {{-1, -2},  {1, -2},       {1, 0.5f}, {2.2f, 0.5f},
                    {0, 2.5f}, {-2.2f, 0.5f}, {-1, 0.5f}};
    AddMesh("Outline", MeshKind::Outline, Vec3(0, 0.5f, -7), Vec3(1.2f, 0.4f, 1.2f), Hex(0xFFFFFF),
            arrow);
    auto* stripe =
        AddMesh("Stripe", MeshKind::Plane, Vec3(-7, 0.52f, -7), Vec3(1.2f, 1, 12), Hex(0xF4D03F))
            ->GetComponent<MeshRenderer>();
    // This is a local copy, so the change reaches the renderer only through SetMaterial.
    Material unlit = stripe->GetMaterial();
    unlit.state.shading = Shading::Unlit;
    stripe->SetMaterial(unlit);
    auto* shadow =
        AddMesh("Shadow", MeshKind::Plane, Vec3(7, 0.52f, -7), Vec3(6, 1, 6), Hex(0x000000, 0.45f))
            ->GetComponent<MeshRenderer>();
    Material soft = shadow->GetMaterial();
    soft.state.transparent = true;
    soft.state.softEdge = true;
    shadow->SetMaterial(soft);
    AddMesh("Hovering", MeshKind::Box, Vec3(7, 3, -7), Vec3(2.5f, 1, 2.5f), Hex(0xE04F3A));
}

Camera* AddDeckCamera(const Vec3& position, const Vec3& target, float size) {
    Node* node = Scene::Current().CreateNode("DeckCamera");
    node->SetTag("MainCamera");
    node->SetLocalPosition(position);
    // LookAt comes after the position is set, because the direction to the target depends on where
    // the node stands.
    node->LookAt(target);
    auto* camera = node->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    camera->cullingMask = 1u << 0;
    return camera;
}

// Every primitive on a deck at sea, seen as the deck camera sees it, with a starfield in a
// second camera at the top.
void BuildPrimitivesScene() {
    BuildSeaAndPrimitives();
    AddDeckCamera(Vec3(0, 50, -45), Vec3(0, 0, 0), 22);

    Node* spaceCamera = Scene::Current().CreateNode("SpaceCamera");
    spaceCamera->SetLocalPosition(Vec3(0, 60, 0));
    spaceCamera->SetLocalEulerAngles(Vec3(90, 0, 0));
    auto* space = spaceCamera->AddComponent<Camera>();
    space->depth = 1;
    space->fieldOfView = 60;
    space->backgroundColor = Hex(0x070B1A);
    // The view starts at 0.85 of the height and takes the remaining 0.15, across the full width.
    space->rect = Vec4(0, 0.85f, 1, 0.15f);
    // Bit 3 has to match the layer given to the stars below; the deck camera's mask leaves that
    // bit out.
    space->cullingMask = 1u << 3;
    Node* stars = Scene::Current().CreateNode("Stars");
    stars->SetLayer(3);
    stars->AddComponent<Starfield>()->starSize = 1.5f;
}
