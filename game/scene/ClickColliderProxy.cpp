/*
 * Turns a tap on a deck area into an opened upgrade line window. OnColliderTap drops taps meant
 * for the interface, CheckClick weighs the open windows and the tutorial step, and CheckOpen reads
 * the node's tag as the group of lines to show.
 */
#include "scene/ClickColliderProxy.h"

#include "economy/GuideState.h"
#include "engine/audio/Haptics.h"
#include "engine/scene/Node.h"
#include "refdata/UpgradeLineTypes.h"
#include "scene/PlayerMgr.h"
#include "shell/Send.h"
#include "ui/SoundMgr.h"
#include "ui/TopDataWindow.h"
#include "ui/UpgradeLineWindow.h"
#include "ui/WindowMgr.h"

void ClickColliderProxy::OnColliderTap() {
    // A tap through a window or a button is theirs, whether by mouse or by finger.
    if (PlayerMgr::IsPointerOverUI()) return;
    if (CheckClick()) CheckOpen();
}

bool ClickColliderProxy::CheckClick() const {
    if (TopDataWindow::Instance().isDarking()) return false;
    if (WindowMgr::Instance().IsOpen("UpgradeWindow")) return false;
    if (!PlayerMgr::Instance().canOpenUpgradeWindow) return false;
    const GuideState& guide = GuideState::Get();
    return !guide.IsGuide() ||
           (guide.GuideNum() == WORKER_GUIDE_STEP && GetNode().Name().starts_with("Worker"));
}

void ClickColliderProxy::CheckOpen() {
    UsingType type;
    // A tag that names no UsingType ends the tap here, before any sound or window.
    if (!TryParseEnum(GetNode().Tag(), type)) return;
    SoundMgr::Instance().PlaySound("click");
    engine::Haptics::LightTap();
    WindowMgr::Instance().OpenWindow<UpgradeLineWindow>();
    Send::SendMsg(SendType::SetUpgrade, Args::Of(type));
    const GuideState& guide = GuideState::Get();
    // CheckClick went by the node's name, this goes by its tag: the tutorial moves on only when
    // both say Worker.
    if (guide.IsGuide() && guide.GuideNum() == WORKER_GUIDE_STEP && type == UsingType::Worker)
        Send::SendMsg(SendType::NextGuide);
}
