/*
 * Keeps shared mission progress in the save under a key built from the kind and, for the two floor
 * kinds, the world.
 */
#include "rewards/MissionProgress.h"

#include <cmath>
#include <limits>

#include "engine/core/EnumNames.h"
#include "shell/LocalSave.h"

namespace mission_progress {

std::string Key(MissionType type, int world) {
    std::string key = engine::EnumName(type);
    bool perWorld = type == MissionType::ReachFloor || type == MissionType::ReachFloorAny;
    // World 0 keeps the plain key, and other kinds ignore the world: UnlockFactory with world 5 is
    // still "UnlockFactory".
    if (perWorld && world != 0) key += "_" + std::to_string(world);
    return key;
}

double Get(MissionType type, int world) {
    return LocalSave::GetDoubleInRange(Key(type, world), "0", 0,
                                       std::numeric_limits<double>::max());
}

void Set(MissionType type, int world, double value) {
    LocalSave::SetDouble(Key(type, world), Whole(value));
}

double Whole(double value) {
    // 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
    return std::nearbyint(value);
}

}  // namespace mission_progress
