/*
 * Turns the layout's placed graphics into flat hit records and answers pointer queries from them.
 * RecordHits keeps the drawing order, so Raycast walks the records backwards to meet the topmost
 * first: screen canvases as parallelograms in pixels, then world canvases by casting a ray from
 * each camera. The static conversions use a rectangle's last matrix instead and need no records.
 * Process carries one press from down to up through pressed_, scroll_ and dragging_, asking its
 * callback what lies under the pointer.
 */
#include "engine/ui/UIPointer.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {
namespace {

// Solves point = a + s (b - a) + t (d - a) on the plane of a parallelogram.
bool InsideParallelogram(Vec2 point, Vec2 a, Vec2 b, Vec2 d) {
    // Cramer's rule on the two sides. With a = (0, 0), b = (10, 0), d = (0, 20) and the point (5,
    // 5), the determinant is 200, s = 100 / 200 = 0.5 and t = 50 / 200 = 0.25, so the point is
    // inside.
    Vec2 u = b - a, v = d - a, w = point - a;
    float determinant = u.x * v.y - u.y * v.x;
    // A rectangle squashed to a line or a point has no area to hit, and dividing by its
    // determinant would blow up.
    if (std::abs(determinant) < 1e-9f) return false;
    float s = (w.x * v.y - w.y * v.x) / determinant;
    float t = (u.x * w.y - u.y * w.x) / determinant;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

// The search starts at the node itself and climbs past inactive or disabled components. A null
// node gives null, so the result of a missed raycast can be passed straight in.
template <typename T>
T* FindInParents(Node* node) {
    for (; node; node = node->Parent())
        if (T* found = node->GetComponent<T>(); found && found->IsActiveAndEnabled()) return found;
    return nullptr;
}

}  // namespace

void UIPointer::RecordHits(const UILayout& layout) {
    hits_.clear();
    // Screen canvases go in before world canvases, each list in drawing order. Raycast's reverse
    // walk depends on this.
    for (const auto* canvases : {&layout.Overlay(), &layout.World()}) {
        for (const PlacedCanvas& canvas : *canvases) {
            for (const PlacedGraphic& placed : canvas.graphics) {
                if (!placed.graphic->raycastTarget || !placed.blocksRaycasts) continue;
                HitRecord& record = hits_.emplace_back();
                Vec2 corners[4];
                Corners(placed.rect, corners);
                // Corner 0 serves as the origin and corners 1 and 3 as its neighbours in Contains
                // and Raycast, so the corners must stay in order around the rectangle.
                for (int c = 0; c < 4; ++c)
                    record.corners[c] = Apply(placed.matrix, corners[c]);
                record.world = canvas.world;
                record.layerBit = canvas.layerBit;
                record.clipped = placed.clipped;
                record.clip = placed.clip;
                record.node = placed.node;
                record.graphic = placed.graphic;
                record.interactable = placed.interactable;
            }
        }
    }
}

bool UIPointer::Contains(const HitRecord& record, Vec2 screen) {
    // The clip holds left, bottom, right and top, so z and w are edges and not a size.
    if (record.clipped && (screen.x < record.clip.x || screen.y < record.clip.y ||
                           screen.x > record.clip.z || screen.y > record.clip.w))
        return false;
    return InsideParallelogram(screen, Vec2(record.corners[0]), Vec2(record.corners[1]),
                               Vec2(record.corners[3]));
}

UIPointer::Hit UIPointer::Raycast(Vec2 screen) const {
    // A graphic that is not interactable still ends the search, and so covers whatever lies
    // beneath it.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if (!it->world && Contains(*it, screen)) return {it->node, it->graphic, it->interactable};

    std::vector<Camera*> cameras = Camera::AllCameras();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        // Width and height are in z and w here, unlike in a clip. A camera whose viewport does not
        // hold the point is skipped.
        Vec4 pixels = (*camera)->PixelRect();
        if (screen.x < pixels.x || screen.y < pixels.y || screen.x > pixels.x + pixels.z ||
            screen.y > pixels.y + pixels.w)
            continue;
        Ray ray = (*camera)->ScreenPointToRay(screen);
        // The first record hit in reverse drawing order wins; distances along the ray are not
        // compared.
        for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
            if (!it->world || !((*camera)->cullingMask & it->layerBit)) continue;
            Vec3 a = it->corners[0], u = it->corners[1] - a, v = it->corners[3] - a;
            Vec3 normal = glm::cross(u, v);
            float facing = glm::dot(normal, ray.direction);
            // The ray runs parallel to the plane, or the rectangle has no area. The sign of facing
            // is not tested, so a rectangle can be hit from either side.
            if (std::abs(facing) < 1e-9f) continue;
            float distance = glm::dot(normal, a - ray.origin) / facing;
            // The plane lies behind the ray's origin.
            if (distance < 0) continue;
            Vec3 w = ray.At(distance) - a;
            float uu = glm::dot(u, u), vv = glm::dot(v, v);
            if (uu <= 0 || vv <= 0) continue;
            // The rectangle's sides are perpendicular, so the projections give its coordinates.
            float s = glm::dot(w, u) / uu, t = glm::dot(w, v) / vv;
            if (s >= 0 && s <= 1 && t >= 0 && t <= 1)
                return {it->node, it->graphic, it->interactable};
        }
    }
    return {};
}

