/*
 * Places a reusable mask behind a window and fades it in. SetData may be called again after
 * ClearData; both first kill the tweens targeted at this object, so an old fade can't act on the
 * next use.
 */
#include "ui/MaskItemView.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

void MaskItemView::SetData(engine::Node& winTR) {
    ItemGO->SetLayer(winTR.Layer());
    ItemGO->SetName("Mask");
    ItemGO->SetParent(winTR.Parent(), false);
    // Out of the way first, so that the window's index is where the mask goes.
    ItemGO->SetAsLastSibling();
    ItemGO->SetSiblingIndex(winTR.SiblingIndex());
    State = UIMaskState::Use;
    ItemGO->SetActive(true);

    auto* group = ItemGO->GetOrAddComponent<engine::ui::CanvasGroup>();
    engine::Tweens::KillAll(this);
    group->SetAlpha(0);
    // The fade uses unscaled time, so a paused or slowed game doesn't hold it up.
    engine::Tweens::To<float>([group] { return group->GetAlpha(); },
                              [group](const float& alpha) { group->SetAlpha(alpha); }, 1.0f,
                              kFadeInSeconds)
        .SetTarget(this)
        .BindTo(*ItemGO)
        .SetUnscaled();
}

void MaskItemView::ClearData() {
    engine::Tweens::KillAll(this);
    State = UIMaskState::None;
    ItemGO->SetActive(false);
}
