#include "engine/text/LineBreak.h"

#include <string_view>

namespace engine {
namespace {

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool IsThai(char32_t c) {
    return In(c, 0x0E00, 0x0E7F);
}

// Ideographs, kana and their punctuation: a line may break on either side of them.
bool IsCjkBreakable(char32_t c) {
    return In(c, 0x2E80, 0x2FFF) ||  // radicals
           In(c, 0x3000, 0x303F) ||  // CJK punctuation
           In(c, 0x3040, 0x30FF) ||  // hiragana, katakana
           In(c, 0x3100, 0x31FF) ||  // bopomofo, katakana extensions
           In(c, 0x3400, 0x4DBF) ||  // ideographs, extension A
           In(c, 0x4E00, 0x9FFF) ||  // ideographs
           In(c, 0xF900, 0xFAFF) ||  // compatibility ideographs
           In(c, 0xFF00, 0xFFEF) ||  // full-width forms
           In(c, 0x20000, 0x3FFFF);  // ideographs, later extensions
}

bool NeverStartsLine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!%),.:;?]}¢°’”‰′″℃、。〉》」』】〕〗〙〟・ー゛゜ゝゞヽヾ！％），．：；？］｝～"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々〻…‥";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{£¥‘“〈《「『【〔〖〘〝（［｛＄";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool IsThaiLeadingVowel(char32_t c) {
    return In(c, 0x0E40, 0x0E44);
}

// Vowels that close a Thai syllable, and the repetition and abbreviation signs.
bool EndsThaiSyllable(char32_t c) {
    return c == 0x0E30 || c == 0x0E33 || c == 0x0E46 || c == 0x0E2F;
}

}  // namespace

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x200B;
}

bool StaysWithPrevious(char32_t c) {
    return In(c, 0x0300, 0x036F) ||  // combining diacritics
           In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x20D0, 0x20FF) || c == 0x0E31 ||
           In(c, 0x0E34, 0x0E3A) ||  // Thai vowels above and below
           In(c, 0x0E47, 0x0E4E) ||  // Thai tone marks and signs
           c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 ||  // Thai following vowels
           In(c, 0x3099, 0x309A) ||                                     // kana voicing marks
           In(c, 0xFE00, 0xFE0F);                                       // variation selectors
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (StaysWithPrevious(after) || NeverStartsLine(after) || NeverEndsLine(before)) return false;
    if (IsCjkBreakable(before) || IsCjkBreakable(after)) return true;
    if (IsThai(before) && IsThai(after)) {
        if (IsThaiLeadingVowel(before)) return false;
        return IsThaiLeadingVowel(after) || EndsThaiSyllable(before);
    }
    if (IsThai(before) != IsThai(after)) return true;
    return before == U'-' || before == U'/' || before == 0x2014;
}

}  // namespace engine