bool UIPointer::ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) {
    const Mat4& matrix = rect.LastMatrix();
    // A matrix flattened by a zero scale has no inverse.
    if (std::abs(glm::determinant(matrix)) < 1e-12f) return false;
    Mat4 inverse = glm::inverse(matrix);
    if (!rect.LastInWorld()) {
        local = Vec2(inverse * Vec4(screen, 0.0f, 1.0f));
        return true;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    Ray ray = camera->ScreenPointToRay(screen);
    // The ray is moved into the rectangle's own space, where its plane is z = 0. The point takes w
    // = 1 and the direction w = 0, so that translation shifts only the point.
    Vec3 origin(inverse * Vec4(ray.origin, 1.0f));
    Vec3 direction(inverse * Vec4(ray.direction, 0.0f));
    if (std::abs(direction.z) < 1e-9f) return false;
    // Slides along the ray to z = 0: with origin.z = 10 and direction.z = -2 the factor is -5, and
    // 10 - (-2)(-5) = 0.
    local = Vec2(origin - direction * (origin.z / direction.z));
    return true;
}

bool UIPointer::LocalToScreen(const RectTransform& rect, Vec2 local, Vec2& screen) {
    Vec3 placed(rect.LastMatrix() * Vec4(local, 0.0f, 1.0f));
    if (!rect.LastInWorld()) {
        screen = Vec2(placed);
        return true;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    Vec3 pixels = camera->WorldToScreenPoint(placed);
    // Written even when the point lies behind the camera; only the return value tells the two
    // cases apart.
    screen = Vec2(pixels);
    return pixels.z > 0;
}

bool UIPointer::BoundsOnScreen(const RectTransform& rect, Vec4& bounds) {
    Vec2 corners[4];
    Corners(rect.LocalRect(), corners);
    // The infinities let the first corner set both limits. Every corner is taken because under
    // rotation any of them can be the outermost. On failure bounds is left untouched.
    Vec2 low(INFINITY), high(-INFINITY);
    for (Vec2 corner : corners) {
        Vec2 screen(0.0f);
        if (!LocalToScreen(rect, corner, screen)) return false;
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    bounds = Vec4(low, high);
    return true;
}

// The pointers kept between frames do not own their components, so one going away must be dropped
// here before Process uses it again. A drag dropped this way gets no EndDrag.
void UIPointer::Forget(const Component* component) {
    if (component == pressed_) pressed_ = nullptr;
    if (component == scroll_) {
        scroll_ = nullptr;
        dragging_ = false;
    }
}

void UIPointer::Reset() {
    hits_.clear();
    pressed_ = nullptr;
    scroll_ = nullptr;
    dragging_ = false;
}

// The three steps run in order, so a press and release reported in the same frame still make a
// click.
void UIPointer::Process(const std::function<Hit(Vec2)>& raycast) {
    bool down = Input::GetMouseButtonDown(), held = Input::GetMouseButton(),
         up = Input::GetMouseButtonUp();
    if (!down && !held && !up) return;
    Vec2 position = Input::MousePosition();
    auto buttonAt = [&](const Hit& hit) -> Button* {
        // Both must agree: the canvas groups above the graphic that was hit, and the button's own
        // state. The hit graphic may be a child of the button, such as its label.
        Button* button = hit.interactable ? FindInParents<Button>(hit.node) : nullptr;
        return button && button->Interactable() ? button : nullptr;
    };
    auto viewportPoint = [&](Vec2 screen, Vec2& local) {
        RectTransform* viewport = scroll_ ? scroll_->Viewport() : nullptr;
        return viewport && ScreenToLocal(*viewport, screen, local);
    };

    if (down) {
        Hit hit = raycast(position);
        pressed_ = buttonAt(hit);
        scroll_ = FindInParents<ScrollRect>(hit.node);
        dragging_ = false;
        pressPosition_ = position;
        if (pressed_) pressed_->SetPressed(true);
    }
    if (held && !down) {
        // The threshold is scaled from canvas units to pixels: at a ScreenScale of 2 the pointer
        // must travel more than 20 pixels.
        if (scroll_ && !dragging_ &&
            glm::length(position - pressPosition_) > kDragThreshold * Canvas::ScreenScale()) {
            // The scroll view takes the press over, so releasing on the button no longer clicks
            // it.
            if (pressed_) pressed_->SetPressed(false);
            pressed_ = nullptr;
            Vec2 local;
            // The drag begins where the pointer went down, so the travel spent reaching the
            // threshold is not lost. If the point cannot be converted, dragging_ stays false and
            // the next held frame tries again.
            if (viewportPoint(pressPosition_, local)) {
                dragging_ = true;
                scroll_->BeginDrag(local);
            }
        }
        Vec2 local;
        if (dragging_ && scroll_ && viewportPoint(position, local)) {
            scroll_->Drag(local);
        } else if (pressed_) {
            // Pressed looks only while the pointer stays on the button.
            pressed_->SetPressed(buttonAt(raycast(position)) == pressed_);
        }
    }
    if (up) {
        if (dragging_ && scroll_) {
            scroll_->EndDrag();
        } else if (pressed_) {
            Button* released = buttonAt(raycast(position));
            // pressed_ is cleared before Click runs, so the local copy carries the button through
            // to the call.
            Button* button = pressed_;
            button->SetPressed(false);
            pressed_ = nullptr;
            // Leaving the button and coming back still clicks. A cancelled pointer only restores
            // the look.
            if (released == button && !Input::PointerCanceled()) button->Click();
        }
        pressed_ = nullptr;
        scroll_ = nullptr;
        dragging_ = false;
    }
}

}  // namespace engine::ui
