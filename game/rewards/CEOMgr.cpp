/*
 * Hires and resets the CEO cards and keeps the summed bonus of each skill kind ready for the
 * economy to read. A hire is a free Upgrade on a card at level 0; the CEOUpgrade message it posts
 * comes back to this class, which rebuilds the sums and then refreshes the income. The same path
 * serves later level-ups, so the handler registered in Init has to be in place before cards
 * change.
 */
#include "rewards/CEOMgr.h"

#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

void CEOMgr::Init() {
    hireCount_ = LocalSave::GetIntInRange(HIRE_COUNT_KEY, 0, 0, 1 << 20);
    infoList.clear();
    for (const auto& [index, row] : RefCEO::cacheMap)
        infoList.push_back(std::make_unique<CEOInfo>(row));
    RefreshAddition();
    // The flag keeps a second Init without a Clear from registering the handler twice.
    if (!registered_) Send::RegisterMsg(SendType::CEOUpgrade, this, &CEOMgr::CEOUpgrade);
    registered_ = true;
    Provide();
}

void CEOMgr::Clear() {
    if (registered_) Send::UnregisterMsg(SendType::CEOUpgrade, this, &CEOMgr::CEOUpgrade);
    registered_ = false;
}

double CEOMgr::GetHireCost(int buidingID) const {
    // A nonzero argument takes the place of the hire count: 3 gives 60 diamonds. With 0 and no
    // hire bought yet the price is 0.
    return static_cast<double>(buidingID != 0 ? buidingID : hireCount_) * HIRE_PRICE_STEP;
}

bool CEOMgr::CanHire(int buidingID) const {
    return CurrencyMgr::Instance().Diamond() >= GetHireCost(buidingID);
}

bool CEOMgr::HasCEOLock() const {
    for (const auto& info : infoList)
        if (info->Lv <= 0) return true;
    return false;
}

void CEOMgr::RandomHire(bool fix) {
    if (!fix && !CanHire(0)) return;
    std::vector<CEOInfo*> candidates;
    int total = 0;
    for (const auto& info : infoList)
        if (info->Lv <= 0) {
            candidates.push_back(info.get());
            total += info->refCEO.Probability;
        }
    // Leaves before the payment, so no diamonds go when every card is already hired.
    if (candidates.empty()) return;
    if (!fix) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        currency.MinusDiamond(GetHireCost(0), DiamondSource::CEO);
        SetHireCount(hireCount_ + 1);
    }
    // The count has just risen to 1 on the first counted hire, which therefore takes the first
    // card of the table. If an uncounted hire took that card earlier, the draw below decides.
    if (hireCount_ == 1 && infoList.front()->Lv <= 0) {
        infoList.front()->Upgrade(true);
        return;
    }
    // With no weight left the draw is 1 and the walk ends on the last candidate.
    int r = EconomyRandom::Range(1, total + 1);
    // Weights of 5, 3 and 2 give a draw from 1 to 10: up to 5 takes the first candidate, 6 to 8
    // the second, 9 and 10 the third.
    int sum = 0;
    for (CEOInfo* candidate : candidates) {
        sum += candidate->refCEO.Probability;
        if (sum >= r) {
            candidate->Upgrade(true);
            return;
        }
    }
    candidates.back()->Upgrade(true);
}

float CEOMgr::GetTypeAddition(CEOSkillType kind) const {
    // Looks the kind up without operator[], which would insert an entry and cannot be used in a
    // const method.
    auto it = additionDic.find(kind);
    return it == additionDic.end() ? 0.0f : it->second;
}

void CEOMgr::Reset() {
    SetHireCount(0);
    for (const auto& info : infoList)
        info->Reset();
    // Resetting a card posts no CEOUpgrade, so the sums have to be rebuilt here.
    RefreshAddition();
}

void CEOMgr::RefreshAddition() {
    // The sums are rebuilt from zero at each change, so a level is not counted twice. Cards at
    // level 0 add nothing.
    for (auto& [kind, sum] : additionDic)
        sum = 0;
    for (const auto& info : infoList)
        for (const RefCEOSkill* skill : info->skillList)
            additionDic[skill->CEOSkillType] += info->GetSkillAddition(*skill);
}

// The sums change with every level, and with them the income the deck shows.
void CEOMgr::CEOUpgrade(const Args&) {
    RefreshAddition();
    WorldMgr::Instance().RefreshSecondIncome();
}

void CEOMgr::SetHireCount(int count) {
    hireCount_ = count;
    LocalSave::SetInt(HIRE_COUNT_KEY, count);
}
