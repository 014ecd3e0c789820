#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/BoostMul.h"
#include "rewards/BoostInfo.h"
#include "rewards/BoostTimer.h"
#include "shell/Singleton.h"

class Args;

// The boosts: the stock of every pack of the boost table, the running time of every kind, and
// the total multiplier of a departure's pay, which the deck reads. The factors of the kinds that
// run at once add up (x2 and x5 give x7). It also times the flying reward: one is offered after
// every minute of play with income, and the next only once the last has gone.
class BoostMgr : public Singleton<BoostMgr>, public BoostMul {
  public:
    static constexpr float MAX_SHOW_FLY_TIME = 60;

    void Init();
    void Clear();
    // The frame step: every kind's check, then the flying-reward timer.
    void Update();
    void Update(float dt);

    // A pack bought in the shop: one more in stock and, with `use`, used at once.
    void AddBoost(int index, bool use, bool showTip);
    BoostInfo* GetInfo(int index);
    BoostTimer* GetTimer(BoostType type);
    void AddTime(BoostType type, std::int64_t seconds);
    // The sum of the running kinds' factors, 1 when none runs.
    void SetTotalMul();
    double GetTotalMul() const override { return TotalMul > 0 ? TotalMul : 1; }
    // "x7" while the total is above 1, else empty.
    std::string GetBoostMulDes() const;
    // Factor -> boost seconds each kind still had at the last save, shortest first.
    std::vector<std::pair<float, std::int64_t>> GetUseTimeDic() const;

    const std::vector<std::unique_ptr<BoostInfo>>& InfoList() const { return infoList; }
    const std::vector<std::unique_ptr<BoostTimer>>& TimerList() const { return timerList; }
    bool IsShowFly() const { return isShowFly; }
    float CurShowFlyTime() const { return curShowFlyTime; }

  private:
    void InitMsg();
    void ClearMsg();
    void SaveGame(const Args& args);
    void HideFlyReward(const Args& args);
    void ClockShift(const Args& args);
    void UpdateFlyTime(float dt);

    std::vector<std::unique_ptr<BoostInfo>> infoList;
    std::vector<std::unique_ptr<BoostTimer>> timerList;
    float TotalMul = 1;
    bool isShowFly = false;
    float curShowFlyTime = 0;
    bool registered_ = false;
};
