#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// "#RRGGBB" or "#RRGGBBAA" (the "#" may be left out) to a colour with channels in [0, 1].
bool TryParseHexColor(std::string_view text, Vec4& out);
// As above; a text that is not a colour gives transparent black and a warning naming it.
Vec4 ParseHexColor(std::string_view text);

}  // namespace engine
