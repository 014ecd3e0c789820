#pragma once
#include <string>
#include <utility>

#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "shell/LocalSave.h"

// A late save in the current store: world 45 reached and current, every world unlocked, and
// world 45's strips, flyways and ships bought at the top level, with gold to spare.
inline void FillLateSave() {
    LocalSave::SetBool("IS_GUIDE", false);
    LocalSave::SetBool(UpgradeMgr::HAS_CHANGE_SAVE, false);
    LocalSave::SetInt(WorldMgr::MAX_UNLOCK_WORLD_ID, 45);
    LocalSave::SetInt(WorldMgr::CUR_WORLD_ID_KEY, 45);
    LocalSave::SetDouble("Gold", 1e280);
    for (int w = 1; w <= 45; ++w)
        LocalSave::SetString("World_" + std::to_string(w) + "_IS_UNLOCK", "Unlock");
    const std::pair<const char*, int> lines[] = {{"LandStrip", 5}, {"Fly", 3}, {"Ship", 7}};
    for (const auto& [tag, count] : lines)
        for (int i = 0; i < count; ++i) {
            std::string key = std::string(tag) + "_45_" + std::to_string(i) + "_";
            LocalSave::SetString(key + "UNLOCK_STATE", "Unlock");
            LocalSave::SetInt(key + "LEVEL", 25);
        }
}
