/*
 * Compares the object's screen rectangle with the top bar after the frame's updates and moves its
 * alpha one step towards hidden or shown.
 */
#include "ui/TopBarClearance.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPointer.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowMgr.h"

void TopBarClearance::LateUpdate() {
    const auto* rect = GetNode().GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    if (!group_) group_ = GetNode().GetOrAddComponent<engine::ui::CanvasGroup>();
    engine::Vec4 bounds(0.0f);
    bool hidden = WindowMgr::Instance().IsOpen(TopDataWindow::Name()) &&
                  engine::ui::UIPointer::BoundsOnScreen(*rect, bounds) &&
                  TopDataWindow::Instance().Covers(bounds);
    // Unscaled time keeps the fade going while the game is paused: a 0.03 s frame moves alpha by
    // 0.03 / 0.15 = 0.2.
    float step = engine::Time::UnscaledDeltaTime() / kFadeSeconds;
    group_->SetAlpha(group_->GetAlpha() + (hidden ? -step : step));
    group_->blocksRaycasts = !hidden;
}
