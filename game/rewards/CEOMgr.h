#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/CEOBonus.h"
#include "rewards/CEOInfo.h"
#include "shell/Singleton.h"

class Args;

// The CEO cards, hired with diamonds at random among those not yet hired and levelled one by
// one, and the bonus of each skill kind summed over them, which the economy reads.
class CEOMgr : public Singleton<CEOMgr>, public CEOBonus {
  public:
    static constexpr int HIRE_PRICE_STEP = 20;
    static constexpr const char* HIRE_COUNT_KEY = "HireCEOCount";

    void Init();
    void Clear();
    // Diamonds of the next hire: 20 for every hire bought before (the first is free).
    double GetHireCost(int buidingID) const;
    bool CanHire(int buidingID) const;
    // Some card is not hired yet.
    bool HasCEOLock() const;
    // Hires one card not hired yet: the first of the table on the game's first hire, later one
    // drawn by weight. `fix` hires without paying or counting.
    void RandomHire(bool fix);
    // The summed bonus of one skill kind (a fraction for Profits and the upgrade prices); 0 when
    // no hired CEO has it.
    float GetTypeAddition(CEOSkillType kind) const override;
    // The world reset: no card hired and the next hire free again.
    void Reset();

    int HireCount() const { return hireCount_; }
    const std::vector<std::unique_ptr<CEOInfo>>& InfoList() const { return infoList; }

  private:
    void RefreshAddition();
    void CEOUpgrade(const Args& args);
    void SetHireCount(int count);

    int hireCount_ = 0;
    std::vector<std::unique_ptr<CEOInfo>> infoList;
    std::map<CEOSkillType, float> additionDic;
    bool registered_ = false;
};
