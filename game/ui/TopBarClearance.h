#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {
class CanvasGroup;
}

// Fades out the rectangle of its object (a label on a world canvas, such as a level's number on
// the campaign chart) while it stands under the top bar on the screen, and back in once it is
// clear, so that no label shows through the balances. A faded label takes no taps.
class TopBarClearance : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.15f;

  protected:
    void LateUpdate() override;

  private:
    engine::ui::CanvasGroup* group_ = nullptr;
};
