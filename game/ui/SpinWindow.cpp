/*
 * Runs the lucky wheel from prize rows to paid reward. Opening lays the rows out around the wheel;
 * a tap on spin goes through ADMgr to StartSpin, which draws, credits, saves and starts the turn,
 * and SpinEnd then plays the reward's flight and the winning slot's pop. The turning tween doubles
 * as the busy flag that blocks a second spin and closing. SpinMgr holds the rows, and the slots
 * point into its list.
 */
#include "ui/SpinWindow.h"

#include <cmath>

#include "economy/CurrencyMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "rewards/SpinMgr.h"
#include "scene/CameraMgr.h"
#include "shell/LocalSave.h"
#include "ui/CoinFlight.h"
#include "ui/MsgTipWindow.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

constexpr float kWinPopSeconds = 0.2f;
constexpr float kDegreesPerRadian = 57.2957795f;

}  // namespace

void SpinWindow::InitCtrl() {
    bgTrans = GetNode().Find("Root/BG");
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    btnSpin = FindCtrl<engine::ui::Button>("Root/BG/btnSpin");
    txtPlus = FindCtrl<engine::ui::Text>("Root/BG/txtPlus");
    spinParent = GetNode().Find("Root/BG/Wheel/spin");
    if (!spinParent) {
        engine::Log::Warning(GetNode().Name() + " has no control at Root/BG/Wheel/spin");
        return;
    }
    // Slots follow the order of the child nodes, and that order decides which prize row each one
    // gets.
    for (int i = 0; i < spinParent->ChildCount(); ++i)
        viewList.push_back(std::make_unique<SpinView>(*spinParent->Child(i)));
}

void SpinWindow::OnPreOpen() {
    if (bgTrans) bgTrans->SetLocalScale(engine::Vec3(CameraMgr::Instance().windowScale));
    const auto& infos = SpinMgr::Instance().InfoList();
    // The rows share the full circle, each slot turned further the negative way: 8 rows give a
    // step of -45, so slot 2 sits at -90. An empty list gets 0 instead of a division by zero.
    const float step = infos.empty() ? 0.0f : -360.0f / static_cast<float>(infos.size());
    for (size_t i = 0; i < viewList.size(); ++i) {
        if (i < infos.size())
            viewList[i]->SetData(infos[i], step * static_cast<float>(i));
        else
            viewList[i]->Clear();
    }
    if (infos.size() > viewList.size())
        engine::Log::Warning("SpinWindow: " + std::to_string(infos.size()) + " spin rows for " +
                             std::to_string(viewList.size()) + " slots");
}

void SpinWindow::InitMsg() {
    Buttons(true);
}

void SpinWindow::ClearMsg() {
    Buttons(false);
}

void SpinWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnSpin, &SpinWindow::OnBtnSpin}, {btnClose, &SpinWindow::OnBtnClose}});
}

void SpinWindow::OnBtnSpin() {
    Util::PlayClick();
    if (IsSpinning()) return;
    if (!SpinMgr::Instance().CanSpin()) {
        MsgTipWindow::Instance().SetTip(NO_PRIZES_TIP);
        return;
    }
    // The second function is the condition for the offer: the window is still open and no turn is
    // under way.
    ADMgr::Instance().CheckShowRewardAD(
        AdType::Spin, [this] { StartSpin(); }, [this] { return HasOpen() && !IsSpinning(); });
}

void SpinWindow::StartSpin() {
    SpinMgr& spins = SpinMgr::Instance();
    int index = spins.GetSpinIndex();
    engine::Log::Info("Get Spin: " + std::to_string(index));
    const SpinInfo* info = spins.GetSpinInfo(index);
    if (!info) return;
    lastIndex_ = index;
    // Credited and saved before the wheel moves: the turn only shows what was won.
    info->GetReward();
    LocalSave::SaveData();
    float target = 0;
    // Matched by the table's Index, not by position in the list. If no slot shows the row the
    // target stays 0; the reward has been credited either way.
    for (const auto& view : viewList)
        if (view->spinInfo && view->spinInfo->refSpin.Index == index) {
            // The slots turn with their parent, so the wheel needs the opposite of the slot's
            // angle: a slot at -90 comes to the top when the wheel stands at 90.
            target = -view->angle;
            break;
        }
    if (!spinParent) {
        // Without a wheel to turn, the result is shown at once.
        SpinEnd(index);
        return;
    }
    fillTW.Kill();
    float current = LocalZAngle(*spinParent);
    // RotateBy is relative, so the present angle is taken off first. With the wheel at 45 and a
    // target of 90 it turns 90 - 45 + 1080 = 1125 degrees and ends at 1170, which is 90 after
    // three full circles. Unscaled time keeps it turning when the game's time is slowed or paused.
    spinTween =
        engine::Tweens::RotateBy(
            *spinParent, engine::Vec3(0.0f, 0.0f, target - current + EXTRA_DEGREES), SPIN_SECONDS)
            .SetUnscaled()
            .BindTo(*spinParent)
            .OnComplete([this, index] { SpinEnd(index); });
    SoundMgr::Instance().PlaySound("unlock");
}

void SpinWindow::SpinEnd(int index) {
    // Dropping the handle makes IsSpinning false from here on, so the buttons act again while the
    // reward flies.
    spinTween = engine::Tween();
    const SpinInfo* info = SpinMgr::Instance().GetSpinInfo(index);
    if (!info) return;
    const engine::Node& from = spinParent ? *spinParent : GetNode();
    if (info->refSpin.RewardType == RewardType::Diamond)
        PostDiamondFlight(from, static_cast<int>(info->GetRewardValue()));
    else
        PostGoldFlight(from, FLY_COINS);
    SoundMgr::Instance().PlaySound("money");
    for (const auto& view : viewList) {
        // Compared by address: the slot must hold the very row that SpinMgr returned.
        if (view->spinInfo != info) continue;
        engine::Node& slot = *view->ItemGO;
        fillTW =
            engine::Tweens::Scale(slot, 1.25f, kWinPopSeconds)
                .SetUnscaled()
                .BindTo(slot)
                .OnComplete([&slot] {
                    // The way back to normal size is a second tween that fillTW does not hold;
                    // SetData stops it if the slot is filled again.
                    engine::Tweens::Scale(slot, 1.0f, kWinPopSeconds).SetUnscaled().BindTo(slot);
                });
        break;
    }
}

float SpinWindow::LocalZAngle(const engine::Node& node) {
    // Turns the up vector and measures where it points, which avoids reading Euler angles back. A
    // turn of 90 degrees moves up to (-1, 0), and atan2(1, 0) gives 90.
    engine::Vec3 up = node.LocalRotation() * engine::Vec3(0.0f, 1.0f, 0.0f);
    return std::atan2(-up.x, up.y) * kDegreesPerRadian;
}

void SpinWindow::OnBtnClose() {
    Util::PlayClick();
    CloseWindow();
}

void SpinWindow::CloseWindow() {
    if (IsSpinning()) return;
    BaseWindow::CloseWindow();
}

// Closed by a state switch while turning: the wheel jumps to its end, the reward still flies.
void SpinWindow::OnPreClose() {
    // The order matters: finishing the turn runs SpinEnd, which starts the pop in fillTW, and the
    // next line then finishes that pop as well.
    if (IsSpinning()) spinTween.Kill(true);
    fillTW.Kill(true);
}
