#pragma once
#include "economy/DiamondLedger.h"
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
    // Diamonds paid to the player, and paid by the player (callers check the balance first),
    // each entered in the ledger under its source.
    void AddDiamond(double value, DiamondSource source);
    void MinusDiamond(double value, DiamondSource source);
    const DiamondLedger& Ledger() const { return ledger_; }
    void ResetAll();

  private:
    void Load();

    double m_gold = 0;
    double m_diamond = 0;
    DiamondLedger ledger_;
};
