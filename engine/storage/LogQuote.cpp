/*
 * Quotes a value for a log line in one pass over its bytes, escaping control characters and
 * stopping at a character limit.
 */
#include "engine/storage/LogQuote.h"

#include <cstdio>

namespace engine {

std::string LogQuote(std::string_view value, size_t maxCharacters) {
    std::string out = "\"";
    size_t characters = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        // A character begins at every byte that does not continue a UTF-8 sequence.
        bool begins = (c & 0xC0) != 0x80;
        // The cut falls only where a character begins, so no UTF-8 sequence is split. With a limit
        // of 3, "abcd" becomes "abc…", while "abc" gets no mark.
        if (begins && characters++ == maxCharacters) {
            out += "…";
            break;
        }
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    out.push_back('"');
    return out;
}

}  // namespace engine
