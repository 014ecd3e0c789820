#pragma once

namespace engine {

// Where lines of text may wrap, by the scripts' own habits: at spaces; between Chinese and
// Japanese characters, which need no spaces; inside Thai, which writes words together, before
// a leading vowel or after a syllable-ending vowel; after a hyphen. Closing punctuation and small
// kana never start a line, opening brackets never end one, combining marks stay on their base.

// Spaces are break points that vanish at the end of a line.
bool IsBreakingSpace(char32_t c);
// Marks and Thai vowel signs that belong to the character before them: never the first thing
// on a line, even when a word has to be cut.
bool StaysWithPrevious(char32_t c);
// Whether a line may end after `before` when `after` comes next (neither is a space).
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
