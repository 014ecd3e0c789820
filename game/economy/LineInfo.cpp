/*
 * Turns a line's position, level and prestige step into prices, gains and steps, and saves each
 * change of state. InitData loads the saved values, and the setters write every change straight
 * back under the cached keys. CurPrestigeProfit is a cached factor in both gain and upgrade price,
 * so RefreshData must follow a change of prestige. RefreshProfit fills the research and
 * achievement multipliers that GetGain reads. The purchase methods do not test gold or limits, so
 * callers check first.
 */
#include "economy/LineInfo.h"

#include <algorithm>
#include <cmath>

#include "economy/ADBoosts.h"
#include "economy/AchievementProfit.h"
#include "economy/CEOBonus.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyMath.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Culture.h"
#include "engine/services/Analytics.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

// With 5 lines and table key 2, index 0 gets lineIndex 0 + 5 * 1 + 1 = 6.
LineInfo::LineInfo(int world, int index, int lineCount, int tableKey)
    : worldIndex(world),
      curIndex(index),
      maxLineCount(lineCount),
      lineIndex(index + lineCount * (tableKey - 1) + 1),
      priceIndex(index) {}

std::string LineInfo::GetKey(const char* field) const {
    return std::string(keyTag()) + "_" + std::to_string(worldIndex) + "_" +
           std::to_string(curIndex) + "_" + field;
}

void LineInfo::InitData() {
    // The keys must exist before SetState below, which saves under stateKey_.
    stateKey_ = GetKey(UNLOCK_STATE);
    levelKey_ = GetKey(LEVEL);
    prestigeKey_ = GetKey(FLOOR_PRESTIGE_LEVEL);
    m_state = LocalSave::GetEnum(stateKey_, UnlockState::Lock);
    m_level = LocalSave::GetIntInRange(levelKey_, 1, 1, MAX_LEVEL);
    // Line i takes at most i + 1 prestige steps (only landing strips take any).
    m_prestigeLv = LocalSave::GetIntInRange(prestigeKey_, 0, 0, curIndex + 1);
    // Later lines are offered when the one before them is bought; the first has none before it, so
    // it is offered here.
    if (curIndex == 0 && m_state == UnlockState::Lock) SetState(UnlockState::WaitUnlock);
    RefreshData();
}

void LineInfo::ResetLine() {
    SetLevel(1);
    SetPrestigeLv(0);
    SetState(UnlockState::Lock);
    RefreshData();
}

void LineInfo::SetState(UnlockState state) {
    m_state = state;
    LocalSave::SetEnum(stateKey_, state);
}

void LineInfo::SetLevel(int level) {
    m_level = level;
    LocalSave::SetInt(levelKey_, level);
}

void LineInfo::SetPrestigeLv(int prestigeLv) {
    m_prestigeLv = prestigeLv;
    LocalSave::SetInt(prestigeKey_, prestigeLv);
}

void LineInfo::RefreshData() {
    CurPrestigeProfit = GetPrestigeProfit(0);
}

// Level 1 gives 10 * 14 = 140 and level 25 gives (24 * 7 + 10) * 14 = 2492, before the position,
// world and bonus factors. Each prestige step multiplies the gain by 4.
double LineInfo::GetGain() const {
    double a = 0;
    if (m_level >= 1) {
        float ceo = CEOBonus::Get().GetTypeAddition(CEOSkillType::Profits);
        // The level term and the CEO factor are single precision.
        float middle =
            static_cast<float>((m_level - 1) * BASE_LEVEL_GAIN + BASE_GAIN) * (1.0f + ceo);
        a = economy::Pow10(priceIndex) * middle * BASE_DATA_MUL;
    }
    return CurPrestigeProfit * (a * productPriceMul * revenueMul) * achieveProfit *
           economy::WorldFactor(worldIndex);
}

// The index is a position in the formula, not a lookup, so it may exceed the number of lines:
// LandInfo::GetGainByRank passes 6 for rank 160.
double LineInfo::GetGain(int index, int level) const {
    if (level < 1) return 0;
    return economy::Pow10(index) * ((level - 1) * BASE_LEVEL_GAIN + BASE_GAIN) * BASE_DATA_MUL *
           economy::WorldFactor(worldIndex);
}

double LineInfo::GetPerSecondIncome() const {
    // productTime is the divisor and can be set from outside. At its default of 25 a gain of 140
    // is 5.6 per second, or 11.2 with the boost.
    if (productTime == 0) return 0;
    double mul = ADBoosts::Get().doubleGainInUse() ? INCOME_BOOST_MUL : INCOME_NORMAL_MUL;
    return GetGain() / productTime * mul;
}

double LineInfo::GetUnlockCost() const {
    if (curIndex == 0) return 0;
    // For priceIndex 1 the factor is 1 * 3 + 1 = 4, so the cost is Pow10(3) * 2 * 4 times the
    // world factor.
    float positionFactor = static_cast<float>(priceIndex * NEW_BALANCE_MUL + 1);
    return economy::WorldFactor(worldIndex) *
           (economy::Pow10(priceIndex + 2) * baseCostMul * positionFactor);
}

