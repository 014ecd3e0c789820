/*
 * Rescales its node once a frame from the height of world the main camera shows at the node's
 * depth.
 */
#include "scene/ScreenSizeProxy.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

void ScreenSizeProxy::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    int width = engine::Screen::Width(), height = engine::Screen::Height();
    if (!camera || width <= 0 || height <= 0) return;
    const engine::Node& eye = camera->GetNode();
    engine::Node& node = GetNode();
    // The height of the world the camera shows at the canvas's depth.
    float shown = 2.0f * camera->orthographicSize;
    if (!camera->orthographic) {
        float depth = glm::dot(node.Position() - eye.Position(), eye.Forward());
        // At or behind the camera there is no usable depth, so the last scale stays.
        if (depth <= 0) return;
        shown = 2.0f * depth * std::tan(glm::radians(camera->fieldOfView) / 2.0f);
    }
    float screenUnits = engine::ui::Canvas::kReferenceWidth * static_cast<float>(height) /
                        static_cast<float>(width);
    // On a 750 by 1500 screen screenUnits is 1500; an orthographicSize of 15 shows 30, so with
    // unitsPerUnit 1 the scale is 0.02.
    float scale = unitsPerUnit * shown / screenUnits;
    const engine::Node* parent = node.Parent();
    float parentScale = parent ? parent->LossyScale().x : 1.0f;
    // The parent's scale is divided out; its x stands for all three axes.
    if (parentScale > 0) node.SetLocalScale(scale / parentScale);
}
