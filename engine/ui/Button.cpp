/*
 * Keeps a button's tint in step with its pressed and interactable state, and has UISystem forget
 * the button when it is disabled or destroyed.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

Graphic* Button::TargetGraphic() const {
    // A graphic set to null still counts as set, so it does not fall back to the node's own.
    if (targetSet_ || !created_) return target_;
    return GetNode().GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // White clears the button's tint from the graphic it lets go.
    if (Graphic* old = TargetGraphic()) old->SetTint(Vec4(1.0f));
    target_ = graphic;
    targetSet_ = true;
    ApplyTint();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) pressed_ = false;
    ApplyTint();
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed && interactable_;
    ApplyTint();
}

void Button::Click() {
    if (interactable_ && IsActiveAndEnabled()) onClick.Invoke();
}

void Button::ApplyTint() {
    if (!created_) return;
    if (Graphic* graphic = TargetGraphic())
        graphic->SetTint(!interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
    UISystem::Instance().Forget(this);
}

void Button::OnDestroy() {
    UISystem::Instance().Forget(this);
}

}  // namespace engine::ui
