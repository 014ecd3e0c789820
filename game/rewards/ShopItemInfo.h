#pragma once
#include "engine/core/EnumNames.h"
#include "refdata/RefShop.h"

enum class ShopItemState { InUse = 0, CanUse = 1, Lock = 2 };

ENUM_NAMES(ShopItemState, {ShopItemState::InUse, "InUse"}, {ShopItemState::CanUse, "CanUse"},
           {ShopItemState::Lock, "Lock"});

// One item of the shop: its row and its state ("UnLockItemId" + id, CanUse when set).
class ShopItemInfo {
  public:
    static constexpr const char* BOOST_TIP = "Get {0} Boost!";
    static constexpr const char* CASH_TIP = "Get {0} Cash!";
    static constexpr const char* NO_INCOME_TIP = "Unlock a landing strip to earn income first!";

    explicit ShopItemInfo(const RefShop& ref);

    // Whether the price can be paid: None always, Gold and Diamond by the balance, Task never
    // (the game has no tasks).
    bool CanUnLock() const;
    // Whether the item has something to give now: a time warp needs income, a boost its row of
    // the boost table. Says why not on the message bar.
    bool CanDeliver() const;
    // The purchase: charges Diamond rows, then gives the item and says so. Refused, before any
    // charge, when it cannot deliver. True when bought.
    bool UnLock();
    // Gold a time warp pays at the current income.
    double GetTimeWarpReward() const;
    void ReadState();
    std::string StateKey() const;

    RefShop refShop;
    ShopItemState itemState = ShopItemState::Lock;
};
