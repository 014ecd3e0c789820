/*
 * Checks that encoding and decoding undo each other, that decoding forgives white space and absent
 * padding, and that malformed text gives an empty result.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

// The standard test vectors, and every byte value.
TEST(Base64, EncodesAndDecodesBackEveryByte) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64::Encode(bytes), text);
        EXPECT_EQ(base64::Decode(text), bytes) << text;
    }
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    EXPECT_EQ(base64::Decode(base64::Encode(all)), all);
}

// A code pasted over several lines, or without its padding, still reads.
TEST(Base64, SkipsWhiteSpaceAndMissingPadding) {
    EXPECT_EQ(base64::Decode(" Zm9v\r\nYmE=\n"), "fooba");
    EXPECT_EQ(base64::Decode("Zm9vYg"), "foob");
}

TEST(Base64, RefusesWhatNoEncoderWrites) {
    // A lone last character, as in "Z" or "Zm9vY", carries 6 bits, too few for a byte. "Zh=="
    // decodes to one byte but leaves non-zero bits over, where "Zg==" leaves zeros.
    for (const char* bad : {"Zm9v!", "Zg=a", "Z", "Zm9vY", "Zh==", "Zg===", "Zm=9v"})
        EXPECT_FALSE(base64::Decode(bad).has_value()) << bad;
}
