/*
 * Runs the timers that offer gifts and hints. Each group builds its tips from a reference table;
 * when a timer fills up, the group picks one tip and calls its Use, which raises the group's shown
 * count, and the tip's Recycle lowers it again. That count gates the timers, so a tip that is used
 * and not recycled keeps its slot taken.
 */
#include "rewards/TipGroup.h"

#include <algorithm>

#include "economy/EconomyRandom.h"
#include "economy/UpgradeMgr.h"

void TipGroup::Init() {
    infoList.clear();
    curShowCount = 0;
    InitDic();
    InitMsg();
}

void TipGroup::m_Update(float dt) {
    for (auto& info : infoList)
        info->m_Update(dt);
}

void TipGroup::ChangeShowCount(int count) {
    // Held at zero, so a tip given back after Init has reset the count cannot open an extra slot.
    curShowCount = std::max(0, curShowCount + count);
}

void TipGift::Init() {
    TipGroup::Init();
    curTime = 0;
    curGoldTime = 0;
    firstGift = true;
    giftTime = baseGiftTime + 10;
    goldTime = baseGoldTime;
}

void TipGift::InitDic() {
    for (const auto& [index, row] : RefTipGift::cacheMap)
        infoList.push_back(std::make_unique<TipGiftInfo>(row, this));
}

void TipGift::m_Update(float dt) {
    if (curShowCount < maxShowCount) {
        curTime += dt;
        if (curTime >= giftTime) {
            curTime = 0;
            giftTime = baseGiftTime;
            RandomTip();
        }
        curGoldTime += dt;
        if (curGoldTime >= goldTime) {
            curGoldTime = 0;
            RandomGold();
        }
    }
    TipGroup::m_Update(dt);
}

TipGiftInfo* TipGift::FirstOfType(TipGiftType type) const {
    for (const auto& info : infoList) {
        auto* gift = static_cast<TipGiftInfo*>(info.get());
        if (gift->tipGift == type) return gift;
    }
    return nullptr;
}

void TipGift::RandomTip() {
    // At p = 1 the draw cannot miss, so the first gift is Cash. The flag falls only after a row
    // was found.
    float p = firstGift ? 1.0f : 0.5f;
    TipGiftType type =
        EconomyRandom::Range(0.0f, 1.0f) <= p ? TipGiftType::Cash : TipGiftType::None;
    TipGiftInfo* gift = FirstOfType(type);
    if (!gift) return;
    firstGift = false;
    gift->Use();
}

void TipGift::RandomGold() {
    // The wait for the next chest: a profit of 1 gives 180 - 50 = 130 s, and a profit of 4 would
    // give -20 s, which the floor lifts to 10.
    goldTime =
        std::max(MIN_GOLD_TIME,
                 baseGoldTime + UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct) / -0.02f);
    if (TipGiftInfo* gift = FirstOfType(TipGiftType::GoldProduct)) gift->Use();
}

void TipGift::ChangeShowCount(int count) {
    TipGroup::ChangeShowCount(count);
    // Filling the last slot drops the time gathered so far, so a freed slot starts a full wait.
    if (curShowCount == maxShowCount) {
        curTime = 0;
        curGoldTime = 0;
    }
}

void TipGuide::InitDic() {
    for (const auto& [index, row] : RefTipGuide::cacheMap)
        infoList.push_back(std::make_unique<TipGuideInfo>(row, this));
    curRandomTime = 0;
}

void TipGuide::m_Update(float dt) {
    // Unlike the gifts, this also halts the hints' own cool-downs; curRandomTime keeps its value
    // and goes on later.
    if (curShowCount >= maxShowCount) return;
    TipGroup::m_Update(dt);
    curRandomTime += dt;
    if (curRandomTime < randomTime) return;
    curRandomTime = 0;
    RandomTip();
}

void TipGuide::RandomTip() {
    std::vector<TipGuideInfo*> candidates;
    for (const auto& info : infoList) {
        auto* guide = static_cast<TipGuideInfo*>(info.get());
        if (guide->canUse && guide->CanUseTimes() >= 1 && guide->CheckFeature())
            candidates.push_back(guide);
    }
    if (candidates.empty()) return;
    // The upper bound is exclusive, so the size itself is never drawn; an empty list has to be
    // turned away first.
    candidates[EconomyRandom::Range(0, static_cast<int>(candidates.size()))]->Use();
}
