#include "boot/PlayerHand.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "scene/CameraMgr.h"

using engine::Input;
using engine::Vec2;

namespace {

// The middle of the screen that the interface bars leave free, as shares of its size: a button
// is tapped there.
constexpr float kSafeLeft = 0.15f, kSafeRight = 0.85f, kSafeBottom = 0.22f, kSafeTop = 0.78f;
// Where a finger may press and let go, as shares of the screen size.
constexpr float kReachMargin = 0.08f;
constexpr int kDragFrames = 8;
constexpr int kMaxDrags = 8;
constexpr int kMaxSettleFrames = 120;
// The camera has stopped when it is this close to its target.
constexpr float kSettledDistance = 0.05f;
// A drag shorter than this on an axis teaches nothing about that axis.
constexpr float kLearnPixels = 24.0f;
// Less content travel than this share of the finger's counts as the camera held at a limit.
constexpr float kStuckShare = 0.05f;

float Width() {
    return static_cast<float>(engine::Screen::Width());
}

float Height() {
    return static_cast<float>(engine::Screen::Height());
}

Vec2 Middle() {
    return Vec2(Width(), Height()) * 0.5f;
}

bool InsideMargin(Vec2 point, float margin) {
    return point.x >= margin * Width() && point.x <= (1 - margin) * Width() &&
           point.y >= margin * Height() && point.y <= (1 - margin) * Height();
}

}  // namespace

bool PlayerHand::ScreenPointOf(const engine::Node& button, Vec2& screen) {
    const auto* rect = button.GetComponent<engine::ui::RectTransform>();
    if (!rect || !button.ActiveInHierarchy()) return false;
    if (engine::ui::UISystem::Instance().CenterOnScreen(*rect, screen)) return true;
    // A canvas off the screen is not laid out: where its object stands is enough to drag by.
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    screen = Vec2(camera->WorldToScreenPoint(button.Position()));
    return true;
}

bool PlayerHand::ScreenRectOf(const engine::Node& button, engine::Vec4& rect) {
    const auto* transform = button.GetComponent<engine::ui::RectTransform>();
    if (!transform || !button.ActiveInHierarchy()) return false;
    return engine::ui::UIPointer::BoundsOnScreen(*transform, rect);
}

void PlayerHand::Reach(std::function<engine::Node*()> button) {
    Cancel();
    button_ = std::move(button);
    stage_ = Stage::Look;
    frames_ = drags_ = 0;
    stuckX_ = stuckY_ = false;
}

void PlayerHand::Cancel() {
    if (stage_ == Stage::Drag || stage_ == Stage::Release || stage_ == Stage::TapUp)
        Input::FeedMouseUp(Input::MousePosition());
    stage_ = Stage::Idle;
}

bool PlayerHand::InSafeArea(Vec2 point) const {
    return point.x >= kSafeLeft * Width() && point.x <= kSafeRight * Width() &&
           point.y >= kSafeBottom * Height() && point.y <= kSafeTop * Height();
}

bool PlayerHand::OnButton(const engine::Node& button, Vec2 point) const {
    for (engine::Node* hit = engine::ui::UISystem::Instance().Raycast(point).node; hit;
         hit = hit->Parent())
        if (hit == &button) return true;
    return false;
}

bool PlayerHand::OnOverlay(const engine::Node& button) {
    // A nested canvas draws the way its outermost one does.
    const engine::ui::Canvas* root = nullptr;
    for (const engine::Node* node = &button; node; node = node->Parent())
        if (const auto* canvas = node->GetComponent<engine::ui::Canvas>()) root = canvas;
    return root && root->renderMode == engine::ui::RenderMode::ScreenSpaceOverlay;
}

bool PlayerHand::CameraSettled() {
    CameraMgr& cameras = CameraMgr::Instance();
    return !cameras.m_cameraMain || glm::distance(cameras.m_cameraMain->GetNode().Position(),
                                                  cameras.targetPos) < kSettledDistance;
}

PlayerHand::Result PlayerHand::Step() {
    ++frames_;
    switch (stage_) {
        case Stage::Idle:
            return Result::Unreachable;
        case Stage::Look:
            return Look();
        case Stage::Press:
            Input::FeedMouseMove(from_);
            Input::FeedMouseDown(from_);
            stage_ = Stage::Drag;
            frames_ = 0;
            return Result::Busy;
        case Stage::Drag:
            Input::FeedMouseMove(from_ +
                                 (to_ - from_) * (static_cast<float>(frames_) / kDragFrames));
            if (frames_ >= kDragFrames) stage_ = Stage::Release;
            return Result::Busy;
        case Stage::Release:
            Input::FeedMouseUp(to_);
            stage_ = Stage::Settle;
            frames_ = 0;
            return Result::Busy;
        case Stage::Settle: {
            if (!CameraSettled() && frames_ < kMaxSettleFrames) return Result::Busy;
            engine::Node* button = button_ ? button_() : nullptr;
            Vec2 after(0.0f);
            if (!button || !ScreenPointOf(*button, after)) {
                stage_ = Stage::Idle;
                return Result::Unreachable;
            }
            LearnFromDrag(pointBefore_, after);
            stage_ = Stage::Look;
            return Look();
        }
        case Stage::TapDown:
            Input::FeedMouseMove(tapAt_);
            Input::FeedMouseDown(tapAt_);
            stage_ = Stage::TapUp;
            return Result::Busy;
        case Stage::TapUp:
            Input::FeedMouseUp(tapAt_);
            stage_ = Stage::Tapped;
            return Result::Busy;
        case Stage::Tapped:
            stage_ = Stage::Idle;
            return Result::Tapped;
    }
    return Result::Unreachable;
}

