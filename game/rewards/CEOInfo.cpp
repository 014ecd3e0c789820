/*
 * Loads a CEO card's saved level and its skills from the table row, and raises the level against
 * diamonds. Each upgrade is saved before CEOUpgrade is posted, so listeners find the new level.
 */
#include "rewards/CEOInfo.h"

#include <sstream>

#include "economy/CurrencyMgr.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

CEOInfo::CEOInfo(const RefCEO& row) : refCEO(row) {
    Lv = LocalSave::GetIntInRange(Key(), 0, 0, MAX_LV);
    std::stringstream skills(refCEO.Skills);
    std::string item;
    // The numbers are separated by commas. Text that is no number is logged and skipped; a number
    // without a skill row is skipped silently.
    while (std::getline(skills, item, ',')) {
        int index = 0;
        if (!engine::culture::TryParseInt(item, index)) {
            engine::Log::Warning("CEO " + std::to_string(refCEO.Index) + ": skill \"" + item +
                                 "\" is no number");
            continue;
        }
        if (const RefCEOSkill* skill = RefCEOSkill::cacheMap.Find(index))
            skillList.push_back(skill);
    }
}

double CEOInfo::GetCost() const {
    // With a Cost of 10, the step from level 1 to 2 takes 10 diamonds and the step from 4 to 5
    // takes 16.
    return static_cast<double>(refCEO.Cost + 2 * Lv - 2);
}

bool CEOInfo::CanUpgrade() const {
    return CurrencyMgr::Instance().Diamond() >= GetCost();
}

void CEOInfo::Upgrade(bool free) {
    if (IsMax() || (!free && !CanUpgrade())) return;
    if (!free) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        // The price depends on Lv, so it must be taken before the level rises.
        currency.MinusDiamond(GetCost(), DiamondSource::CEO);
    }
    SetLv(Lv + 1);
    Send::SendMsg(SendType::CEOUpgrade);
}

void CEOInfo::Reset() {
    SetLv(0);
}

void CEOInfo::SetLv(int lv) {
    Lv = lv;
    LocalSave::SetInt(Key(), lv);
}
