/*
 * Derives canvas sizes and scale from the screen and tracks the enabled canvases.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A 1080 × 1920 screen gives 750 × 1333.3 units, at 1.44 pixels per unit.
Vec2 Canvas::ScreenSize() {
    return Vec2(kReferenceWidth, kReferenceWidth * static_cast<float>(Screen::Height()) /
                                     static_cast<float>(Screen::Width()));
}

float Canvas::ScreenScale() {
    return static_cast<float>(Screen::Width()) / kReferenceWidth;
}

bool Canvas::IsRoot() const {
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        if (node->GetComponent<Canvas>()) return false;
    return true;
}

Vec2 Canvas::RootSize() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return ScreenSize();
    const RectTransform* rect = GetNode().GetComponent<RectTransform>();
    return rect ? rect->sizeDelta : Vec2(0.0f);
}

void Canvas::OnCreate() {
    // Numbered once at creation, so disabling and enabling again keeps the number, although the
    // canvas then moves to the end of all_.
    order_ = nextOrder_++;
    GetNode().GetOrAddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    all_.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(all_, this);
}

}  // namespace engine::ui
