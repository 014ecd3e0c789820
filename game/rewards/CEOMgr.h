#pragma once
#include <map>

#include "economy/CEOBonus.h"
#include "refdata/RefCEOSkill.h"
#include "shell/Singleton.h"

// The CEO cards and the bonus each skill kind adds. It holds the summed bonuses that the economy
// reads; no CEO is hired, so every bonus is 0.
class CEOMgr : public Singleton<CEOMgr>, public CEOBonus {
  public:
    void Init() { Provide(); }
    // The summed bonus of one skill kind (a fraction for Profits and the upgrade prices); 0 when
    // no hired CEO has it.
    float GetTypeAddition(CEOSkillType kind) const override;

  private:
    std::map<CEOSkillType, float> additionDic;
};
