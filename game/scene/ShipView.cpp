/*
 * Shows one escort ship or turret: its timer, money pot, buttons and entrance. SetData finds the
 * nodes, listens to the two buttons and hangs three callbacks on the ShipInfo, through which the
 * info drives RefreshGain, ChangeAnim and Unlock. The shown fields hold what was last drawn, and
 * setting one to -1 forces the next draw. Clear takes listeners and callbacks off again, so it
 * belongs between two SetData calls.
 */
#include "scene/ShipView.h"

#include <cmath>

#include "economy/CurrencyMgr.h"
#include "economy/ShipInfo.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Culture.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "scene/DeckNodes.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/ColorMgr.h"
#include "ui/SoundMgr.h"

namespace {

constexpr const char* kOwner = "ShipView";
constexpr int kCollectCoins = 20;

struct Slide {
    int index;
    float from, to;
};
// Ship 0 starts at z = 200 and stops at 67, while ship 6 comes from the other side, from -180 to
// -50. An index without an entry has no slide.
constexpr Slide kSlides[] = {{0, 200, 67}, {2, 200, 67}, {4, 180, 10}, {6, -180, -50}};

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

bool ShipView::SlideOf(int index, float& from, float& to) {
    for (const Slide& slide : kSlides)
        if (slide.index == index) {
            from = slide.from;
            to = slide.to;
            return true;
        }
    return false;
}

std::string ShipView::TimeText(float seconds) {
    // Fractions are cut off and negative times count as 0: 75.9 becomes 75 and reads 01:15.
    // Minutes do not roll over into hours, so 3600 reads 60:00.
    int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

ShipInfo* ShipView::Ship() const {
    // The cast is unchecked: SetData must be given a ShipInfo. A null info stays null, which
    // callers test for.
    return static_cast<ShipInfo*>(info);
}

void ShipView::SetData(engine::Node* item, LineInfo* line) {
    LineView::SetData(item, line);
    ShipInfo* ship = Ship();
    // The node's name decides between turret and ship. This has to come before isGun is read for
    // the animator below.
    ship->SetGun(itemGO->Name().starts_with("TurretRoot"));
    txtDesc = deck::FindComponent<engine::ui::Text>(lockGO, "Canvas/txtDesc", kOwner);
    btnAD = deck::FindComponent<engine::ui::Button>(lockGO, "Canvas/btnAD", kOwner);
    modelRoot = deck::FindChild(unlockGO, "ModelRoot", kOwner);
    int model = WorldMgr::Instance().GetModelIndex();
    // Model numbers start at 1 and children at 0, so model 2 shows child 1.
    deck::ShowOnly(modelRoot, model - 1);
    turretAnim = nullptr;
    if (ship->isGun && modelRoot && model - 1 < modelRoot->ChildCount())
        turretAnim = modelRoot->Child(model - 1)->GetComponent<engine::Animator>();
    txtPot = deck::FindComponent<engine::ui::Text>(unlockGO, "Canvas/txtPot", kOwner);
    imgFill = deck::FindComponent<engine::ui::Image>(unlockGO, "Canvas/barBg/fill", kOwner);
    txtTime = deck::FindComponent<engine::ui::Text>(unlockGO, "Canvas/txtTime", kOwner);
    btnCollect = deck::FindComponent<engine::ui::Button>(unlockGO, "Canvas/btnCollect", kOwner);
    imgCollect = deck::FindComponent<engine::ui::Image>(unlockGO, "Canvas/btnCollect", kOwner);
    shaCollect = deck::FindComponent<engine::ui::Image>(unlockGO, "Canvas/shadow", kOwner);
    if (btnCollect) btnCollect->onClick.AddListener(this, &ShipView::OnCollect);
    if (btnAD) btnAD->onClick.AddListener(this, &ShipView::OnADClick);
    ship->refreshGain = [this](float left, float fill) { RefreshGain(left, fill); };
    ship->changeAnim = [this](int index) { ChangeAnim(index); };
    ship->unlockAction = [this] { Unlock(); };
    deck::SetText(txtDesc,
                  deck::FormatKey("Earn money per {0} minutes",
                                  engine::culture::FormatGeneral(ship->GetCountDuration())));
    // No real value equals -1, so the RefreshGain below draws both texts even if a reused view
    // gets the same numbers again.
    shownSeconds_ = shownHasPot_ = -1;
    shownPot_ = -1;
    // Coming back to a world: every ship stands where it ended, no slide is replayed.
    PlaceAtEnd();
    // gainTimer is the time already run: at 30 of 120 seconds the text gets 90 and the bar 0.25.
    // countDuration must not be zero.
    RefreshGain(ship->countDuration - ship->gainTimer, ship->gainTimer / ship->countDuration);
    Refresh();
}

void ShipView::Clear() {
    if (ShipInfo* ship = Ship()) {
        ship->refreshGain = nullptr;
        ship->changeAnim = nullptr;
        ship->unlockAction = nullptr;
    }
    if (btnCollect) btnCollect->onClick.RemoveListener(this, &ShipView::OnCollect);
    if (btnAD) btnAD->onClick.RemoveListener(this, &ShipView::OnADClick);
    btnCollect = btnAD = nullptr;
    stopped_ = false;
    // Cuts short a slide still under way. It needs itemGO and info, so it runs before the base
    // Clear and the reset of itemGO.
    PlaceAtEnd();
    LineView::Clear();
    itemGO = nullptr;
}

void ShipView::PlaceAtEnd() {
    if (!itemGO || !info) return;
    // A slide left running would move the node away again after it is placed.
    engine::Tweens::KillAll(itemGO);
    float from = 0, to = 0;
    if (SlideOf(info->curIndex, from, to)) {
        engine::Vec3 position = itemGO->LocalPosition();
        position.z = to;
        itemGO->SetLocalPosition(position);
    }
}

void ShipView::Refresh() {
    LineView::Refresh();
    ShipInfo* ship = Ship();
    if (!ship) return;
    // The advertisement is offered only while the ship waits to be bought and the gold falls short
    // of its cost.
    if (btnAD)
        deck::SetActive(&btnAD->GetNode(),
                        ship->State() == UnlockState::WaitUnlock &&
                            CurrencyMgr::Instance().Gold() < ship->GetUnlockCost() &&
                            ship->CheckCanAD());
    shownHasPot_ = -1;
    PaintCollect();
}

void ShipView::PaintCollect() {
    ShipInfo* ship = Ship();
    // Being 0 or 1, hasPot differs from a shownHasPot_ of -1, which is how Refresh forces a
    // repaint.
    int hasPot = ship && ship->offsetGain > 0 ? 1 : 0;
    if (hasPot == shownHasPot_) return;
    shownHasPot_ = hasPot;
    const ColorMgr::ButtonColors& colors = ColorMgr::Buy(hasPot == 1);
    deck::SetColor(imgCollect, colors.button);
    deck::SetColor(shaCollect, colors.shadow);
}

void ShipView::OnADClick() {
    SoundMgr::Instance().PlaySound("click");
    engine::Haptics::LightTap();
    // The view may show another ship by the time the advertisement ends.
    ShipInfo* offered = Ship();
    ADMgr::Instance().CheckShowRewardAD(
        AdType::AD_unlock_extra_gain, [this] { SuccessAD(); },
        [this, offered] { return offered && Ship() == offered; });
}

void ShipView::SuccessAD() {
    ShipInfo* ship = Ship();
    // Asked again here because the ship may have been bought with gold in the meantime.
    if (ship && ship->State() != UnlockState::Unlock) ship->Unlock(true);
}

void ShipView::OnCollect() {
    SoundMgr::Instance().PlaySound("money");
    engine::Haptics::LightTap();
    ShipInfo* ship = Ship();
    // With an empty pot the tap still gives its sound, haptic and button pop, but no coins fly and
    // no advertisement is asked for.
    if (ship && ship->offsetGain > 0) {
        ship->Collect();
        engine::Vec3 start(0.0f);
        engine::Camera* camera = engine::Camera::Main();
        if (camera && btnCollect) {
            // The viewport runs from 0 to 1 and the coins start in units of a 750-wide screen. On
            // 1000 by 2000 pixels the centre (0.5, 0.5) becomes x = 375 and y = 0.5 * 2000 * 750 /
            // 1000 = 750.
            engine::Vec3 viewport = camera->WorldToViewportPoint(btnCollect->GetNode().Position());
            float width = engine::ui::Canvas::kReferenceWidth;
            start = engine::Vec3(viewport.x * width,
                                 viewport.y * static_cast<float>(engine::Screen::Height()) * width /
                                     static_cast<float>(engine::Screen::Width()),
                                 0);
        }
        Send::SendMsg(SendType::ShowFlyCoin,
                      Args::Of(CurrencyType::Gold, start, kCollectCoins, true));
        ADMgr::Instance().CheckShowInterAD();
    }
    if (btnCollect) deck::PopButton(&btnCollect->GetNode());
    shownPot_ = -1;
    RefreshGainNow();
}

void ShipView::StopWorld(bool isStop) {
    // Set before the redraw, since RefreshGain returns at once while the flag is up.
    stopped_ = isStop;
    if (!isStop) RefreshGainNow();
}

void ShipView::RefreshGainNow() {
    ShipInfo* ship = Ship();
    RefreshGain(ship ? ship->countDuration - ship->gainTimer : 0,
                ship ? ship->gainTimer / ship->countDuration : 0);
}

void ShipView::RefreshGain(float leftTime, float fillPercent) {
    if (stopped_) return;
    int seconds = leftTime > 0 ? static_cast<int>(leftTime) : 0;
    // The text changes once per whole second, whereas the bar below moves on every call.
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        deck::SetText(txtTime, TimeText(leftTime));
    }
    if (imgFill) imgFill->SetFillAmount(fillPercent);
    ShipInfo* ship = Ship();
    double pot = ship ? ship->offsetGain : 0;
    if (pot != shownPot_) {
        shownPot_ = pot;
        deck::SetText(txtPot, ToolMgr::ACNum(pot, false, 3));
    }
    PaintCollect();
}

void ShipView::Unlock() {
    if (!info || !itemGO) return;
    // A turret has no slide; its animator plays the entrance.
    if (Ship()->isGun) {
        if (turretAnim) turretAnim->SetTrigger("Enable");
        return;
    }
    float from = 0, to = 0;
    if (!SlideOf(info->curIndex, from, to)) return;
    engine::Tweens::KillAll(itemGO);
    engine::Vec3 position = itemGO->LocalPosition();
    // The tween runs from where the node stands, so the node is first put at the start of its
    // slide. Axis 2 is z.
    position.z = from;
    itemGO->SetLocalPosition(position);
    engine::Tweens::MoveAxis(*itemGO, 2, to, SLIDE_SECONDS, engine::Space::Local)
        .SetEase(engine::Ease::OutQuart);
}

void ShipView::ChangeAnim(int index) {
    static constexpr const char* kTurns[] = {"Turn0", "Turn1"};
    // Ships have no turretAnim, so for them this does nothing, as for an index other than 0 or 1.
    if (turretAnim && index >= 0 && index < 2) turretAnim->SetTrigger(kTurns[index]);
}
