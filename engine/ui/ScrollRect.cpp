/*
 * Moves a content rectangle within a viewport by writing its anchored position, and keeps it
 * within its ends as movementType asks. OffsetFor is the shared core: it tells how far a proposed
 * position lies past the ends, and dragging, springing, clamping and ScrollIntoView build on its
 * answer. During a drag, Drag places the content and LateUpdate measures its velocity; after
 * EndDrag, LateUpdate uses that velocity to glide or spring back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

// Dragging past an end moves the content less and less, up to the viewport's size at most.
float RubberDelta(float overStretching, float viewSize) {
    // Also guards the division below. Pulling 100 past the end of a 400 view gives (1 - 1 /
    // 1.1375) * 400, about 48, with the sign of the pull kept.
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

// Only a successful lookup is cached; a path that finds nothing is tried again on the next call.
RectTransform* ScrollRect::Content() const {
    if (!content_ && !contentPath.empty())
        if (Node* node = GetNode().Find(contentPath))
            content_ = node->GetComponent<RectTransform>();
    return content_;
}

RectTransform* ScrollRect::Viewport() const {
    if (!viewport_ && !viewportPath.empty())
        if (Node* node = GetNode().Find(viewportPath))
            viewport_ = node->GetComponent<RectTransform>();
    // The fallback to the component's own rectangle is not cached, so a viewport path that
    // resolves later still takes over.
    return viewport_ ? viewport_ : GetNode().GetComponent<RectTransform>();
}

void ScrollRect::ViewBounds(Vec2& low, Vec2& high) const {
    RectTransform* view = Viewport();
    Vec4 rect = view ? view->LocalRect() : Vec4(0.0f);
    low = Vec2(rect.x, rect.y);
    high = low + Vec2(rect.z, rect.w);
}

// In the viewport's space; the content is a child of the viewport.
void ScrollRect::ContentBounds(Vec2& low, Vec2& high) const {
    RectTransform* content = Content();
    if (!content) {
        ViewBounds(low, high);
        return;
    }
    Vec4 rect = content->LocalRect();
    // The local position is where the content's pivot lies in the viewport, and LocalRect is
    // relative to that pivot, so their sum gives the corner.
    Vec2 position(content->GetNode().LocalPosition());
    low = position + Vec2(rect.x, rect.y);
    high = low + Vec2(rect.z, rect.w);
}

// Returns what to add to contentPosition to bring the content back within its ends, zero on an
// axis that is fine or does not scroll. Nothing is moved.
Vec2 ScrollRect::OffsetFor(Vec2 contentPosition) const {
    Vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !Content()) return offset;
    Vec2 viewLow, viewHigh, low, high;
    ViewBounds(viewLow, viewHigh);
    ContentBounds(low, high);
    // Shifts the present bounds to where they would be at the proposed position.
    Vec2 shift = contentPosition - Content()->AnchoredPosition();
    low += shift;
    high += shift;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // Content shorter than the view keeps its start (top, left) at the view's start.
        float excess = (viewHigh[axis] - viewLow[axis]) - (high[axis] - low[axis]);
        // Short content is padded to the view's size, downwards or to the right. Content 200 high
        // in a 500 view gets 300 below it, so resting at the top gives offset 0.
        if (excess > 0) {
            if (axis == 1)
                low[axis] -= excess;
            else
                high[axis] += excess;
        }
        // A gap at the low end gives a negative offset, one at the high end a positive offset. The
        // padding above makes the content at least as large as the view, so one end at most has a
        // gap.
        if (low[axis] > viewLow[axis])
            offset[axis] = viewLow[axis] - low[axis];
        else if (high[axis] < viewHigh[axis])
            offset[axis] = viewHigh[axis] - high[axis];
    }
    return offset;
}

Vec2 ScrollRect::OverscrollOffset() const {
    RectTransform* content = Content();
    return content ? OffsetFor(content->AnchoredPosition()) : Vec2(0.0f);
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* content = Content();
    if (!content) return;
    // An axis that does not scroll keeps its present position, whatever the caller asks.
    if (!horizontal) position.x = content->AnchoredPosition().x;
    if (!vertical) position.y = content->AnchoredPosition().y;
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 viewLow, viewHigh, low, high;
    ViewBounds(viewLow, viewHigh);
    ContentBounds(low, high);
    Vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float range = (high[axis] - low[axis]) - (viewHigh[axis] - viewLow[axis]);
        // A 1000 high content in a 400 view with its low edge 300 below the view's gives 300 / 600
        // = 0.5. Content that fits has no range to divide by and reads as its start: top 1, left
        // 0.
        result[axis] = range <= 0 ? (axis == 1 ? 1.0f : 0.0f) : (viewLow[axis] - low[axis]) / range;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    RectTransform* content = Content();
    if (!content) return;
    Vec2 viewLow, viewHigh, low, high;
    ViewBounds(viewLow, viewHigh);
    ContentBounds(low, high);
    Vec2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float range = std::max(0.0f, (high[axis] - low[axis]) - (viewHigh[axis] - viewLow[axis]));
        // The inverse of NormalizedPosition: 1 puts the low edge a full range below the view's,
        // which lines up the top edges.
        float wantedLow = viewLow[axis] - std::clamp(position[axis], 0.0f, 1.0f) * range;
        // With no range the line above would line up the bottom edges; vertical content that fits
        // hangs from the top instead.
        if (range <= 0 && axis == 1) wantedLow = viewHigh[axis] - (high[axis] - low[axis]);
        anchored[axis] += wantedLow - low[axis];
    }
    content->SetAnchoredPosition(anchored);
    velocity_ = Vec2(0.0f);
}

void ScrollRect::ScrollToTop() {
    SetNormalizedPosition(Vec2(0.0f, 1.0f));
}

void ScrollRect::ScrollIntoView(const RectTransform& item) {
    RectTransform* content = Content();
    RectTransform* view = Viewport();
    if (!content || !view) return;
    const Mat4& viewMatrix = view->LastMatrix();
    // A view scaled to nothing has no usable inverse.
    if (std::abs(glm::determinant(viewMatrix)) < 1e-12f) return;
    // Takes the item's local units to the space shared by both last matrices, then back into the
    // view's local units.
    Mat4 toView = glm::inverse(viewMatrix) * item.LastMatrix();
    Vec2 corners[4];
    Corners(item.LocalRect(), corners);
    Vec2 low(INFINITY), high(-INFINITY);
    // The box around all four corners also covers an item that is rotated or scaled against the
    // view.
    for (Vec2 corner : corners) {
        Vec2 placed(Apply(toView, corner));
        low = glm::min(low, placed);
        high = glm::max(high, placed);
    }
    Vec2 viewLow, viewHigh;
    ViewBounds(viewLow, viewHigh);
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // An item already in view matches no branch and moves nothing. One spanning -250 to -150
        // in a view from -200 to 200 moves up by 50.
        if (high[axis] - low[axis] > viewHigh[axis] - viewLow[axis])
            position[axis] += axis == 1 ? viewHigh[axis] - high[axis] : viewLow[axis] - low[axis];
        else if (high[axis] > viewHigh[axis])
            position[axis] += viewHigh[axis] - high[axis];
        else if (low[axis] < viewLow[axis])
            position[axis] += viewLow[axis] - low[axis];
    }
    // The offset trims the move where it would pull the content past its ends.
    SetContentPosition(position + OffsetFor(position));
    // Otherwise a glide still running would carry the item away again.
    velocity_ = Vec2(0.0f);
}

void ScrollRect::BeginDrag(Vec2 pointer) {
    if (!Content()) return;
    dragging_ = true;
    velocity_ = Vec2(0.0f);
    dragStartPointer_ = pointer;
    dragStartContent_ = Content()->AnchoredPosition();
}

void ScrollRect::Drag(Vec2 pointer) {
    if (!dragging_ || !Content()) return;
    // Measured from the start of the drag, not from the last event, so the rubber band's damping
    // does not build up and the content returns exactly with the pointer.
    Vec2 position = dragStartContent_ + (pointer - dragStartPointer_);
    Vec2 offset = OffsetFor(position);
    if (movementType == MovementType::Clamped) {
        position += offset;
    } else if (movementType == MovementType::Elastic) {
        Vec2 viewLow, viewHigh;
        ViewBounds(viewLow, viewHigh);
        // Adding the offset puts the content at its end, and subtracting the damped offset lets it
        // pass by less than the pointer did: 100 past a 400 view shows about 48.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0)
                position[axis] = position[axis] + offset[axis] -
                                 RubberDelta(offset[axis], viewHigh[axis] - viewLow[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::EndDrag() {
    // The velocity stays, for LateUpdate to glide on with.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    Vec2 position = content->AnchoredPosition();
    if (!dragging_ && dt > 0) {
        Vec2 offset = OffsetFor(position);
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? horizontal : vertical)) continue;
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // The speed goes in and is read back, so a flick's velocity carries into the
                // spring and on to the next frame.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                            elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, half a
                // second keeps about 0.37 of the velocity and a full second 0.135.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += OffsetFor(position);
        SetContentPosition(position);
    }
    // hasPrevious_ keeps the first frame from measuring a jump from the zero start value.
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        Vec2 newVelocity = (position - previousPosition_) / dt;
        // Blending smooths uneven pointer events: a frame of 1/60 s takes about 0.17 of the new
        // velocity, one of 0.1 s or more takes it whole.
        velocity_ = glm::mix(velocity_, newVelocity, std::min(dt * 10.0f, 1.0f));
    }
    // Recorded on frames without a drag too, so a new drag measures from the latest place.
    previousPosition_ = content->AnchoredPosition();
    hasPrevious_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vec2(0.0f);
    UISystem::Instance().Forget(this);
}

void ScrollRect::OnDestroy() {
    UISystem::Instance().Forget(this);
}

}  // namespace engine::ui
