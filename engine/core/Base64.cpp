/*
 * Converts between bytes and Base64 text. Encode packs three bytes into 24 bits and writes them as
 * four symbols; Decode collects six bits per symbol and emits a byte whenever eight are available,
 * then checks how the text ended.
 */
#include "engine/core/Base64.h"

#include <array>

namespace engine::base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> table{};
    // -1 marks characters outside the alphabet, since 0 is the valid value of 'A'.
    for (auto& entry : table)
        entry = -1;
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned value = static_cast<unsigned char>(bytes[i]) << 16 |
                         static_cast<unsigned char>(bytes[i + 1]) << 8 |
                         static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            out.push_back(kAlphabet[(value >> shift) & 63]);
    }
    size_t left = bytes.size() - i;
    // One leftover byte gives two symbols and two '=' signs, two bytes give three symbols and one:
    // "M" becomes "TQ==".
    if (left > 0) {
        unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
        if (left == 2) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[(value >> 18) & 63]);
        out.push_back(kAlphabet[(value >> 12) & 63]);
        out.push_back(left == 2 ? kAlphabet[(value >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned value = 0;
    int bits = 0;
    int symbols = 0;  // since the last whole group of four
    int padding = 0;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        signed char digit = kDecode[static_cast<unsigned char>(c)];
        // A symbol after padding is refused here, while white space and more '=' are still
        // allowed.
        if (digit < 0 || padding > 0) return std::nullopt;
        // Old bits fall off the top of the unsigned value; only the lowest `bits` are still
        // pending.
        value = (value << 6) | static_cast<unsigned>(digit);
        bits += 6;
        symbols = (symbols + 1) % 4;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((value >> bits) & 0xFF));
        }
    }
    // One symbol alone cannot carry a byte; padding must fill the last group exactly.
    if (symbols == 1) return std::nullopt;
    // "TQ==" has 2 symbols and 2 signs and passes, "TQ=" adds up to 3 and fails, and "TQ" passes
    // as unpadded.
    if (padding > 0 && (symbols + padding) % 4 != 0) return std::nullopt;
    // The bits after the last byte are zero in any text the encoder wrote.
    if ((value & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

}  // namespace engine::base64
