/*
 * Moves a pooled item along an arc with a tween from 0 to 1, and returns it to the pool on landing
 * if the flight asked for that.
 */
#include "scene/ItemFlyProxy.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "shell/ObjectPool.h"

void ItemFlyProxy::OnCreate() {
    baseScale_ = GetNode().LocalScale();
}

engine::Vec3 ItemFlyProxy::ArcPoint(const engine::Vec3& start, const engine::Vec3& end, float t) {
    float along = std::clamp(t, 0.0f, 1.0f);
    engine::Vec3 point = start + (end - start) * along;
    // t - t * t peaks at 0.25, so the factor 4 makes the peak ARC_HEIGHT: 2 at t 0.5, 1.5 at t
    // 0.25.
    point.y += 4.0f * ARC_HEIGHT * (t - t * t);
    return point;
}

void ItemFlyProxy::FlyTo(const engine::Vec3& pos, bool isRecycle) {
    engine::Node& node = GetNode();
    // A running flight or appearance ends here, at full size.
    engine::Tweens::KillAll(&node);
    node.SetLocalScale(baseScale_);
    // The start is a local position, so the item must already be under its new holder when the
    // flight begins.
    start_ = node.LocalPosition();
    target_ = pos;
    isRecycle_ = isRecycle;
    if (isRecycle) engine::Tweens::Scale(node, 0.0f, FLY_SECONDS);
    tweener = engine::Tweens::Value(
                  0.0f, 1.0f, FLY_SECONDS,
                  [this](float t) { GetNode().SetLocalPosition(ArcPoint(start_, target_, t)); })
                  .BindTo(node)
                  .OnComplete([this] { Land(); });
}

void ItemFlyProxy::Appear() {
    engine::Node& node = GetNode();
    engine::Tweens::KillAll(&node);
    node.SetLocalScale(0.0f);
    engine::Tweens::Scale(node, baseScale_, APPEAR_SECONDS);
}

void ItemFlyProxy::Land() {
    if (isRecycle_) Recycle();
}

void ItemFlyProxy::Recycle() {
    engine::Node& node = GetNode();
    // A second call on an item already in the pool does nothing.
    if (ObjectPool::Instance().IsIdle(node)) return;
    engine::Tweens::KillAll(&node);
    // The shrinking flight ends at scale 0; without this the item would be invisible at its next
    // use.
    node.SetLocalScale(baseScale_);
    isRecycle_ = false;
    ObjectPool::Instance().Recycle(&node);
}
