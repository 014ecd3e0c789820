#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "rewards/FlyRewardType.h"

class Args;
namespace engine {
class Node;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
}  // namespace engine

// The flying reward: a supply drop that floats in from the side of the screen when the boost
// manager offers one, drifts from side to side and leaves after 30 s; a tap opens its claim
// window. It offers cash (income per second x 100) or, while the speed boost is off, the speed
// boost. The window that hosts it calls OnOpen, OnClose, Step and StopWorld.
//
// Its path is given in the overlay's units (x -4..4 across the screen, y up, z the depth), drawn
// at UNIT interface units each from the middle of the screen. Every wander ends in a pause; a
// hidden or leaving reward stops both, and a pause that ends after that does nothing.
class FlyRewardProxy : public engine::Component {
  public:
    static constexpr float ANIM_TIME = 4;
    static constexpr float WAIT_TIME = 3;
    static constexpr float Z_POS = 99;
    static constexpr float REWARD_DISAPPEAR_TIME = 30;
    static constexpr float ENTER_TIME = 2;
    static constexpr float UNIT = 120;
    const engine::Vec3 spawnPos{4, 0, 99};
    const engine::Vec3 offsetPos{0, -1, 0};
    const std::vector<engine::Vec3> posList = {{2, 3, 99}, {0, 0, 100}, {2, -2, 99}};

    void OnOpen();
    void OnClose();
    void StopWorld(bool stop);
    // The host's frame step.
    void Step();
    void Show();
    void Hide();
    void Reset();
    void RepeMove();
    void RecycleMove();
    void RandomPos();
    std::vector<engine::Vec3> GetMovePath(const engine::Vec3& start, const engine::Vec3& end,
                                          int count) const;
    static float GetRamdomLength(int i);
    void OnRewardClick();
    void StopAnim();
    void Recycle();

    bool IsShown() const;
    bool IsRecycling() const { return isRecycle; }
    bool IsStopped() const { return isStop; }
    FlyRewardType CurRewardType() const { return curRewardType; }
    double Reward() const { return reward; }
    int Dir() const { return dir; }
    const engine::Vec3& RepePos() const { return repePos; }
    // Where it is now, in the overlay's units.
    engine::Vec3 Position() const;
    // A wander or its pause is under way.
    bool IsWandering() const;

  protected:
    void OnCreate() override;

  private:
    void OnShowFlyReward(const Args& args);
    void Place(const engine::Vec3& position);
    // Flies along `points` (overlay units) in `seconds`, then runs `done` unless the flight was
    // stopped.
    engine::Tween Fly(std::vector<engine::Vec3> points, float seconds, std::function<void()> done);
    void ChooseReward();

    engine::Node* ItemGO = nullptr;
    engine::ui::RectTransform* Trans = nullptr;
    engine::ui::Button* btnReward = nullptr;
    std::vector<engine::Node*> rewardModelList;
    bool isStop = false;
    bool backNextFlag = false;
    int dir = 1;
    double startTime = 0;
    engine::Vec3 repePos{2, 3, 99};
    engine::Vec3 position_{4, 0, 99};
    engine::Tween moveTW, repeTW;
    bool isRecycle = false;
    engine::RoutineHandle coDelay;
    double reward = 0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    bool open_ = false;
    // Every StopAnim starts a new run: a step of an older one does nothing.
    int run_ = 0;
};
