/*
 * Runs one icon through two tweens in a row: Spawn sends it outwards, and the end of that burst
 * calls Collect, which sends it to the target. `tweener` holds whichever stage is running, so a
 * new Spawn can stop it. After arrival the callback runs and the node returns to the pool, ready
 * for another Spawn.
 */
#include "ui/FxCoinProxy.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "economy/EconomyRandom.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "shell/ObjectPool.h"

void FxCoinProxy::OnCreate() {
    imgCoin = GetNode().GetComponent<engine::ui::Image>();
}

void FxCoinProxy::Spawn(const engine::Vec3& spawn, const engine::Vec3& target, float radius,
                        float scale) {
    engine::Node& node = GetNode();
    // The component is reused, so a tween left from an earlier flight must not go on moving the
    // node.
    tweener.Kill();
    canCollect = false;
    node.SetPosition(spawn);
    node.SetLocalScale(scale);
    spawnPos = spawn;
    targetPos = target;
    // (0, radius) turned about the start by a whole number of degrees, 0 to 360.
    float angle = glm::radians(static_cast<float>(EconomyRandom::Range(0, 361)));
    float reach = radius * kCanvasUnitsPerUnit;
    flyPos = spawn + engine::Vec3(-std::sin(angle) * reach, std::cos(angle) * reach, 0.0f);
    // Converted back to units, the time depends on the radius alone: radius 2 is a reach of 320
    // canvas units and takes 1 second.
    float seconds = glm::distance(spawn, flyPos) / kCanvasUnitsPerUnit * kBurstSecondsPerUnit;
    tweener =
        engine::Tweens::Move(node, flyPos, seconds).SetUnscaled().BindTo(node).OnComplete([this] {
            canCollect = true;
            Collect();
        });
}

void FxCoinProxy::Collect() {
    // Open only between the end of the burst and the first call, so each Spawn leads to at most
    // one flight to the target.
    if (!canCollect) return;
    canCollect = false;
    tweener.Kill();
    engine::Node& node = GetNode();
    // At the default speed of 5 this is 800 canvas units per second, so 1600 units take 2 seconds.
    // The easing makes that an average.
    float seconds = glm::distance(node.Position(), targetPos) / (speed * kCanvasUnitsPerUnit);
    tweener = engine::Tweens::Move(node, targetPos, seconds)
                  .SetEase(engine::Ease::InOutQuad)
                  .SetUnscaled()
                  .BindTo(node)
                  .OnComplete([this] {
                      tweener = {};
                      if (onArrive) onArrive();
                      // Last, because the pool may hand the node out again once it has it back.
                      ObjectPool::Instance().Recycle(&GetNode());
                  });
}
