/*
 * Converts between UTF-8 bytes and codepoints. Decoding repeats NextCodepoint until the bytes run
 * out, and malformed input becomes replacement characters instead of an error. Encoding replaces
 * values that UTF-8 cannot carry, so its output is always well formed.
 */
#include "engine/text/Utf8.h"

namespace engine {

// Needs offset < text.size(). At least one byte is consumed per call, which is what ends the loop
// in DecodeUtf8.
char32_t NextCodepoint(std::string_view text, std::size_t& offset) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(offset++);
    if (lead < 0x80) return lead;

    int length = 0;
    char32_t value = 0;
    // The second byte has a narrower range after some lead bytes: that is what rules out
    // overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Continuation bytes, 0xC0 and 0xC1 (overlong by nature) and anything above 0xF4 cannot
        // start a character.
        return kReplacementCharacter;
    }

    for (int i = 1; i < length; ++i) {
        if (offset >= text.size()) return kReplacementCharacter;
        unsigned char next = byte(offset);
        // The offending byte is not consumed: E2 82 41 gives U+FFFD, then "A".
        if (next < low || next > high) return kReplacementCharacter;
        low = 0x80;
        high = 0xBF;
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
        ++offset;
    }
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    // Enough for any input, as a codepoint takes at least one byte.
    out.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size())
        out.push_back(NextCodepoint(text, offset));
}

std::string EncodeUtf8(std::u32string_view codepoints) {
    std::string out;
    out.reserve(codepoints.size());
    for (char32_t c : codepoints) {
        // Surrogates and values past the Unicode range have no valid encoding.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
