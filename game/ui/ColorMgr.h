#pragma once

// The colours of the purchase buttons, by whether the player can afford the purchase: the
// house palette's green for "can act" and grey for "cannot", each with a darker shadow, a
// lighter inner image and a secondary tone. Strings of "#" and eight hexadecimal digits (red,
// green, blue, alpha), turned into colours by ToolMgr::HexToColor.
class ColorMgr {
  public:
    static constexpr const char* IMG_ENABLE = "#3FB950FF";
    static constexpr const char* SHA_ENABLE = "#2A8A3AFF";
    static constexpr const char* IMG_DISABLE = "#9AA3AEFF";
    static constexpr const char* SHA_DISABLE = "#76808CFF";
    static constexpr const char* L_ENABLE = "#5CCB6BFF";
    static constexpr const char* L_DISABLE = "#B4BBC4FF";
    static constexpr const char* HALF_ENABLE = "#34A046FF";
    static constexpr const char* HALF_DISABLE = "#A9B0BAFF";
};
