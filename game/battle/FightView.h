#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

// The battle scene's places: the unit holders, the formation slots of the level fought, the
// camera point, the water or space of the carrier model, the submarine's and the bomb's start
// points and the missiles' holder; and the enemy group's approach. The units are bound to it by
// the fight.
class FightView {
  public:
    static constexpr float ENEMY_START_Z = 350.0f;
    static constexpr float ENEMY_MOVE_SECONDS = 2.0f;
    static constexpr int SPACE_MODEL = 3;

    engine::Node* itemGO = nullptr;
    engine::Node* enemyRoot = nullptr;
    engine::Node* playerPoint = nullptr;
    engine::Node* pointRoot = nullptr;
    engine::Node* unitRoot = nullptr;
    engine::Node* cameraRoot = nullptr;
    engine::Node* water = nullptr;
    engine::Node* space = nullptr;
    engine::Node* submarinePoint = nullptr;
    engine::Node* bombPoint = nullptr;
    engine::Node* bulletRoot = nullptr;
    // Enemies stand up to this far from their slot in x and z.
    float extraRange = 10.0f;

    // Binds the battle object's children for level `mapIndex` (1 to 25 within its round) of
    // carrier model `modelIndex` (1 to 3), shows its water or space and puts the enemy group at
    // its start.
    void SetScene(engine::Node* battle, int modelIndex, int mapIndex);
    // Where enemy `slot` of the level stands in the enemy group: its slot, scattered.
    engine::Vec3 GetSlotPosition(int slot) const;
    // The battle camera's place (the camera root's child 1).
    engine::Node* GetCameraPos() const;
    // Slides the enemy group to its place, then calls `arrived`.
    void EnemyMoveIn(std::function<void()> arrived);
    // Stops the approach and forgets the battle object.
    void Clear();
};
