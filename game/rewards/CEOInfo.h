#pragma once
#include <string>
#include <vector>

#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"

// One CEO card: not hired (level 0) or hired at level 1 to 5, saved at every change, and its
// skills, each adding Add x level of its kind.
class CEOInfo {
  public:
    static constexpr int MAX_LV = 5;

    explicit CEOInfo(const RefCEO& row);

    // Diamonds of the step from this level to the next.
    double GetCost() const;
    bool CanUpgrade() const;
    bool IsMax() const { return Lv > MAX_LV - 1; }
    // One level up, paid with diamonds unless `free`; nothing when it cannot be paid or the card
    // is at its top level. Posts CEOUpgrade.
    void Upgrade(bool free);
    float GetSkillAddition(const RefCEOSkill& skill) const { return skill.Add * Lv; }
    // What the skill gives at this level, or at level 1 while not hired.
    float GetViewValue(const RefCEOSkill& skill) const { return skill.Add * (Lv > 0 ? Lv : 1); }
    const std::string& GetName() const { return refCEO.Name; }
    const std::string& GetCEOIcon() const { return refCEO.Icon; }
    // Not hired, saved.
    void Reset();

    const RefCEO& refCEO;
    int Lv = 0;
    std::vector<const RefCEOSkill*> skillList;

  private:
    void SetLv(int lv);
    std::string Key() const { return "CEOLv_" + std::to_string(refCEO.Index); }
};
