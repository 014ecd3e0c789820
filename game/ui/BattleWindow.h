#pragma once
#include "ui/BaseWindowWrapper.h"

class Args;
class FlyRewardProxy;

// The deck window of normal play. It hosts the flying reward ("FlyReward").
class BattleWindow : public BaseWindowWrapper<BattleWindow> {
  public:
    // The camera may show and hide the plane-change tip.
    bool canEnableTip = false;

    // The plane-change tip is shown.
    bool CheckNextTipEnable() const { return false; }
    // The tutorial hand is shown.
    bool CheckHand() const { return false; }
    FlyRewardProxy* FlyReward() const { return flyReward; }

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

  private:
    void StopWorld(const Args& args);
    void ResetFinishInit(const Args& args);

    FlyRewardProxy* flyReward = nullptr;
};
