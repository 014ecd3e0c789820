#pragma once
#include "refdata/RefCEOSkill.h"
#include "shell/Provided.h"

// What the lines ask of the hired CEOs. CEOMgr provides it; without it no CEO is hired.
class CEOBonus : public Provided<CEOBonus> {
  public:
    virtual ~CEOBonus() = default;
    // The summed bonus of one skill kind (a fraction for Profits and the upgrade prices).
    virtual float GetTypeAddition(CEOSkillType) const { return 0.0f; }
};
