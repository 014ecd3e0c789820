#pragma once
#include <string>

#include "economy/UnlockState.h"

// The common model of every upgradeable station of a world: landing strips, flyways and escort
// ships. Holds the unlock state, the level (1 to 25) and the prestige step, and turns position,
// level and prestige into unlock cost, upgrade cost, gain per departing plane and income.
// Subclasses call InitData at the end of their constructor, once their key tag is known.
class LineInfo {
  public:
    static constexpr double NEW_BALANCE_MUL = 3.0;
    static constexpr double BASE_GAIN = 10.0;
    static constexpr double BASE_DATA_MUL = 14.0;
    static constexpr double BASE_LEVEL_GAIN = 7.0;
    static constexpr double INCOME_BOOST_MUL = 2.0;
    static constexpr double INCOME_NORMAL_MUL = 1.0;
    static constexpr int MAX_LEVEL = 25;
    static constexpr int LAST_STEP_LEVEL = 15;
    static constexpr int STEP_MUL = 5;
    // The first three lines of a kind take the CEO's first upgrade-price bonus, the others the
    // second; research efficiency and revenue reach only the first three.
    static constexpr int FRONT_LINE_COUNT = 3;
    // An unlock this many seconds of income away can be had for an advertisement.
    static constexpr double AD_UNLOCK_INCOME_SECONDS = 100;
    static constexpr const char* UNLOCK_STATE = "UNLOCK_STATE";
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* FLOOR_PRESTIGE_LEVEL = "FLOOR_PRESTIGE_LEVEL";

    // tableKey is the world's table key (1 to 3).
    LineInfo(int world, int index, int lineCount, int tableKey);
    virtual ~LineInfo() = default;
    LineInfo(const LineInfo&) = delete;
    LineInfo& operator=(const LineInfo&) = delete;

    // The tag of the line's save keys: "LandStrip", "Fly" or "Ship".
    virtual const char* keyTag() const = 0;
    virtual void Update(float) {}
    virtual void RefreshData();
    // What this kind of line charges for its next level.
    virtual double GetUpgradeCost() const;
    virtual void Unlock(bool isFree);
    virtual void PrestigeUpgrade();
    virtual void Upgrade();

    // Gain of one departing plane, with every multiplier and the world factor.
    double GetGain() const;
    // Gain of a line at position `index` and `level` in this world, without multipliers.
    double GetGain(int index, int level) const;
    double GetPerSecondIncome() const;
    double GetUnlockCost() const;
    // 4^lv; lv 0 means the current prestige step.
    double GetPrestigeProfit(int lv) const;

    // Progress through the five steps of a level (for strips also the plane slots in use).
    int GetShowStep() const;
    float GetStepProgress() const;
    int CheckStep(int level) const;
    int GetStepLevel() const;

    bool IsMax() const { return m_level > MAX_LEVEL - 1; }
    // The last line of its kind in its world.
    bool IsLastLine() const { return curIndex >= maxLineCount - 1; }
    bool CanUnlock() const;
    bool CanUpgrade() const;
    bool CheckNextPrestigeMax() const { return curIndex < m_prestigeLv; }
    // The unlock is cheap enough (within AD_UNLOCK_INCOME_SECONDS of income) to be offered for an
    // advertisement.
    bool CheckCanAD() const;

    void SetToWait() { SetState(UnlockState::WaitUnlock); }
    // Research and achievement multipliers of the line's own world.
    void RefreshProfit();

    UnlockState State() const { return m_state; }
    void SetState(UnlockState state);
    int Level() const { return m_level; }
    void SetLevel(int level);
    int PrestigeLv() const { return m_prestigeLv; }
    void SetPrestigeLv(int prestigeLv);
    bool IsUnlocked() const { return m_state == UnlockState::Unlock; }
    // "{tag}_{world}_{index}_{field}".
    std::string GetKey(const char* field) const;

    const int worldIndex;
    const int curIndex;
    const int maxLineCount;
    // One-based global line number; for strips it also names the plane model (lineIndex - 1).
    const int lineIndex;
    // Position used by the price and gain formulas.
    int priceIndex;
    float productTime = 25;
    double CurPrestigeProfit = 1;
    int baseCost = 10;
    int baseCostMul = 2;
    float ConveyorSpeedMul = 1;
    float productPriceMul = 1;
    float efficiencyMul = 1;
    float revenueMul = 1;
    float achieveProfit = 1;

  protected:
    // Reads the saved state, offers the first line of its kind, derives the rest.
    void InitData();
    // Back to level 1, prestige 0 and Lock (saved).
    void ResetLine();

  private:
    UnlockState m_state = UnlockState::Lock;
    int m_level = 1;
    int m_prestigeLv = 0;
    std::string stateKey_;
    std::string levelKey_;
    std::string prestigeKey_;
};
