#pragma once
#include <string>

#include "engine/core/Culture.h"
#include "shell/Provided.h"

// The boost multiplier of every departure's pay, as the deck reads it. BoostMgr provides it;
// without it nothing multiplies.
class BoostMul : public Provided<BoostMul> {
  public:
    virtual ~BoostMul() = default;
    virtual double GetTotalMul() const { return 1; }
    // "x" and the total in its shortest form ("x7") while boosts run; empty otherwise.
    std::string GetBoostMulDes() const {
        double total = GetTotalMul();
        return total > 1 ? "x" + engine::culture::FormatGeneral(total) : std::string();
    }
};
