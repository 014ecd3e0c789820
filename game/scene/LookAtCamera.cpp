/*
 * Copies the main camera's rotation rather than aiming at its position, and leaves the object's
 * rotation as it is while there is no main camera.
 */
#include "scene/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

void LookAtCamera::LateUpdate() {
    if (const engine::Camera* main = engine::Camera::Main())
        GetNode().SetRotation(main->GetNode().Rotation());
}
