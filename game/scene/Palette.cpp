/*
 * Turns hex colour texts into vectors and hands out one of two fixed button colour sets.
 */
#include "scene/Palette.h"

#include "engine/core/Log.h"
#include "engine/resources/JsonParams.h"

namespace palette {

engine::Vec4 Hex(const char* hex) {
    engine::Vec4 color(0.0f);
    if (!engine::params::ParseHexColor(hex, color))
        engine::Log::Error(std::string("Palette: no colour ") + hex);
    return color;
}

const ButtonColors& Buy(bool can) {
    // Both sets are built on the first call and live until the program ends, so callers may hold
    // the returned reference.
    static const ButtonColors yes{Hex("#FFBF2AFF"), Hex("#DD8D00FF"), Hex("#FFB200FF")};
    static const ButtonColors no{Hex("#A6A6A6FF"), Hex("#878787FF"), Hex("#9A9A9AFF")};
    return can ? yes : no;
}

}  // namespace palette
