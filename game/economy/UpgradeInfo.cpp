/*
 * Keeps the level of one research, prices the next level and pays for it. The level is loaded from
 * the local store at construction and written back on each change, under a key made of world and
 * row index. A common price also depends on the current world and on the summed research bonuses,
 * so it can change while the level stays the same. Buying takes the payment, raises the level and
 * then announces it.
 */
#include "economy/UpgradeInfo.h"

#include <algorithm>
#include <cmath>

#include "economy/CurrencyMgr.h"
#include "economy/EconomyMath.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Culture.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

UpgradeInfo::UpgradeInfo(const RefUpgrade& row, int world)
    : refUpgrade(row),
      worldIndex(world),
      levelKey_(std::to_string(world) + "_" + std::to_string(row.Index) + "_UpgradeLv") {
    InitData();
}

void UpgradeInfo::InitData() {
    // The floor of 0 keeps the range valid if the row has a negative Max.
    m_Lv = LocalSave::GetIntInRange(levelKey_, 0, 0, std::max(refUpgrade.Max, 0));
}

void UpgradeInfo::SetLv(int level) {
    m_Lv = level;
    LocalSave::SetInt(levelKey_, level);
}

float UpgradeInfo::GetLvProgress() const {
    return refUpgrade.Max > 0 ? static_cast<float>(m_Lv) / static_cast<float>(refUpgrade.Max)
                              : 1.0f;
}

bool UpgradeInfo::IsUnLock() const {
    return IsEpic() || worldIndex == WorldMgr::Instance().CurWorldID();
}

double UpgradeInfo::GetCost() const {
    if (IsEpic())
        return refUpgrade.GrindRate * static_cast<float>(m_Lv) +
               static_cast<float>(refUpgrade.BaseCost);
    // The exponent is single precision: its whole part is the power of ten, its fraction the
    // extra factor.
    float e = 2.0f * refUpgrade.GrindRate * (static_cast<float>(m_Lv + 1) * 0.43f);
    // With GrindRate 1 at level 4, e is about 2 x 5 x 0.43 = 4.3, so the price is 10^4 x 1.3 x
    // BaseCost before world factor and discount.
    float t = std::trunc(e);
    float f = std::fmod(e, 1.0f);
    double discount = UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost);
    return economy::WorldFactor(WorldMgr::Instance().CurWorldID()) *
           economy::Pow10(static_cast<int>(t)) * refUpgrade.BaseCost * (1 + f) * (1 - discount);
}

bool UpgradeInfo::CanUpgrade() const {
    if (m_Lv >= refUpgrade.Max) return false;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    return (IsEpic() ? currency.Diamond() : currency.Gold()) >= GetCost();
}

bool UpgradeInfo::CanFreeUpgradeCount() const {
    return IsUnLock() && m_Lv < refUpgrade.Max && !CanUpgrade();
}

float UpgradeInfo::GetProfit(int lv) const {
    return refUpgrade.Profit * static_cast<float>(lv == 0 ? m_Lv : lv);
}

std::string UpgradeInfo::GetProfitStr(int lv) const {
    float value = GetProfit(lv);
    ProfitType type = refUpgrade.ProfitType;
    if (type == ProfitType::AutoCollectTime || type == ProfitType::BoostTime)
        return "+" + engine::culture::FormatFloat(value) + " min";
    // With Profit 0.025, level 3 shows "+7.5%" and level 4 shows "+10%"; an explicit `lv` keeps
    // one decimal.
    bool wholePercent = lv == 0 && m_Lv % 2 == 0;
    return "+" + engine::culture::FormatFixed(value * 100.0, wholePercent ? 0 : 1) + "%";
}

void UpgradeInfo::Upgrade(bool isFree) {
    // Payment comes before SetLv because GetCost reads the current level. Balance and maximum
    // level are not tested here but in CanUpgrade.
    if (!isFree) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        if (IsEpic()) {
            currency.MinusDiamond(GetCost(), DiamondSource::Research);
        } else {
            currency.MinusGold(GetCost());
        }
    }
    SetLv(m_Lv + 1);
    Send::SendMsg(SendType::ResearchRefresh);
}

void UpgradeInfo::MaxAll() {
    SetLv(refUpgrade.Max);
    Send::SendMsg(SendType::ResearchRefresh);
}
