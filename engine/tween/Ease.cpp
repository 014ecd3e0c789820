#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<Ease, std::string_view>, 5> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::OutQuad, "OutQuad"},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutQuart: {
            float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2 * t * t;
            float u = 2 - 2 * t;
            return 1 - u * u / 2;
        }
        case Ease::OutQuad:
            return t * (2 - t);
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : kNames)
        if (value == ease) return name;
    return "Linear";
}

bool TryParseEase(std::string_view name, Ease& out) {
    for (const auto& [value, known] : kNames)
        if (known == name) {
            out = value;
            return true;
        }
    return false;
}

}  // namespace engine
