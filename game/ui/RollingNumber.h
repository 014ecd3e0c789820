#pragma once
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}

// A balance on screen in the short number form. A rise rolls up to the new value over
// kRollSeconds; a fall (a purchase) shows at once.
class RollingNumber {
  public:
    static constexpr float kRollSeconds = 0.4f;

    void SetText(engine::ui::Text* text) { text_ = text; }
    // The value shown at once, without a roll.
    void Reset(double value);
    void Show(double value);
    ~RollingNumber() { roll_.Kill(); }

  private:
    void Write(double value);

    engine::ui::Text* text_ = nullptr;
    double shown_ = 0;
    double target_ = 0;
    engine::Tween roll_;
};
