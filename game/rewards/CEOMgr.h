#pragma once
#include <map>

#include "refdata/RefCEOSkill.h"
#include "shell/Singleton.h"

// The CEO cards and the bonus each skill kind adds. Partial: only the summed bonuses the economy
// reads exist so far, and no CEO is hired until the CEO feature fills them.
class CEOMgr : public Singleton<CEOMgr> {
  public:
    void Init() {}
    // The summed bonus of one skill kind (a fraction for Profits and the upgrade prices); 0 when
    // no hired CEO has it.
    float GetTypeAddition(CEOSkillType kind) const;

  private:
    std::map<CEOSkillType, float> additionDic;
};
