/*
 * Holds the level of one upgrade line and derives its price, effect and display step. Worker lines
 * compute these here and pay in gold, whereas runway lines ask the world registry, which also
 * takes their payment. Both kinds store a level of their own under a key made of world and row. A
 * purchase pays or delegates first, then saves the level, then reports success.
 */
#include "economy/UpgradeLineInfo.h"

#include <algorithm>

#include "economy/CurrencyMgr.h"
#include "economy/EconomyMath.h"
#include "economy/GuideState.h"
#include "economy/WorldMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

// GetKey reads worldIndex and refUpgrade, so both must stay declared before levelKey_ in the
// class.
UpgradeLineInfo::UpgradeLineInfo(int world, const RefUpgradeLine& row)
    : worldIndex(world), refUpgrade(row), levelKey_(GetKey(LEVEL)) {
    int first = GetDefaultValue();
    m_level = LocalSave::GetIntInRange(levelKey_, first, first, std::max(refUpgrade.MaxLv, first));
}

std::string UpgradeLineInfo::GetKey(const char* key) const {
    return "Upgrade_" + std::to_string(worldIndex) + "_" + std::to_string(refUpgrade.Index) + "_" +
           key;
}

void UpgradeLineInfo::SetLevel(int level) {
    m_level = level;
    LocalSave::SetInt(levelKey_, level);
}

int UpgradeLineInfo::GetDefaultValue() const {
    return IsWorker() && refUpgrade.UpgradeLineType == UpgradeLineType::Hire ? 0 : 1;
}

double UpgradeLineInfo::SpeedCost() const {
    // At level 10 the cost is 12 x 10^2 x 10 = 12000, at level 11 it is 12 x 10^3 x 11 = 132000,
    // before the world factor.
    int e = m_level <= COST_STEP_LEVEL ? 2 : 3;
    return 12 * economy::Pow10(e) * m_level *
           economy::WorldFactor(WorldMgr::Instance().CurWorldID());
}

double UpgradeLineInfo::GetCost() const {
    WorldMgr& worlds = WorldMgr::Instance();
    if (!IsWorker()) return worlds.GetUpgradeCost(UsingType::Runway, FlywayIndex());
    switch (refUpgrade.UpgradeLineType) {
        case UpgradeLineType::Capacity:
            return capacityCostMul * SpeedCost();
        case UpgradeLineType::Speed:
            return SpeedCost();
        case UpgradeLineType::Hire:
            // The first hire is free.
            if (m_level == 0) return 0;
            // Level 1 gives 2 x 10^3 x 1 = 2000 and level 2 gives 2 x 10^4 x 4 = 80000, before the
            // world factor. At level 0 the formula would be negative, so the test above has to
            // stay.
            return 2 * economy::Pow10(m_level + 2) * (3 * m_level - 2) *
                   economy::WorldFactor(worlds.CurWorldID());
        default:
            return 0;
    }
}

double UpgradeLineInfo::GetValue() const {
    if (!IsWorker()) return WorldMgr::Instance().GetRunwayTime(FlywayIndex());
    switch (refUpgrade.UpgradeLineType) {
        case UpgradeLineType::Hire:
            return m_level;
        case UpgradeLineType::Speed:
            // Each level above the first adds 5%: level 11 gives 1.5.
            return 1 + 0.05 * (m_level - 1);
        case UpgradeLineType::Capacity:
            return m_level + 1;
        default:
            return 0;
    }
}

int UpgradeLineInfo::WorkerStep() const {
    // Integer division: levels 1 to 4 are step 1, level 5 is step 2 and level 15 is step 4. Above
    // that a step takes ten levels, so level 25 is step 5.
    return m_level <= LAST_STEP_LEVEL ? m_level / STEP_MUL + 1
                                      : (m_level - LAST_STEP_LEVEL) / 10 + 4;
}

int UpgradeLineInfo::GetStep() const {
    if (!IsWorker()) return WorldMgr::Instance().GetShowStep(UsingType::Runway, FlywayIndex());
    switch (refUpgrade.UpgradeLineType) {
        case UpgradeLineType::Capacity: {
            int perStar = refUpgrade.MaxLv / 5;
            // A MaxLv of 25 gives 5 levels per step, so level 12 is step 2. A MaxLv below 5 makes
            // perStar 0, and the test avoids dividing by it.
            return perStar == 0 ? 0 : m_level / perStar;
        }
        case UpgradeLineType::Speed:
            return WorkerStep();
        case UpgradeLineType::Hire:
            return m_level;
        default:
            return 0;
    }
}

float UpgradeLineInfo::GetStepPercent() const {
    if (!IsWorker()) return WorldMgr::Instance().GetStepProgress(UsingType::Runway, FlywayIndex());
    if (refUpgrade.MaxLv <= 0) return 0;
    return static_cast<float>(m_level) / static_cast<float>(refUpgrade.MaxLv);
}

int UpgradeLineInfo::GetPrestigeLevel() const {
    if (IsWorker()) return -1;
    return WorldMgr::Instance().GetPrestigeLevel(UsingType::Runway, FlywayIndex());
}

bool UpgradeLineInfo::CheckUnlock() const {
    return IsWorker() || WorldMgr::Instance().CheckUnlock(UsingType::Runway, FlywayIndex());
}

bool UpgradeLineInfo::CheckCanUpgrade() const {
    if (!CheckUnlock()) return false;
    return m_level < refUpgrade.MaxLv && CurrencyMgr::Instance().Gold() >= GetCost();
}

void UpgradeLineInfo::Upgrade() {
    const GuideState& guide = GuideState::Get();
    if (guide.IsGuide() && guide.GuideNum() == HIRE_GUIDE_STEP && IsWorker() &&
        refUpgrade.UpgradeLineType == UpgradeLineType::Hire)
        Send::SendMsg(SendType::NextGuide);
    Args line = Args::Of(refUpgrade.UsingType, refUpgrade.UpgradeLineType, FlywayIndex());
    if (IsWorker()) {
        // Charged before SetLevel, because the price depends on the level still held.
        CurrencyMgr::Instance().MinusGold(GetCost());
    } else {
        // The world registry levels the flyway, which pays its own price.
        Send::SendMsg(SendType::UpgradeLine, line);
    }
    SetLevel(m_level + 1);
    // Sent after the level is saved, so receivers read the new one.
    Send::SendMsg(SendType::UpgradeSuccess, line);
}
