/*
 * Keeps the number of owned packs of one boost in memory and in the local save together, and hands
 * the time of used packs to BoostMgr.
 */
#include "rewards/BoostInfo.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "rewards/BoostMgr.h"
#include "shell/LocalSave.h"

BoostInfo::BoostInfo(const RefBoost& ref) : refBoost(ref), index(ref.Index) {
    m_boostBackpack = LocalSave::GetIntInRange(Key(), 0, 0, std::numeric_limits<int>::max());
}

std::string BoostInfo::Key() const {
    return "BoostBackpack_" + std::to_string(index);
}

void BoostInfo::SetBoostBackpack(int value) {
    m_boostBackpack = value;
    LocalSave::SetInt(Key(), value);
}

void BoostInfo::Add(bool /*showTip*/) {
    // At the largest int the stock stays as it is, so the addition cannot overflow.
    if (m_boostBackpack < std::numeric_limits<int>::max()) SetBoostBackpack(m_boostBackpack + 1);
}

void BoostInfo::Use(int count) {
    if (count <= 0 || m_boostBackpack < count) {
        engine::Log::Error("Not much boost_" + std::to_string(index));
        return;
    }
    SetBoostBackpack(m_boostBackpack - count);
    // The product is formed in 64 bits, so a large count cannot overflow an int here.
    BoostMgr::Instance().AddTime(refBoost.BoostType,
                                 static_cast<std::int64_t>(refBoost.Time) * count);
}
