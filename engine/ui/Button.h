#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ClickEvent.h"

namespace engine::ui {

class Graphic;

// A tappable control: pressed and released on it is a click. While pressed (and while not
// interactable) it tints its target graphic, the graphic on its own node unless set.
class Button : public Component {
  public:
    ClickEvent onClick;

    Vec4 normalColor{1.0f};
    Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    // Called by the interface's pointer handling.
    void SetPressed(bool pressed);
    void Click();

  protected:
    void OnCreate() override {
        created_ = true;
        ApplyTint();
    }
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ApplyTint();
    bool interactable_ = true;
    bool pressed_ = false;
    Graphic* target_ = nullptr;
    bool targetSet_ = false;
    bool created_ = false;  // attached to its node: templates set parameters before that
};

}  // namespace engine::ui
