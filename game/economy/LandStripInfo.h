#pragma once
#include <array>
#include <functional>

#include "economy/GuideSteps.h"
#include "economy/LineInfo.h"

// A landing strip: the producing line of a world. While unlocked it makes planes arrive, one
// every 15 seconds, up to its step count; each departure pays the strip's gain. Each of its five
// parking slots carries a plane model (0 to 14 normal, 15 and above special).
class LandStripInfo : public LineInfo {
  public:
    static constexpr float CREATE_Y = 50.0f;
    static constexpr float CREATE_Z = -155.0f;
    static constexpr float LADNDING_Z = -65.0f;
    // A plane is made every this many seconds at an efficiency of 1.
    static constexpr float CREATE_SECONDS = 15;
    static constexpr double UPGRADE_BALANCE_MUL = 0.5;
    static constexpr const char* NUM_DATA = "NUM_DATA";
    static constexpr int SLOT_COUNT = 5;
    // Plane models are 0 to MODEL_COUNT - 1.
    static constexpr int MODEL_COUNT = 25;
    // The guide step that waits for the first strip.
    static constexpr int STRIP_GUIDE_STEP = GuideStep::BuyStrip;
    // The campaign opens with this strip.
    static constexpr int BATTLE_STRIP_INDEX = 1;
    // Strip 0 offers the plane change from this step (level 5) on.
    static constexpr int PLANE_CHANGE_STEP = 2;
    // Floor unlocks are reported to analytics up to this world; the middle and the last strip
    // also with their number over all worlds.
    static constexpr int FLOOR_REPORT_LAST_WORLD = 6;
    static constexpr int FLOOR_REPORT_MIDDLE_STRIP = 2;

    LandStripInfo(int world, int index, int lineCount, int tableKey);

    const char* keyTag() const override { return "LandStrip"; }
    void Update(float dt) override;
    // Strips charge half the base upgrade cost.
    double GetUpgradeCost() const override;
    void Unlock(bool isFree) override;
    void Upgrade() override;
    void PrestigeUpgrade() override;

    bool CheckCanUpgrade() const;
    // Strip i takes at most i + 1 prestige steps.
    bool CheckPrestigeMax() const { return PrestigeLv() >= curIndex + 1; }
    // Some slot in use still holds a normal model.
    bool CheckCanChange() const;
    int GetFlagIndex() const;
    void AddFlyFlag();
    void Replace(int index, int value);
    void ChangePlane(int planeIndex);
    void DecreaseCount();
    void Clear();
    void ResetAll();

    const std::array<int, SLOT_COUNT>& numList() const { return numList_; }
    // The slot list as saved: the five models joined by "/".
    std::string m_numData() const;

    // Planes created and not yet departed.
    int curCount = 0;
    float createTimer = 15;
    float createDuration = CREATE_SECONDS;
    int flyFlag = 0;

    // Set by the strip's view: make a plane arrive (false: made by the timer), a slot's model was
    // changed, after a prestige step, after an upgrade.
    std::function<void(bool)> createPlane;
    std::function<void(int)> changeAction;
    std::function<void()> rankUpAction;
    std::function<void()> refreshAction;

  private:
    void LoadNumList();
    void SaveNumList();

    std::array<int, SLOT_COUNT> numList_{};
    std::string numDataKey_;
};
