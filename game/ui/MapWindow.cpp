/*
 * Shows the money and diamond totals held by MapMgr and turns taps into messages for the rest of
 * the game. InitCtrl finds the controls, OnPreOpen fills them from MapMgr, and from InitMsg to
 * ClearMsg the texts follow the refresh messages. Collecting only announces the coin flights and
 * the collection; the window changes no total itself. Missing controls are tolerated, since the
 * code checks its nodes before using them.
 */
#include "ui/MapWindow.h"

#include "battle/BattleMgr.h"
#include "battle/MapMgr.h"
#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/GuideMgr.h"
#include "shell/LocalAssetMgr.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/FxCoinProxy.h"
#include "ui/ListenButtons.h"
#include "ui/ListenMessages.h"
#include "ui/Util.h"

namespace {

constexpr float kCollectFlyRadius = 0.4f;

// A missing node and a node without a RectTransform both give null, so callers test only the
// result.
engine::ui::RectTransform* RectOf(engine::Node* node) {
    return node ? node->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

// InitMsg and ClearMsg both walk this table, so a message added here is registered and
// unregistered together.
const std::pair<SendType, MapWindow::Handler> MapWindow::kHandlers[] = {
    {SendType::RefreshTotalGain, &MapWindow::RefreshTotalGain},
    {SendType::RefreshTotalDiamond, &MapWindow::RefreshTotalDiamond},
    {SendType::ShowCollectCoin, &MapWindow::ShowCollectCoin},
    {SendType::ChangeBottomHeight, &MapWindow::ChangeBottomHeight},
};

void MapWindow::InitCtrl() {
    txtMoney = FindCtrl<engine::ui::Text>("Bottom/btnCollect/txtMoney");
    txtDiamond = FindCtrl<engine::ui::Text>("Bottom/btnCollect/txtDiamond");
    btnCollect = FindCtrl<engine::ui::Button>("Bottom/btnCollect");
    btnBack = FindCtrl<engine::ui::Button>("Bottom/btnBack");
    moneyIcon = GetNode().Find("Bottom/btnCollect/moneyIcon");
    diamondIcon = GetNode().Find("Bottom/btnCollect/diamondIcon");
    flyStart = GetNode().Find("FlyStart");
    bottom = GetNode().Find("Bottom");
    // Read before PlaceBottom first moves the row; read later, it would already include the
    // banner's lift.
    if (auto* rect = RectOf(bottom)) defaultY = rect->AnchoredPosition().y;
}

void MapWindow::OnPreOpen() {
    MapMgr& map = MapMgr::Instance();
    // At level 0 the collect button is hidden, and with it the texts and icons beneath it.
    if (btnCollect) btnCollect->GetNode().SetActive(map.GetCurLevel() > 0);
    Util::SetPlainText(txtMoney, ToolMgr::ACNum(map.GetTotalMoney()));
    Util::SetPlainText(txtDiamond, ToolMgr::ACNum(map.GetTotalDiamond()));
    PlaceBottom();
}

void MapWindow::InitMsg() {
    Buttons(true);
    ListenMessages(this, true, kHandlers);
}

void MapWindow::ClearMsg() {
    Buttons(false);
    ListenMessages(this, false, kHandlers);
}

void MapWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnCollect, &MapWindow::OnCollect}, {btnBack, &MapWindow::OnBack}});
}

void MapWindow::PlaceBottom() {
    // The height is always counted from defaultY, not from the current position, so repeated
    // ChangeBottomHeight messages don't add up: with defaultY 40 and a lift of 100, the row is at
    // 140 however often this runs.
    if (auto* rect = RectOf(bottom))
        rect->SetAnchoredPosition(engine::Vec2(rect->AnchoredPosition().x,
                                               defaultY + BattleMgr::Instance().BannerLift()));
}

void MapWindow::RefreshTotalGain(const Args& args) {
    Util::SetPlainText(txtMoney, ToolMgr::ACNum(args.Double(0)));
}

void MapWindow::RefreshTotalDiamond(const Args& args) {
    Util::SetPlainText(txtDiamond, ToolMgr::ACNum(args.Double(0)));
}

void MapWindow::ChangeBottomHeight(const Args&) {
    PlaceBottom();
}

// Coins of a level's payment fly from its marker into the money pot.
void MapWindow::ShowCollectCoin(const Args& args) {
    engine::Vec3 point = args.Vec3(0);
    int count = args.Int(1);
    if (!flyStart || !moneyIcon) return;
    // The point is set as flyStart's anchored position and read back through Position(), which
    // puts the start in the same terms as the icon's position used for the target.
    if (auto* rect = RectOf(flyStart)) rect->SetAnchoredPosition(engine::Vec2(point.x, point.y));
    engine::Vec3 start = flyStart->Position();
    engine::Vec3 target = moneyIcon->Position();
    auto sprite = LocalAssetMgr::Instance().Load_UISprite("UI", "coin_02");
    for (int i = 0; i < count; ++i) {
        engine::Node* fly = ObjectPool::Instance().Get("Particle", "FxFly", &GetNode());
        // When no coin can be had the rest are dropped; those already spawned fly on.
        if (!fly) return;
        auto* coin = fly->GetOrAddComponent<FxCoinProxy>();
        if (coin->imgCoin) coin->imgCoin->SetSprite(sprite);
        // Coins come from a pool, so a callback left by an earlier use is cleared before the coin
        // flies again.
        coin->onArrive = nullptr;
        coin->Spawn(start, target, kCollectFlyRadius, 1.0f);
    }
}

void MapWindow::OnCollect() {
    Util::PlayClick();
    MapMgr& map = MapMgr::Instance();
    // Both totals are read before CollectTotalGain goes out, because the flights below depend on
    // what was there to collect.
    double money = map.GetTotalMoney();
    double diamonds = map.GetTotalDiamond();
    if (money > 0 && moneyIcon)
        Send::SendMsg(SendType::ShowFlyCoin,
                      Args::Of(CurrencyType::Gold, moneyIcon->Position(), COLLECT_COINS, false));
    // Money flies as a fixed COLLECT_COINS, whatever the sum, while diamonds fly one for each
    // whole diamond: 3 diamonds send a count of 3.
    if (diamonds > 0 && diamondIcon)
        Send::SendMsg(SendType::ShowFlyCoin,
                      Args::Of(CurrencyType::Diamond, diamondIcon->Position(),
                               static_cast<int>(diamonds), false));
    Send::SendMsg(SendType::CollectTotalGain);
}

void MapWindow::OnBack() {
    // During the battle guide the tap is ignored, without even a click sound.
    if (GuideMgr::Instance().IsBattleGuide()) return;
    Util::PlayClick();
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::BackToMain, true));
    CloseWindow();
}
