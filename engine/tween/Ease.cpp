/*
 * Evaluates easing curves in closed form, settling both ends before choosing the curve.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

float Evaluate(Ease ease, float t) {
    // InExpo needs this for an exact start: its formula gives 2^-10, about 0.001, at t = 0.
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

}  // namespace engine
