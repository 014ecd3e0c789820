/*
 * Writes a number and rolls it upwards when it grows; other changes appear at once. Each path ends
 * in Write, which records shown_, so a new roll starts from the number on display.
 */
#include "ui/RollingNumber.h"

#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

void RollingNumber::Reset(double value) {
    roll_.Kill();
    target_ = value;
    Write(value);
}

void RollingNumber::Show(double value) {
    if (value == target_ && !roll_) {
        Write(value);
        return;
    }
    double from = shown_;
    target_ = value;
    roll_.Kill();
    if (!text_ || !(value > from)) {
        Write(value);
        return;
    }
    roll_ = engine::Tweens::Value(0.0f, 1.0f, kRollSeconds,
                                  [this, from, value](float p) {
                                      // The end writes the value itself, free of rounding; halfway
                                      // from 100 to 200 this gives 150.
                                      Write(p >= 1.0f ? value : from + (value - from) * p);
                                  })
                .SetUnscaled()
                .BindTo(text_->GetNode());
}

void RollingNumber::Write(double value) {
    shown_ = value;
    if (text_) text_->SetText(ToolMgr::ACNum(value, false, 3));
}
