/*
 * Decides whether a shop item can be bought and carries out the purchase. CanUnLock looks at the
 * price and CanDeliver at what the item would give; UnLock repeats only the second check, so its
 * caller has to ask CanUnLock first. Boosts and time warps are used up at once and can be bought
 * again, while other kinds are marked as owned in the save.
 */
#include "rewards/ShopItemInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "refdata/RefLanguage.h"
#include "rewards/BoostMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "ui/MsgTipWindow.h"

ShopItemInfo::ShopItemInfo(const RefShop& ref) : refShop(ref) {
    ReadState();
}

std::string ShopItemInfo::StateKey() const {
    return "UnLockItemId" + std::to_string(refShop.ItemId);
}

void ShopItemInfo::ReadState() {
    // Only CanUse and Lock come from the save; InUse is not set here.
    itemState = LocalSave::GetBool(StateKey(), false) ? ShopItemState::CanUse : ShopItemState::Lock;
}

bool ShopItemInfo::CanUnLock() const {
    const CurrencyMgr& currency = CurrencyMgr::Instance();
    switch (refShop.UnLockType) {
        case UnLockType::None:
            return true;
        case UnLockType::Gold:
            // For a Gold row the balance is only a threshold: UnLock takes no gold.
            return currency.Gold() >= refShop.Param;
        case UnLockType::Task:
            return false;
        case UnLockType::Diamond:
            return currency.Diamond() >= refShop.Param;
    }
    // Reached only by a type that is none of the cases above; such an item cannot be bought.
    engine::Log::Error("not define type:" + EnumName(refShop.UnLockType));
    return false;
}

double ShopItemInfo::GetTimeWarpReward() const {
    // Value counts seconds of income: 3600 at an income of 50 pays 180000.
    return WorldMgr::Instance().SecondIncome() * refShop.Value;
}

bool ShopItemInfo::CanDeliver() const {
    switch (refShop.ShopItemType) {
        case ShopItemType::Boost:
            if (BoostMgr::Instance().GetInfo(refShop.Value)) return true;
            engine::Log::Error("BoostInfo is null! Shop item " + std::to_string(refShop.ItemId) +
                               " names boost " + std::to_string(refShop.Value));
            return false;
        case ShopItemType::TimeWarp:
            if (GetTimeWarpReward() > 0) return true;
            engine::Log::Info("Shop: time warp " + std::to_string(refShop.ItemId) +
                              " refused, the world has no income");
            MsgTipWindow::Instance().SetTip(NO_INCOME_TIP);
            return false;
    }
    return true;
}

bool ShopItemInfo::UnLock() {
    // Must stay ahead of the charge, or diamonds would be spent on an item that gives nothing.
    if (!CanDeliver()) return false;
    if (refShop.UnLockType == UnLockType::Diamond) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        currency.MinusDiamond(refShop.Param, DiamondSource::Shop);
    }
    switch (refShop.ShopItemType) {
        case ShopItemType::Boost:
            BoostMgr::Instance().AddBoost(refShop.Value, true, true);
            MsgTipWindow::Instance().SetTipFormat(BOOST_TIP, {RefLanguage::GetValue(refShop.Desc)});
            break;
        case ShopItemType::TimeWarp: {
            double reward = GetTimeWarpReward();
            CurrencyMgr::Instance().AddCoin(reward);
            MsgTipWindow::Instance().SetTipFormat(CASH_TIP, {ToolMgr::ACNum(reward, false, 3)});
            break;
        }
        default:
            LocalSave::SetBool(StateKey(), true);
            // Read back from the save, so the state in memory matches what the next start will
            // find.
            ReadState();
            break;
    }
    Send::SendMsg(SendType::UnLockItemSuccess, Args::Of(refShop.ItemId));
    return true;
}
