/*
 * Holds the state of single tips and tells their group and the rest of the game when one is
 * offered or given back. Use raises the group's shown count and posts ShowTip, and Recycle undoes
 * the count. Hints add a saved number of uses and a cool-down around these two steps, while gifts
 * compute a reward from the current income.
 */
#include "rewards/TipInfo.h"

#include <limits>

#include "economy/EconomyRandom.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "rewards/TipGroup.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

TipInfo::TipInfo(TipType type, int index, TipGroup* group)
    : tipType(type), tipIndex(index), group_(group) {
    m_canUseTines =
        LocalSave::GetIntInRange(Key(), DEFAULT_CAN_USE_TIMES, 0, std::numeric_limits<int>::max());
}

std::string TipInfo::Key() const {
    return "Tip_" + EnumName(tipType) + "_" + std::to_string(tipIndex) + "_CAN_USE_TIMES";
}

void TipInfo::SetCanUseTimes(int times) {
    m_canUseTines = times;
    LocalSave::SetInt(Key(), times);
}

void TipInfo::Use() {
    if (group_) group_->ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, Args::Of(this));
}

void TipInfo::Recycle() {
    canUse = true;
    if (group_) group_->ChangeShowCount(-1);
}

void TipInfo::m_Update(float) {}

TipGiftInfo::TipGiftInfo(const RefTipGift& ref, TipGroup* group)
    : TipInfo(TipType::Gift, ref.Index, group), tipGift(ref.TipGiftType), refTipGift(ref) {}

std::string TipGiftInfo::GetIconStr(bool, int) const {
    return tipGift == TipGiftType::GoldProduct ? "Upgrade_Treasure" : "chest_16";
}

double TipGiftInfo::GetRewardCount() const {
    // Drawn anew on each call, so two calls can differ. With an income of 100 a second and a draw
    // of 20, a chest is worth 2000 and cash 200.
    double seconds = EconomyRandom::Range(10, 30);
    double reward = WorldMgr::Instance().SecondIncome() * seconds;
    return tipGift == TipGiftType::Cash ? reward * 0.1 : reward;
}

TipGuideInfo::TipGuideInfo(const RefTipGuide& ref, TipGroup* group)
    : TipInfo(TipType::Guide, ref.Index, group), tipGuide(ref.TipGuideType), refTipGuide(ref) {
    StartCoolDown();
}

void TipGuideInfo::StartCoolDown() {
    curTime = refTipGuide.Time;
    // A row without a cool-down is available at once (it would never count down from 0).
    canUse = !(curTime > 0);
}

void TipGuideInfo::Use() {
    // The state changes before the base call posts ShowTip, so its receivers find the hint already
    // taken and its use counted.
    canUse = false;
    SetCanUseTimes(m_canUseTines - 1);
    TipInfo::Use();
}

void TipGuideInfo::Recycle() {
    TipInfo::Recycle();
    // Has to follow the base call, which sets canUse to true and would otherwise cancel the
    // cool-down.
    StartCoolDown();
}

void TipGuideInfo::m_Update(float dt) {
    // A hint that is out has canUse false but a cool-down already run down; the second test keeps
    // it from becoming available again before Recycle restarts the time.
    if (canUse || !(curTime > 0)) return;
    curTime -= dt;
    if (curTime <= 0) canUse = true;
}

std::string TipGuideInfo::GetIconStr(bool isBtnIcon, int) const {
    return isBtnIcon ? "tip!03" : refTipGuide.IconStr;
}

bool TipGuideInfo::CheckFeature() const {
    switch (tipGuide) {
        case TipGuideType::Upgrade: {
            WorldInfo* world = WorldMgr::Instance().GetCurInfo();
            return world && world->landInfo.GetCanUpgradeCount() > 0;
        }
        case TipGuideType::Research:
            return UpgradeMgr::Instance().GetCanUpgradeCount() > 0;
        case TipGuideType::Farm:
            // Keeps the Farm hint out of the candidates in TipGuide::RandomTip.
            return false;
        default:
            return true;
    }
}
