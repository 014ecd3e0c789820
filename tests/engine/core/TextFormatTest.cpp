/*
 * Fills numbered placeholders such as {0} from a list of arguments and reports through a flag
 * whether the whole text could be filled. One table of formats runs against the same two
 * arguments.
 */
#include "engine/core/TextFormat.h"

#include <gtest/gtest.h>

using namespace engine;

// A text that its arguments cannot fill keeps what they cannot fill, and says so.
TEST(TextFormat, FillsWhatItCanAndKeepsTheRest) {
    struct Case {
        const char* format;
        const char* expected;
        bool complete;
    };
    const Case cases[] = {
        {"Stage {0} - {1}", "Stage 3 - MAX", true},
        {"{1}{0}{1}", "MAX3MAX", true},
        {"{{0}} is {0}", "{0} is 3", true},
        {"no placeholder", "no placeholder", true},
        {"Level {2}", "Level {2}", false},
        {"Level {x}", "Level {x}", false},
        {"Level {0", "Level {0", false},
        {"Level 0}", "Level 0}", false},
        {"{", "{", false},
        {"{}", "{}", false},
        {"{99999999999999999999}", "{99999999999999999999}", false},
        {"{0}{", "3{", false},
    };
    for (const auto& c : cases) {
        // Preset to the opposite of the expected answer, so the check fails if FormatComposite
        // leaves the flag unwritten.
        bool complete = !c.complete;
        EXPECT_EQ(FormatComposite(c.format, {"3", "MAX"}, &complete), c.expected) << c.format;
        EXPECT_EQ(complete, c.complete) << c.format;
    }
}
