#include <cmath>

#include "Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SeaBackdrop.h"
#include "engine/scene/Scene.h"

using namespace engine;

// `count` meshes on a square around `center`: opaque ones of six kinds, every object its own
// colour, and a soft transparent shadow under every fourth, as the deck has them.
void AddMeshField(int count, const Vec3& center, float spacing) {
    Scene& scene = Scene::Current();
    const MeshKind kinds[] = {MeshKind::Box,    MeshKind::Cylinder, MeshKind::Cone,
                              MeshKind::Sphere, MeshKind::Wedge,    MeshKind::RoundedBox};
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        bool shadow = i % 5 == 4;
        int cell = shadow ? i - 1 : i;
        float x = center.x + (static_cast<float>(cell % side) - side * 0.5f) * spacing;
        float z = center.z + (static_cast<float>(cell / side) - side * 0.5f) * spacing;
        Node* node = scene.CreateNode(shadow ? "Shadow" : "Mesh");
        MeshShape shape;
        Material material;
        if (shadow) {
            node->SetLocalPosition(Vec3(x, center.y + 0.02f, z));
            shape.kind = MeshKind::Plane;
            shape.size = Vec3(spacing * 1.3f, 1, spacing * 1.3f);
            material.color = Vec4(0, 0, 0, 0.4f);
            material.state.transparent = true;
            material.state.softEdge = true;
        } else {
            node->SetLocalPosition(Vec3(x, center.y + spacing * 0.7f, z));
            node->SetLocalEulerAngles(Vec3(0, static_cast<float>(i * 37 % 360), 0));
            shape.kind = kinds[i % 6];
            shape.size = Vec3(spacing * 0.72f);
            material.color = Vec4(0.3f + 0.7f * static_cast<float>(i % 7) / 6,
                                  0.4f + 0.5f * static_cast<float>(i % 5) / 4,
                                  0.5f + 0.5f * static_cast<float>(i % 3) / 2, 1.0f);
        }
        node->AddComponent<MeshRenderer>(shape, material);
    }
}

// The field alone on a deck-sized square, under the deck camera: the draw calls should follow
// the kinds and materials, not the objects.
void BuildMeshesScene(int count) {
    Scene& scene = Scene::Current();
    scene.CreateNode("Sun")->AddComponent<Light>()->GetNode().SetLocalEulerAngles(Vec3(50, 30, 0));
    AddDeckCamera(Vec3(-60, 90, -60), Vec3(0, 0, 0), 60);
    scene.CreateNode("Sea")->AddComponent<SeaBackdrop>()->GetNode().SetLocalPosition(
        Vec3(0, -2, 0));
    AddMeshField(count, Vec3(0.0f), 1.25f);
}
