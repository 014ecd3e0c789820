/*
 * Runs the timed income of one ship. Update advances the cycle timer, adds a share of world income
 * to the pot when the cycle ends and then reports progress to the view; Collect moves the pot into
 * the currency manager. The view's callbacks are optional, so the model also runs without them.
 */
#include "economy/ShipInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/EconomyMath.h"
#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "shell/Send.h"

ShipInfo::ShipInfo(int world, int index, int lineCount, int tableKey)
    : LineInfo(world, index, lineCount, tableKey),
      countDuration(180.0f + 60.0f * static_cast<float>(curIndex)),
      gainDuration(2 * countDuration / 60.0f) {
    InitData();
}

void ShipInfo::Update(float dt) {
    gainTimer += dt;
    if (gainTimer >= countDuration) {
        // Time beyond the cycle is dropped and one step pays at most once: a step of 400 s on a
        // 180 s cycle adds 6 s of income.
        gainTimer = 0;
        // The pot has no limit, but it never overflows into infinity.
        offsetGain = economy::FiniteMoney(offsetGain + WorldMgr::Instance().SecondIncome() *
                                                           static_cast<double>(gainDuration));
    }
    if (refreshGain) refreshGain(countDuration - gainTimer, gainTimer / countDuration);
    if (isGun) {
        animChangeTimer += dt;
        if (animChangeTimer >= animChangeDuration) {
            animChangeTimer = 0;
            ChangeAnim();
        }
    }
}

void ShipInfo::ChangeAnim() {
    int index = EconomyRandom::Range(0, 2);
    if (changeAnim) changeAnim(index);
}

void ShipInfo::Collect() {
    CurrencyMgr::Instance().AddCoin(offsetGain);
    offsetGain = 0;
}

void ShipInfo::Unlock(bool isFree) {
    // The base class unlocks first, so the message and the callback follow a finished unlock.
    LineInfo::Unlock(isFree);
    Send::SendMsg(SendType::UnlockShip, Args::Of(curIndex));
    if (unlockAction) unlockAction();
}

void ShipInfo::Clear() {
    offsetGain = 0;
    gainTimer = 0;
}

void ShipInfo::ResetAll() {
    Clear();
    ResetLine();
}
