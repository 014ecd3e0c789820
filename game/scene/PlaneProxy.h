#pragma once
#include <vector>

#include "economy/GuideSteps.h"
#include "economy/ItemType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "scene/PlaneState.h"
#include "scene/PooledObject.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine
class FlyView;

// A deck plane: it lands on its strip, queues, taxis to a free flyway, waits there for the oil
// drums and missiles it asks for, rolls to the catapult, waits for the countdown and flies off,
// paying its strip's gain. Every move is a tween whose completion leads to the next state; a
// move lasts its distance divided by the speed.
class PlaneProxy : public engine::Component, public PooledObject {
  public:
    static constexpr float defaultSpeed = 10.0f;
    static constexpr float boostSpeed = 20.0f;
    static constexpr float LANDING_SPEED = 20.0f;
    // Queue slot k stands this much further along -Z than slot k - 1.
    static constexpr float QUEUE_SPACING = 13.0f;
    // The guide step whose departure ends the follow of the first plane.
    static constexpr int FOLLOW_GUIDE_STEP = GuideStep::FollowPlane;
    static constexpr int GUIDE_OIL_WANT = 2;

    float rotateTime = 0.3f;
    float moveSpeed = defaultSpeed;
    float landingSpeed = LANDING_SPEED;
    engine::Node* modelRoot = nullptr;
    engine::Node* curModel = nullptr;
    engine::Node* itemRoot = nullptr;
    engine::Node* fireFX = nullptr;
    engine::Node* smokeFX = nullptr;
    engine::Node* shadow = nullptr;
    int lineIndex = 0;
    FlyView* offsetFly = nullptr;
    int flyIndex = 0;
    PlaneState state = PlaneState::None;
    int oilWantCount = 0, missileWantCount = 0;
    int curOil = 0, curMissile = 0;
    int offsetOil = 0, offsetMissile = 0;
    bool isScale = false;
    float outZ = 180.0f;
    int landingRunwayIndex = 0;
    engine::Node* trail = nullptr;
    int modelIndex = 0;
    int flyFlag = 0;
    engine::Animator* planeAnim = nullptr;
    engine::Node* fxPoint = nullptr;
    double rankMul = 1;

    // A fresh plane of strip `line` (global line number `runwayIndex`), showing `model`, made from
    // the strip's slot `flag`; it starts its landing.
    void SetModel(int line, int runwayIndex, int model, int flag);
    // Enters `next`; nothing happens when the plane is already in it.
    void SwitchState(PlaneState next);
    void RefreshMoveLine();
    void CheckWait();
    void CheckWant();
    bool CheckOilSurviceMax() const { return curOil + offsetOil >= oilWantCount; }
    bool CheckMissileSurviceMax() const { return curMissile + offsetMissile >= missileWantCount; }
    bool CheckSurviceMax() const { return CheckOilSurviceMax() && CheckMissileSurviceMax(); }
    int CheckOilWant() const { return oilWantCount - curOil - offsetOil; }
    int CheckMissileWant() const { return missileWantCount - curMissile - offsetMissile; }
    void AddOffset(ItemType type, int count);
    void AddCount(ItemType type);
    // Where workers hand over, or nullptr without a flyway.
    engine::Node* GetSubmitPoint() const;
    engine::Node* GetItemRoot() const { return itemRoot; }
    // A random want size for the plane's strip.
    int GetStuffCount() const;
    // The aircraft change: the plane shows another model in place.
    void Replace(int value);
    // Shows a model without any state change (the visiting boat's plane).
    void BoatSetModel(int index);
    void RefreshModel();
    void RefreshRankMul();
    void RefreshSpeed();
    void StopWorld(bool isStop);
    void Recycle() override;
    // First in its strip's queue.
    bool IsQueueHead() const;

    static double RankMulOf(int model);

  protected:
    void OnCreate() override;

  private:
    struct ModelParts {
        engine::Node* model = nullptr;
        engine::Node* fire = nullptr;
        engine::Node* smoke = nullptr;
        engine::Node* shadow = nullptr;
        engine::Animator* animator = nullptr;
    };

    void OnEnterState(PlaneState entered);
    void EnterLanding();
    void LandingFinish();
    void MoveLineFinish();
    void EnterMoveToStay();
    void EnterFly();
    void FlyOutFinish();
    void SetSpeedParam(float speed);
    void SetFlyParam(bool fly);
    // Moves in a straight line at `speed` (world or local target) and then runs `next`.
    void MoveTo(const engine::Vec3& target, bool local, float speed, void (PlaneProxy::*next)());
    void ArriveOutPoint();
    void ArriveMidPoint();
    void ArriveHolder();
    void ArriveWaitPoint();
    void ArriveReadyPoint();

    std::vector<ModelParts> models_;
    engine::Vec3 baseScale_{1.0f};
};
