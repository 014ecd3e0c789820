/*
 * Turns presses and releases of the pointer into taps on colliders. A press remembers the collider
 * under it, and the release casts a new ray and reports a tap only if it finds the same one. In
 * between, the collider may be switched off or destroyed, so the remembered pointer is checked
 * against the live list before use.
 */
#include "engine/physics/ColliderTaps.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/NotifyListeners.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {
namespace {

struct PressedCollider {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
};
PressedCollider pressed;

// Still the same collider, still taking part (the pointer alone could be a new one).
bool StillThere(const PressedCollider& remembered) {
    // The list is searched before the serial is read, since the pointer may no longer lead to a
    // living object.
    const auto& colliders = Physics::Colliders();
    return remembered.collider &&
           std::find(colliders.begin(), colliders.end(), remembered.collider) != colliders.end() &&
           remembered.collider->Serial() == remembered.serial;
}

Collider* ColliderAt(const Vec2& screenPixels) {
    if (UIEventSystem::HitsUI(screenPixels)) return nullptr;
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    // Reach and layers follow the camera, and trigger colliders can be hit too.
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(screenPixels), hit, camera->farClipPlane,
                          camera->cullingMask))
        return nullptr;
    return hit.collider;
}

void TellTapped(Collider& collider) {
    NotifyListeners<ColliderTapListener>(
        collider.GetNode(), [](ColliderTapListener& listener) { listener.OnColliderTap(); });
}

}  // namespace

void ColliderTaps::Step() {
    if (Input::GetMouseButtonDown()) {
        pressed = {};
        if (Collider* hit = ColliderAt(Input::MousePosition())) pressed = {hit, hit->Serial()};
    }
    if (Input::GetMouseButtonUp()) {
        // The press is cleared before listeners run, so Pressed() already returns nullptr inside
        // them.
        PressedCollider released = pressed;
        pressed = {};
        if (!Input::PointerCanceled() && StillThere(released) &&
            ColliderAt(Input::MousePosition()) == released.collider)
            TellTapped(*released.collider);
    }
}

void ColliderTaps::Reset() {
    pressed = {};
}

Collider* ColliderTaps::Pressed() {
    return StillThere(pressed) ? pressed.collider : nullptr;
}

}  // namespace engine
