#pragma once
#include <string>

#include "refdata/RefBoost.h"

// The owned stock of one boost pack of the boost table.
class BoostInfo {
  public:
    explicit BoostInfo(const RefBoost& ref);

    const RefBoost& refBoost;
    const int index;

    // Packs owned and not used yet ("BoostBackpack_" + index).
    int BoostBackpack() const { return m_boostBackpack; }
    void SetBoostBackpack(int value);
    // One more pack in stock.
    void Add(bool showTip);
    // Uses `count` packs: their time goes to the running time of their kind. More than the stock
    // logs "Not much boost_" + index and changes nothing.
    void Use(int count);

  private:
    std::string Key() const;
    int m_boostBackpack = 0;
};
