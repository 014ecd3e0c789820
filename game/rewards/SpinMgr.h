#pragma once
#include <vector>

#include "rewards/SpinInfo.h"
#include "shell/SingletonComponent.h"

// The spin wheel's slots, one per row of the spin table in table order, and the weighted draw of
// the slot a spin stops on. A table whose weights sum to 0 has nothing to draw: no spin starts.
class SpinMgr : public SingletonComponent<SpinMgr> {
  public:
    static constexpr int NO_SPIN = -1;

    void Init();
    // The table Index of a slot drawn by weight; NO_SPIN when no weight is above 0.
    int GetSpinIndex() const;
    // The slot at which the running sum of the weights, in table order, reaches `r` (1 to
    // totalProbability); NO_SPIN outside that range.
    int GetSpinIndexAt(int r) const;
    // nullptr for an Index no row has.
    const SpinInfo* GetSpinInfo(int index) const;
    bool CanSpin() const { return totalProbability > 0; }

    const std::vector<SpinInfo>& InfoList() const { return infoList; }
    int TotalProbability() const { return totalProbability; }

  private:
    std::vector<SpinInfo> infoList;
    int totalProbability = 0;
};
