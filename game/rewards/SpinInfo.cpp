/*
 * Turns a row of the spin table into the amount it is worth and credits that amount.
 */
#include "rewards/SpinInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"

double SpinInfo::GetRewardValue() const {
    switch (refSpin.RewardType) {
        case RewardType::Coin:
            // A Value of 600 at an income of 20 is worth 12000 gold.
            return refSpin.Value * WorldMgr::Instance().SecondIncome();
        case RewardType::Diamond:
            return refSpin.Value;
        case RewardType::Item:
            break;
    }
    return 1;
}

void SpinInfo::GetReward() const {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    switch (refSpin.RewardType) {
        case RewardType::Coin:
            // Worked out again at this moment, so an income that changed since the value was shown
            // changes the payment.
            currency.AddCoin(GetRewardValue());
            break;
        case RewardType::Diamond:
            currency.AddDiamond(GetRewardValue(), DiamondSource::Spin);
            break;
        case RewardType::Item:
            break;
    }
}
