/*
 * Checks how LogQuote puts a value in quotes for a log line, escaping control characters and
 * shortening long text.
 */
#include "engine/storage/LogQuote.h"

#include <gtest/gtest.h>

TEST(LogQuote, ShortValuesWholeLongOnesCutAtACharacter) {
    const std::string sixtyFour(64, 'a');
    struct Case {
        std::string value;
        const char* quoted;
    };
    // The limit is 64 characters, not bytes: 63 letters and three é are 66 characters in 69 bytes,
    // and the cut keeps one é before the ellipsis.
    const Case cases[] = {
        {"", "\"\""},
        {"12abc", "\"12abc\""},
        {sixtyFour, "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\""},
        {sixtyFour + "b", "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…\""},
        // Two-byte characters count once and are never split.
        {std::string(63, 'a') + "ééé",
         "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaé…\""},
        {"line\nbreak\ttab\r\x01\x7F", "\"line\\nbreak\\ttab\\r\\x01\\x7F\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::LogQuote(c.value), c.quoted) << c.value.size() << " bytes";
}
