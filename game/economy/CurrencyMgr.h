#pragma once
#include "shell/Singleton.h"

// The two balances: gold (earned by departing planes, spent on lines and worlds) and diamonds.
// Every change is saved at once and announced (GoldChange, DiamondChange).
class CurrencyMgr : public Singleton<CurrencyMgr> {
  public:
    static constexpr const char* GOLD_KEY = "Gold";
    static constexpr const char* DIAMOND_KEY = "DIAMOND";

    // Reads both balances.
    void Init();

    double Gold() const { return m_gold; }
    void SetGold(double value);
    double Diamond() const { return m_diamond; }
    void SetDiamond(double value);

    // Earned gold; also counts for the Earn missions.
    void AddCoin(double value);
    // Spent gold; also counts for the Spend missions. Callers check the balance first.
    void MinusGold(double value);
    void ResetAll();

  private:
    void Load();

    double m_gold = 0;
    double m_diamond = 0;
};
