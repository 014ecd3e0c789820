#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character that starts at `offset` and moves `offset` past it. A malformed sequence
// (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF, a sequence
// cut short) gives one U+FFFD for its longest valid-looking prefix, and reading resumes at the
// first byte that did not fit, so one bad byte never swallows the good text after it.
char32_t NextCodepoint(std::string_view text, std::size_t& offset);

std::u32string DecodeUtf8(std::string_view text);
// The same into `out`, whose memory is reused.
void DecodeUtf8(std::string_view text, std::u32string& out);
std::string EncodeUtf8(std::u32string_view codepoints);

}  // namespace engine
