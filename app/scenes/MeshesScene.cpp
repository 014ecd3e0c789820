#include <cmath>

#include "Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SeaBackdrop.h"
#include "engine/scene/Scene.h"

using namespace engine;

// `count` meshes of six kinds in two materials (opaque lit and transparent) spread over a
// deck-sized area, with every object's colour its own: the draw calls should follow the kinds
// and materials, not the objects.
void BuildMeshesScene(int count) {
    Scene& scene = Scene::Current();
    scene.CreateNode("Sun")->AddComponent<Light>()->GetNode().SetLocalEulerAngles(Vec3(50, 30, 0));
    Node* cameraNode = scene.CreateNode("Camera");
    cameraNode->SetTag("MainCamera");
    cameraNode->SetLocalPosition(Vec3(-60, 90, -60));
    cameraNode->LookAt(Vec3(0, 0, 0));
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 60;
    scene.CreateNode("Sea")->AddComponent<SeaBackdrop>()->GetNode().SetLocalPosition(
        Vec3(0, -2, 0));

    const MeshKind kinds[] = {MeshKind::Box,    MeshKind::Cylinder, MeshKind::Cone,
                              MeshKind::Sphere, MeshKind::Wedge,    MeshKind::RoundedBox};
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        Node* node = scene.CreateNode("Mesh");
        float x = (static_cast<float>(i % side) - side * 0.5f) * 3.0f;
        float z = (static_cast<float>(i / side) - side * 0.5f) * 3.0f;
        node->SetLocalPosition(Vec3(x, 1, z));
        node->SetLocalEulerAngles(Vec3(0, static_cast<float>(i * 37 % 360), 0));
        MeshShape shape;
        shape.kind = kinds[i % 6];
        shape.size = Vec3(2, 2, 2);
        Material material;
        material.color =
            Vec4(0.3f + 0.7f * static_cast<float>(i % 7) / 6,
                 0.4f + 0.5f * static_cast<float>(i % 5) / 4,
                 0.5f + 0.5f * static_cast<float>(i % 3) / 2, i % 10 == 0 ? 0.6f : 1.0f);
        material.state.transparent = i % 10 == 0;
        node->AddComponent<MeshRenderer>(shape, material);
    }
}
