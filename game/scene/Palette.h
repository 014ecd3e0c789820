#pragma once
#include "engine/core/Math.h"

// The deck's button colours: a buy or collect button that can act, and one that cannot.
namespace palette {

engine::Vec4 Hex(const char* hex);

struct ButtonColors {
    engine::Vec4 button;
    engine::Vec4 shadow;
    engine::Vec4 decoration;
};

// By whether the player can pay (or collect) now.
const ButtonColors& Buy(bool can);

}  // namespace palette
