#pragma once
#include <string>

#include "shell/SendEnums.h"

// The progress values that table missions share, saved as whole numbers: one per kind, and one
// per world for the strips reached.
namespace mission_progress {

// "UnlockFactory", "PlayTime" ...; "ReachFloor_5" for the strips of world 5.
std::string Key(MissionType type, int world);
double Get(MissionType type, int world);
// Stored rounded to the nearest whole number, halves to the even one.
void Set(MissionType type, int world, double value);
// The nearest whole number, halves to the even one.
double Whole(double value);

}  // namespace mission_progress
