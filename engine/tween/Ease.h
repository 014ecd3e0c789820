#pragma once
#include <string_view>

namespace engine {

// Easing curves for tweens: each maps linear progress t in [0, 1] to eased progress, with
// f(0) = 0 and f(1) = 1 exactly.
enum class Ease { Linear, InExpo, OutQuart, InOutQuad, OutQuad };

// The ease of a tween that sets none: a gentle slow-down at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

std::string_view EaseName(Ease ease);
// Reads a name as EaseName writes it; false (and `out` untouched) when unknown.
bool TryParseEase(std::string_view name, Ease& out);

}  // namespace engine