PlayerHand::Result PlayerHand::Look() {
    engine::Node* button = button_ ? button_() : nullptr;
    Vec2 point(0.0f);
    if (!button || !ScreenPointOf(*button, point)) {
        stage_ = Stage::Idle;
        return Result::Unreachable;
    }
    bool held = stuckX_ || stuckY_ || drags_ >= kMaxDrags;
    // A window's button does not move with a drag: it is tapped where it stands.
    if (InSafeArea(point) || (held && InsideMargin(point, kReachMargin)) ||
        (OnOverlay(*button) && InsideMargin(point, 0))) {
        if (!OnButton(*button, point)) {
            stage_ = Stage::Idle;
            return Result::Unreachable;
        }
        tapAt_ = point;
        stage_ = Stage::TapDown;
        return Step();
    }
    if (drags_ >= kMaxDrags || !PlanDrag(point)) {
        stage_ = Stage::Idle;
        return Result::Unreachable;
    }
    ++drags_;
    pointBefore_ = point;
    stage_ = Stage::Press;
    return Step();
}

bool PlayerHand::PlanDrag(Vec2 point) {
    // The finger travel that would bring the button to the middle, cut to what the screen holds.
    Vec2 wanted = (Middle() - point) / follow_;
    if (stuckX_) wanted.x = 0;
    if (stuckY_) wanted.y = 0;
    Vec2 size(Width(), Height());
    Vec2 reach = size * (1 - 2 * kReachMargin) * 0.95f;
    wanted = glm::clamp(wanted, -reach, reach);
    // A long drag can start only in a narrow band at the screen's edge, where a button may stand
    // (a tip's): a shorter one starts elsewhere, and the next look drags on.
    for (float share : {1.0f, 0.5f, 0.25f}) {
        Vec2 drag = wanted * share;
        if (glm::length(drag) < engine::ui::UIPointer::kDragThreshold) return false;
        if (PlanPath(drag)) return true;
    }
    return false;
}

bool PlayerHand::PlanPath(Vec2 drag) {
    Vec2 size(Width(), Height());
    Vec2 low = size * kReachMargin, high = size * (1 - kReachMargin);
    // Where the finger may press for the whole drag to stay within reach.
    Vec2 first = glm::max(low, low - drag), last = glm::min(high, high - drag);
    // Press and let go where no button is, so that the drag clicks nothing.
    auto& interface = engine::ui::UISystem::Instance();
    auto take = [&](Vec2 from) {
        from = glm::clamp(from, first, last);
        Vec2 to = from + drag;
        if (interface.HitsUI(from) || interface.HitsUI(to)) return false;
        from_ = from;
        to_ = to;
        return true;
    };
    // Round the middle first, then anywhere the drag fits.
    for (Vec2 shift : {Vec2(0, 0), Vec2(0.15f, 0), Vec2(-0.15f, 0), Vec2(0, 0.1f), Vec2(0, -0.1f),
                       Vec2(0.15f, 0.1f), Vec2(-0.15f, -0.1f)})
        if (take(Middle() - drag * 0.5f + shift * size)) return true;
    constexpr int kSteps = 6;
    for (int row = 0; row <= kSteps; ++row)
        for (int column = 0; column <= kSteps; ++column)
            if (take(first + (last - first) * Vec2(column, row) / static_cast<float>(kSteps)))
                return true;
    return false;
}

bool PlayerHand::TargetAtLimit() {
    const engine::Vec3& target = CameraMgr::Instance().targetPos;
    return target.x <= CameraMgr::LIMIT_POS_LEFT || target.x >= CameraMgr::LIMIT_POS_RIGHT ||
           target.z <= CameraMgr::LIMIT_POS_DOWN || target.z >= CameraMgr::LIMIT_POS_UP;
}

void PlayerHand::LearnFromDrag(Vec2 before, Vec2 after) {
    // A limit cuts the camera's travel on both screen axes at once: nothing to learn, and no
    // further drag helps.
    if (TargetAtLimit()) {
        stuckX_ = stuckY_ = true;
        return;
    }
    Vec2 finger = to_ - from_, moved = after - before;
    auto learn = [](float fingerTravel, float contentTravel, float& share, bool& stuck) {
        if (std::abs(fingerTravel) < kLearnPixels) return;
        float ratio = contentTravel / fingerTravel;
        if (ratio < kStuckShare)
            stuck = true;
        else
            share = ratio;
    };
    learn(finger.x, moved.x, follow_.x, stuckX_);
    learn(finger.y, moved.y, follow_.y, stuckY_);
}
