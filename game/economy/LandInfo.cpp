/*
 * Answers questions about a world's strips by looping over infoList, and turns the same strips
 * into battle numbers. The player's side comes from the real gain, steps and slots of the unlocked
 * strips. The enemy's side comes from a rank, fed into the base gain formula that leaves out the
 * player's multipliers. No result is cached here, so every answer follows the strips' current
 * state.
 */
#include "economy/LandInfo.h"

#include <algorithm>

#include "economy/EconomyMath.h"
#include "economy/EconomyRandom.h"

double LandInfo::GetGain(int i) const {
    const LandStripInfo* strip = GetLineInfo(i);
    return strip ? strip->GetGain() : 0;
}

void LandInfo::DecreaseCount(int i) {
    if (LandStripInfo* strip = GetLineInfo(i)) strip->DecreaseCount();
}

// The lock test is needed because a locked strip still has level 1 and so a gain above zero.
double LandInfo::GetSecondIncome() const {
    double income = 0;
    for (const auto& strip : infoList)
        if (strip->IsUnlocked()) income += strip->GetPerSecondIncome();
    return income;
}

bool LandInfo::CheckCanUnlock() const {
    // Strips are unlocked in order without gaps, so the count is also the index of the next one:
    // with 2 unlocked, infoList[2] is asked. With all 5 unlocked that index would be past the end.
    int unlocked = GetUnlockLandCount();
    if (unlocked >= LAND_COUNT) return false;
    return infoList[unlocked]->CanUnlock();
}

int LandInfo::GetCanUpgradeCount() const {
    int count = 0;
    for (const auto& strip : infoList) {
        if (strip->Level() > LineInfo::MAX_LEVEL - 1) continue;
        // Each strip is compared with the whole gold balance on its own, so a count of 2 does not
        // mean that both can be paid.
        if (strip->CanUnlock() || (strip->IsUnlocked() && strip->CheckCanUpgrade())) ++count;
    }
    return count;
}

LandStripInfo* LandInfo::GetCanChangePlane() const {
    std::vector<LandStripInfo*> candidates;
    for (const auto& strip : infoList)
        if (strip->IsUnlocked() && strip->CheckCanChange()) candidates.push_back(strip.get());
    if (candidates.empty()) return nullptr;
    return candidates[EconomyRandom::Range(0, static_cast<int>(candidates.size()))];
}

// Locked strips are refreshed too, so a strip unlocked later already carries its multipliers.
void LandInfo::RefreshProfit() {
    for (const auto& strip : infoList)
        strip->RefreshProfit();
}

double LandInfo::GetPlayerDamage() const {
    double damage = 0;
    for (const auto& strip : infoList)
        if (strip->IsUnlocked()) damage += strip->GetGain() * strip->GetShowStep();
    return damage;
}

std::vector<std::vector<int>> LandInfo::GetPlayerNumList() const {
    std::vector<std::vector<int>> lists;
    for (const auto& strip : infoList) {
        if (!strip->IsUnlocked()) continue;
        int inUse = std::min(strip->GetShowStep(), LandStripInfo::SLOT_COUNT);
        const auto& slots = strip->numList();
        lists.emplace_back(slots.begin(), slots.begin() + inUse);
    }
    return lists;
}

// Rank 60 is 2 full rounds and level 10: positions 0 and 1 at level 25 with 5 steps each, plus
// position 2 at level 10 with 3 steps.
double LandInfo::GetGainByRank(int rank) const {
    const LandStripInfo& first = *infoList[0];
    int rounds = rank / ROUND_RANKS;
    double sum = 0;
    for (int b = 0; b < rounds; ++b)
        sum += first.GetGain(b, LineInfo::MAX_LEVEL) * first.CheckStep(LineInfo::MAX_LEVEL);
    int level = rank % ROUND_RANKS;
    if (level > 0) sum += first.GetGain(rounds, level) * first.CheckStep(level);
    return economy::FiniteMoney(sum);
}

std::vector<std::vector<int>> LandInfo::GetEnemyPlaneList(int rank) const {
    std::vector<std::vector<int>> lists;
    // Whole rounds give full strips; the ranks of the round begun give part of the next one.
    int full = std::clamp(rank / ROUND_RANKS, 0, LAND_COUNT);
    for (int i = 0; i < full; ++i)
        lists.emplace_back(LandStripInfo::SLOT_COUNT, infoList[i]->lineIndex - 1);
    if (full < LAND_COUNT) {
        int level = rank % ROUND_RANKS;
        // CheckStep(0) is 1, so a round just begun already shows one plane; rank 60 gives two
        // lists of 5 and one of 3.
        int count = infoList[full]->CheckStep(level < 0 ? 0 : level);
        lists.emplace_back(count, infoList[full]->lineIndex - 1);
    }
    return lists;
}
