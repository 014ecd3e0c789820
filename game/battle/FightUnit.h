#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Animator;
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class EventMgr;
class FightData;
class FightStage;

// What a battle unit does on its model's events: its attacks, its death and the end of its
// death animation. A unit stands at a position of the stage; a scene object may be bound to it
// (BindObject), whose animator then plays the death and tells its end. Without an animator the
// death ends at once. The object's HP bar follows the unit's HP and hides at its death, when its
// destroy effect shows.
class FightUnit {
  public:
    FightUnit() = default;
    virtual ~FightUnit();
    FightUnit(const FightUnit&) = delete;
    FightUnit& operator=(const FightUnit&) = delete;

    FightData* info = nullptr;
    // Position in the formation, before the enemy group's offset.
    engine::Vec3 localPosition{0};
    // The sphere where the planes sent at this unit release their missile.
    float triggerRadius = 0;
    engine::Animator* anim = nullptr;
    EventMgr* animEvent = nullptr;
    engine::Node* itemGO = nullptr;

    void SetData(FightStage& stage, FightData& data, const engine::Vec3& position);
    // The scene object of the unit: its animator (may be absent) plays the death.
    void BindObject(engine::Node* node);
    // Drops every subscription and the scene object.
    virtual void Clear();
    engine::Vec3 GetPosition() const;

    virtual void Atk() {}
    virtual void Dead();
    virtual void DeadFinish();
    virtual void StartBattle();

  protected:
    FightStage* stage_ = nullptr;
    engine::Node* hpGO = nullptr;
    engine::ui::Text* txtHP = nullptr;
    engine::ui::Image* imgHPFill = nullptr;
    engine::Node* brokenFX = nullptr;

    void UnbindObject();
    // The look of a fresh unit on its (maybe reused) object.
    virtual void InitView();
    void RefreshAction();
};

class PlayerUnit : public FightUnit {
  public:
    void Atk() override;
    void DeadFinish() override;
    // The carrier's own trigger, where boss planes release their missile.
    void StartBattle() override;
    // A point near the carrier, for the enemies' aim.
    engine::Vec3 GetPlayerPoint() const;
};

class BossUnit : public FightUnit {
  public:
    void Atk() override;
};

class BoatUnit : public FightUnit {
  public:
    void Atk() override;
};

class PlaneUnit : public FightUnit {
  public:
    // One aim point near the player, chosen when the unit is set up.
    engine::Vec3 fireTarget{0};
    void Atk() override;
    // A plane's death has no animation: its model goes and its destroy effect plays.
    void Dead() override;

  protected:
    void InitView() override;

  private:
    // The active look under "Root", with its "model" and "destroyFX".
    engine::Node* Look() const;
};
