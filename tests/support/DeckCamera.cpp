/*
 * Centres a node in the main camera's view by sliding the camera without turning it, then brings
 * the camera manager's state in line.
 */
#include "support/DeckCamera.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "scene/CameraMgr.h"

void LookAtNode(const engine::Node* node) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !node) return;
    engine::Node& eye = camera->GetNode();
    engine::Vec3 forward = eye.Forward();
    engine::Vec3 target = node->Position();
    if (const auto* collider = node->GetComponent<engine::Collider>())
        target = node->TransformPoint(collider->center);
    engine::Vec3 offset = target - eye.Position();
    // Taking out the part along forward keeps the viewing depth: with forward (0, 0, -1), an
    // offset of (3, 2, -10) moves the eye by (3, 2, 0).
    eye.SetPosition(eye.Position() + offset - forward * glm::dot(offset, forward));
    CameraMgr& cameras = CameraMgr::Instance();
    cameras.targetPos = eye.Position();
    cameras.velocity = engine::Vec3(0.0f);
}
