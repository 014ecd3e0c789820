#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// Easing curves for tweens: each maps linear progress t in [0, 1] to eased progress, with
// f(0) = 0 and f(1) = 1 exactly.
enum class Ease { Linear, InExpo, OutQuart, InOutQuad, OutQuad };

// The ease of a tween that sets none: a gentle slow-down at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

}  // namespace engine

ENUM_NAMES(engine::Ease, {engine::Ease::Linear, "Linear"}, {engine::Ease::InExpo, "InExpo"},
           {engine::Ease::OutQuart, "OutQuart"}, {engine::Ease::InOutQuad, "InOutQuad"},
           {engine::Ease::OutQuad, "OutQuad"});
