#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
}

// One flying icon of a reward, taken from the pool: it bursts out a little way in a random
// direction, then flies into the balance and goes back to the pool. It carries no money: the
// sender has credited the reward already.
class FxCoinProxy : public engine::Component {
  public:
    // The figures of a flight are in the units of the interface camera, whose view is ten of
    // them high; the 750-unit canvas of a phone is about 1600 canvas units high.
    static constexpr float kCanvasUnitsPerUnit = 160.0f;
    // Seconds per unit of the burst.
    static constexpr float kBurstSecondsPerUnit = 0.5f;

    engine::ui::Image* imgCoin = nullptr;
    engine::Vec3 spawnPos{0.0f};
    engine::Vec3 flyPos{0.0f};
    engine::Vec3 targetPos{0.0f};
    engine::Tween tweener;
    bool canCollect = false;
    // Units per second of the flight into the balance.
    float speed = 5.0f;
    // Runs when the icon has reached the balance, just before it goes back to the pool.
    std::function<void()> onArrive;

    // From `spawn` out to `radius` units in a random direction of the screen's plane, then to
    // `target` (world positions of the interface), at `scale` times its own size.
    void Spawn(const engine::Vec3& spawn, const engine::Vec3& target, float radius, float scale);

  protected:
    void OnCreate() override;

  private:
    void Collect();
};
