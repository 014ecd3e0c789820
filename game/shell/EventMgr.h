#pragma once
#include <functional>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/Component.h"

// Sits beside an animated model; the model's clips call these methods at marked frames.
class EventMgr : public engine::Component, public engine::AnimationEventListener {
  public:
    std::function<void()> darkDownAction;
    std::function<void()> darkUpAction;
    std::function<void()> finishAppearAction;
    std::function<void()> deadFinish;
    std::function<void()> playerDeadAction;

    void DarkDown() { Invoke(darkDownAction); }
    void DarkUp() { Invoke(darkUpAction); }
    void FinishAppear() { Invoke(finishAppearAction); }
    void EnemyDead() { Invoke(deadFinish); }
    // The effect is over: its object goes back to the pool.
    void GainFXFinish();
    // The player's carrier has finished dying: the battle is lost.
    void PlayerDead() { Invoke(playerDeadAction); }

    // Calls the method an animation event names; false when there is no such event.
    bool Fire(std::string_view eventName);
    void OnAnimationEvent(std::string_view eventName) override { Fire(eventName); }

  private:
    static void Invoke(const std::function<void()>& action) {
        if (action) action();
    }
};
