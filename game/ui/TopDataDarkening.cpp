// The darkening of the top bar: the screen goes dark, the work of the switch is posted at full
// dark, and the screen clears once the part that rebuilt the scene says so.
#include "battle/BattleMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "rewards/GuideMgr.h"
#include "shell/Send.h"
#include "ui/SoundMgr.h"
#include "ui/TopDataWindow.h"

// Argument 0 is the type and argument 1 switches on or off. Argument 2, the world's index, is read
// only when a ChangeWorld darkening starts; other types pass nextIndex through unchanged.
void TopDataWindow::EnableDark(const Args& args) {
    auto darkType = args.Enum<DarkType>(0);
    if (args.Bool(1))
        StartDark(darkType, darkType == DarkType::ChangeWorld ? args.Int(2) : nextIndex);
    else
        EndDark(darkType);
}

// Blocks taps and starts the fade at once, but only notes that work is due; DarkDown posts it. The
// "Dark" node carries both the overlay and the animator, so it is activated before the trigger is
// set.
void TopDataWindow::StartDark(DarkType darkType, int worldIndex) {
    type = darkType;
    if (maskGO) maskGO->SetActive(true);
    if (overlay) overlay->GetNode().SetActive(true);
    FadeOverlay(1.0f);
    requested_ = true;
    waitingDarkDown_ = true;
    darkWaited_ = 0;
    if (anim) anim->SetTrigger("Next");
    darking_ = true;
    if (darkType == DarkType::ChangeWorld) nextIndex = worldIndex;
    if (darkType == DarkType::Battle || darkType == DarkType::BackToMap)
        SoundMgr::Instance().BgSource().FadeVolume(0.0f, kMusicFadeSeconds);
}

// Clears the mask and starts the fade back, while darking_ stays true until DarkUp. The type
// passed in replaces the stored one, so it also decides what DarkUp does afterwards.
void TopDataWindow::EndDark(DarkType darkType) {
    type = darkType;
    // An end before full dark calls the switch off: its work is not posted.
    requested_ = waitingDarkDown_ = false;
    if (maskGO) maskGO->SetActive(false);
    FadeOverlay(0.0f);
    if (anim) anim->SetTrigger("Disable");
    switch (darkType) {
        case DarkType::Map:
            Send::SendMsg(SendType::SetMap);
            break;
        case DarkType::Battle:
            SoundMgr::Instance().PlayMusic("BGM_battle");
            break;
        case DarkType::BackToMap:
            Send::SendMsg(SendType::SetMap);
            SoundMgr::Instance().PlayMusic("BGM_idle");
            break;
        default:
            break;
    }
}

// Called by the animation event at full dark. The waiting flag lets the work through once per
// StartDark: a repeated event, or one that comes after EndDark, finds it false and posts nothing.
// requested_ stays true, so the mask holds until an end is asked for.
void TopDataWindow::DarkDown() {
    if (!waitingDarkDown_) return;
    waitingDarkDown_ = false;
    // Waiting for the end starts now; the work below may end the darkening at once.
    darkWaited_ = 0;
    BattleMgr& battle = BattleMgr::Instance();
    // In the cases that switch the battle state, the messages go out before SwitchState, so their
    // handlers are told first. Keep that order when adding a type.
    switch (type) {
        case DarkType::ChangeWorld:
            Send::SendMsg(SendType::ChangeWorld, Args::Of(nextIndex));
            break;
        case DarkType::Map:
            Send::SendMsg(SendType::SetMap);
            Send::SendMsg(SendType::StopWorld, Args::Of(true));
            battle.SwitchState(BattleState::Map);
            break;
        case DarkType::BackToMain:
            Send::SendMsg(SendType::StopWorld, Args::Of(false));
            battle.SwitchState(BattleState::Game);
            break;
        case DarkType::Battle:
            Send::SendMsg(SendType::EnterBattle, Args::Of(true));
            battle.SwitchState(BattleState::Battle);
            break;
        case DarkType::BackToMap:
            Send::SendMsg(SendType::EnterBattle, Args::Of(false));
            Send::SendMsg(SendType::ClearFight);
            WindowMgr::Instance().CloseWindow("LevelInfoWindow");
            Send::SendMsg(SendType::EnableTopData, Args::Of(true));
            battle.SwitchState(BattleState::Map);
            break;
        case DarkType::ResetWorld:
            Send::SendMsg(SendType::StopWorker, Args::Of(true));
            Send::SendMsg(SendType::ResetWorld);
            break;
    }
}

void TopDataWindow::DarkUp() {
    // A new darkening began while this one cleared: it goes on.
    if (requested_) return;
    // From here isDarking() is false and the overlay's node is off. The follow-ups below wait for
    // this point so that the guide or the enemies' entrance starts on a clear screen.
    darking_ = false;
    if (overlay) overlay->GetNode().SetActive(false);
    switch (type) {
        case DarkType::Map:
            if (GuideMgr::Instance().IsBattleGuide()) {
                WindowMgr::Instance().OpenWindow("GuideWindow");
                Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::MapGuide));
            }
            break;
        case DarkType::Battle:
            Send::SendMsg(SendType::EnemyMoveIn);
            break;
        default:
            break;
    }
}

// Fades from whatever alpha the overlay has now, so a darkening called off halfway, say at 0.4,
// clears from 0.4 without a jump. Older tweens on the group are killed first, or two fades would
// write the same alpha in turn. Unscaled time lets it run while the game is paused.
void TopDataWindow::FadeOverlay(float alpha) {
    if (!overlay) return;
    engine::ui::CanvasGroup* group = overlay;
    engine::Tweens::KillAll(group);
    engine::Tweens::To<float>([group] { return group->GetAlpha(); },
                              [group](const float& value) { group->SetAlpha(value); }, alpha,
                              kDarkSeconds)
        .SetEase(alpha > 0 ? engine::Ease::InOutQuad : engine::Ease::OutQuad)
        .SetUnscaled()
        .SetTarget(group)
        .BindTo(group->GetNode());
}

// A darkening that nothing ends would leave the game black and every tap blocked.
void TopDataWindow::CheckDarkTimeout() {
    // Counts only between full dark and the end: before DarkDown the waiting flag stops it, after
    // EndDark requested_ does. With the limit at 10, a wait of 9.9 s goes on and the frame that
    // reaches 10 s ends it. EndDark clears requested_, so the error is logged once per darkening.
    if (!requested_ || waitingDarkDown_) return;
    darkWaited_ += engine::Time::UnscaledDeltaTime();
    if (darkWaited_ < kDarkTimeout) return;
    engine::Log::Error("TopDataWindow: nothing ended the " + EnumName(type) +
                       " darkening; it is ended now");
    EndDark(type);
}
