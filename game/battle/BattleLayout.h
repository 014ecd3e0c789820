#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"

// Where things stand in a battle scene: the player's carrier with its take-off and return
// routes, the enemies' formation slots, the submarine's and the bomb's starting points. The
// fight's model moves everything on these positions. A battle scene with points of its own
// copies them in and builds the stage again (FightStage::Build).
struct BattleLayout {
    engine::Vec3 playerPoint{40, 0, -150};
    // Take-off route of the player's planes, in order.
    std::vector<engine::Vec3> playerTakeOff{{40, 6, -140}, {40, 14, -105}};
    // Return routes: 0 for a target at negative x, 1 otherwise; each ends on the deck.
    std::array<std::vector<engine::Vec3>, 2> playerBack{
        std::vector<engine::Vec3>{{-50, 35, -40}, {0, 18, -120}, {40, 6, -150}},
        std::vector<engine::Vec3>{{130, 35, -40}, {80, 18, -120}, {40, 6, -150}}};
    // The carrier's own trigger: boss planes release their missile inside it. Routes bend well
    // short of their attack point, so the sphere reaches far out to meet them.
    float playerTriggerRadius = 220;
    // Enemy formation: rows of SLOTS_PER_ROW slots, the first row nearest the player.
    static constexpr int SLOTS_PER_ROW = 4;
    float slotSpacingX = 45;
    float firstRowZ = 80;
    float rowSpacingZ = 50;
    // Enemies stand at their slot plus a random offset up to this far in x and z.
    float slotScatter = 10;
    // The enemy group slides in from this z to 0.
    float enemyStartZ = 350;
    float enemyMoveInSeconds = 2;
    // Boss routes, from the boss's position.
    std::vector<engine::Vec3> bossTakeOffOffsets{{0, 6, -10}, {0, 14, -45}};
    std::vector<engine::Vec3> bossBackOffsets{{60, 35, -150}, {30, 18, -40}, {0, 6, 0}};
    // A boat's cannons, from the boat's position.
    std::vector<engine::Vec3> boatCannonOffsets{{-4, 5, -6}, {4, 5, -6}};
    // An enemy plane's fire point, from the plane's position.
    engine::Vec3 planeFireOffset{0, 0, -4};
    engine::Vec3 submarinePoint{-50, 0, -300};
    // The submarine surfaces moving along z to this depth.
    float submarineStopZ = 0;
    engine::Vec3 submarineShootOffset{0, 4, 6};
    engine::Vec3 bombPoint{-40, 260, 150};

    // Slots authored for the level being fought (planes, then boats, then the boss); without
    // them the enemies stand in the rows above.
    std::vector<engine::Vec3> slots;

    engine::Vec3 Slot(int index) const {
        if (index >= 0 && index < static_cast<int>(slots.size())) return slots[index];
        int column = index % SLOTS_PER_ROW;
        int row = index / SLOTS_PER_ROW;
        float x = (static_cast<float>(column) - (SLOTS_PER_ROW - 1) * 0.5f) * slotSpacingX;
        return {x, 0, firstRowZ + rowSpacingZ * static_cast<float>(row)};
    }
};