// The price grows linearly with the current level: priceIndex 1 at level 3 costs Pow10(2) * 4 * 2
// * 3 * 3, before the prestige, CEO and world factors. The CEO addition lowers the price only when
// it is negative.
double LineInfo::GetUpgradeCost() const {
    CEOSkillType priceSkill = curIndex + 1 <= FRONT_LINE_COUNT ? CEOSkillType::UpgradePrice1
                                                               : CEOSkillType::UpgradePrice2;
    double ceo = CEOBonus::Get().GetTypeAddition(priceSkill);
    return economy::WorldFactor(worldIndex) *
           (CurPrestigeProfit *
            (economy::Pow10(priceIndex + 1) * 4 * (priceIndex + 1) * 3 * m_level)) *
           (1 + ceo);
}

// Since 0 means the current step, it returns 16 at prestige 2, not 1.
double LineInfo::GetPrestigeProfit(int lv) const {
    return std::pow(4.0, lv == 0 ? m_prestigeLv : lv);
}

// Levels 1 to 4 give step 1, 5 gives 2, 10 gives 3, 15 to 24 give 4 and 25 gives 5. After a
// prestige step all five stay, although the level restarts at 1.
int LineInfo::GetShowStep() const {
    if (m_prestigeLv > 0) return 5;
    return m_level > LAST_STEP_LEVEL ? (m_level - LAST_STEP_LEVEL) / 10 + 4
                                     : m_level / STEP_MUL + 1;
}

// The last step spans ten levels: level 15 gives 0, level 20 gives 0.5 and level 25 gives 1.
float LineInfo::GetStepProgress() const {
    return m_level > LAST_STEP_LEVEL ? static_cast<float>(m_level - LAST_STEP_LEVEL) / 10.0f
                                     : static_cast<float>(m_level % STEP_MUL) / STEP_MUL;
}

// The same steps as GetShowStep, but for a given level and without prestige: level 10 gives 2 - 3
// + 4 = 3.
int LineInfo::CheckStep(int level) const {
    return (level < LAST_STEP_LEVEL + 1 ? level / STEP_MUL - 3 : (level - LAST_STEP_LEVEL) / 10) +
           4;
}

int LineInfo::GetStepLevel() const {
    return m_level % STEP_MUL + 1;
}

// Lock and WaitUnlock are treated alike here; LandInfo::CheckCanUnlock adds the order by asking
// only the next strip.
bool LineInfo::CanUnlock() const {
    return m_state != UnlockState::Unlock && CurrencyMgr::Instance().Gold() >= GetUnlockCost();
}

bool LineInfo::CanUpgrade() const {
    return m_level <= MAX_LEVEL - 1 && CurrencyMgr::Instance().Gold() >= GetUpgradeCost();
}

// At an income of 80 per second, a cost up to 8000 passes.
bool LineInfo::CheckCanAD() const {
    return GetUnlockCost() <= AD_UNLOCK_INCOME_SECONDS * WorldMgr::Instance().SecondIncome();
}

void LineInfo::RefreshProfit() {
    // A line wears its own world's research, so that no line keeps the research of the world
    // that was current when it was last refreshed.
    UpgradeMgr& research = UpgradeMgr::Instance();
    ConveyorSpeedMul = 1 + research.GetProfit(ProfitType::ConveyorSpeed, worldIndex);
    productPriceMul = 1 + research.GetProfit(ProfitType::ProductPrice, worldIndex);
    if (curIndex < FRONT_LINE_COUNT) {
        efficiencyMul = 1 + research.GetProfit(ProfitType::Efficiency, worldIndex);
        revenueMul = 1 + research.GetProfit(ProfitType::Revenue, worldIndex);
    }
    // Keeps the larger of the old and new factor, so a refresh never lowers it.
    achieveProfit = std::max(achieveProfit, AchievementProfit::Get().GetProfit(worldIndex));
    RefreshData();
}

void LineInfo::Unlock(bool isFree) {
    if (!isFree) CurrencyMgr::Instance().MinusGold(GetUnlockCost());
    SetState(UnlockState::Unlock);
    if (IsLastLine()) Send::SendMsg(SendType::EnableNewBtn, Args::Of(false));
}

void LineInfo::Upgrade() {
    // Pay before raising the level: the price depends on m_level, so going from 3 to 4 must cost
    // the level 3 price.
    CurrencyMgr::Instance().MinusGold(GetUpgradeCost());
    SetLevel(m_level + 1);
    Send::SendMsg(SendType::LineUpgrade);
    RefreshData();
}

// No gold is taken. From step 1 to 2 the cached factor goes from 4 to 16, which takes effect only
// through RefreshData.
void LineInfo::PrestigeUpgrade() {
    SetPrestigeLv(m_prestigeLv + 1);
    SetLevel(1);
    RefreshData();
    Send::SendMsg(SendType::FloorPrestigeUpgrade);
    engine::Analytics::Event("PrestigeUp:" + engine::culture::FormatPadded(lineIndex, 4) + "_" +
                             engine::culture::FormatPadded(m_prestigeLv, 3));
}
