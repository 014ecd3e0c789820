/*
 * Converts hexadecimal colour text two digits at a time, with a strict form that reports failure
 * and a lenient one built on it that logs.
 */
#include "engine/icons/HexColor.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool TryParseHexColor(std::string_view text, Vec4& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Six digits leave alpha at 1, fully opaque.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // "80" is 8 * 16 + 0 = 128, about 0.502.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Written only after the whole text has passed, so a failure leaves the caller's colour
    // untouched.
    out = Vec4(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

Vec4 ParseHexColor(std::string_view text) {
    Vec4 color(0.0f);
    if (TryParseHexColor(text, color)) return color;
    Log::Warning("Not a colour: \"" + std::string(text) + "\"");
    return Vec4(0.0f);
}

}  // namespace engine
