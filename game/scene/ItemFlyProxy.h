#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "scene/PooledObject.h"

// An oil drum or a missile that flies in a 0.5 s arc to a local position in its new holder: from
// a depot's stock to a worker (it stays), or from a worker to a plane (it shrinks to nothing on
// the way and goes back to the pool on landing). A new flight ends the running one first.
class ItemFlyProxy : public engine::Component, public PooledObject {
  public:
    static constexpr float FLY_SECONDS = 0.5f;
    static constexpr float ARC_HEIGHT = 2.0f;
    static constexpr float APPEAR_SECONDS = 0.1f;

    void FlyTo(const engine::Vec3& pos, bool isRecycle);
    // A new stock item grows from nothing.
    void Appear();
    void Recycle() override;

    // The flight's local position at parameter t: straight in x and z, `ARC_HEIGHT` above the
    // straight line at the middle.
    static engine::Vec3 ArcPoint(const engine::Vec3& start, const engine::Vec3& end, float t);

    engine::Tween tweener;

  protected:
    void OnCreate() override;

  private:
    void Land();

    engine::Vec3 start_{0.0f};
    engine::Vec3 target_{0.0f};
    bool isRecycle_ = false;
    engine::Vec3 baseScale_{1.0f};
};
