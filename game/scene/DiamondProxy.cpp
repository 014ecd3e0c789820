/*
 * Runs a map pickup that trades a watched advertisement for diamonds. SetEnable rolls the amount
 * and shows the node, a tap that passes CheckClick asks ADMgr for the advertisement, and SuccessAD
 * pays out. The amount lives in count from the roll to the payout, so the label and the balance
 * agree.
 */
#include "scene/DiamondProxy.h"

#include "battle/BattleMgr.h"
#include "battle/MapMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "scene/PlayerMgr.h"
#include "scene/ScreenSizeProxy.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/CoinFlight.h"
#include "ui/Util.h"
#include "ui/WindowMgr.h"

void DiamondProxy::OnCreate() {
    // The count keeps one size on the screen, as the markers' panels do.
    if (engine::Node* canvas = GetNode().Find("Btn/Canvas"))
        canvas->GetOrAddComponent<ScreenSizeProxy>()->unitsPerUnit = kLabelUnitsPerUnit;
    engine::Node* label = GetNode().Find("Btn/Canvas/Image/Text");
    txtCount = label ? label->GetComponent<engine::ui::Text>() : nullptr;
}

void DiamondProxy::SetEnable(bool enable) {
    // With the limit at 2, levels 1 and 2 keep the pickup hidden and level 3 is the first to show
    // it.
    bool shown = enable && MapMgr::Instance().GetCurLevel() > HIDDEN_UP_TO_LEVEL;
    if (shown) {
        // The upper bound of Range is exclusive, so the + 1 lets 12 come up: the offer is 8 to 12.
        count = EconomyRandom::Range(MIN_COUNT, MAX_COUNT + 1);
        Util::SetPlainText(txtCount, ToolMgr::ACNum(count));
    }
    GetNode().SetActive(shown);
}

void DiamondProxy::OnColliderTap() {
    // A tap through a window or a button is theirs.
    if (PlayerMgr::IsPointerOverUI() || !CheckClick()) return;
    Util::PlayClick();
    ADMgr::Instance().CheckShowRewardAD(
        AdType::AD_ExtraDiamond, [this] { SuccessAD(); }, [this] { return CheckClick(); });
}

bool DiamondProxy::CheckClick() const {
    return GetNode().ActiveInHierarchy() && BattleMgr::Instance().state == BattleState::Map &&
           !WindowMgr::Instance().IsOpen("ShopWindow");
}

void DiamondProxy::SuccessAD() {
    // Once the node is inactive CheckClick fails, so the same offer cannot be tapped again.
    GetNode().SetActive(false);
    CurrencyMgr::Instance().AddDiamond(count, DiamondSource::MapPickup);
    Send::SendMsg(
        SendType::ShowFlyCoin,
        Args::Of(CurrencyType::Diamond, CanvasPointOf(GetNode().Position()), count, true));
}
