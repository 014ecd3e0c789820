#pragma once
#include "engine/core/Math.h"

// The colours of the purchase buttons, by whether the player can afford the purchase: strings of
// "#" and eight hexadecimal digits (red, green, blue, alpha), turned into colours by
// ToolMgr::HexToColor.
class ColorMgr {
  public:
    static constexpr const char* IMG_ENABLE = "#FFBF2AFF";
    static constexpr const char* SHA_ENABLE = "#DD8D00FF";
    static constexpr const char* IMG_DISABLE = "#A6A6A6FF";
    static constexpr const char* SHA_DISABLE = "#878787FF";
    static constexpr const char* L_ENABLE = "#FFB200FF";
    static constexpr const char* L_DISABLE = "#9A9A9AFF";
    static constexpr const char* HALF_ENABLE = "#FFA500FF";
    static constexpr const char* HALF_DISABLE = "#9A9A9AFF";

    // A buy button's image, shadow, inner image (L) and half decoration (HALF), parsed once.
    struct ButtonColors {
        engine::Vec4 button;
        engine::Vec4 shadow;
        engine::Vec4 decoration;
        engine::Vec4 half;
    };
    // By whether the player can pay (or collect) now.
    static const ButtonColors& Buy(bool can);
};
