#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One stored preference: a 32-bit integer, a single-precision float or a string.
using PrefValue = std::variant<int, float, std::string>;

// A value with its line in the save text, kept between flushes so that a flush only encodes
// what changed since the last one. An empty line means "encode again".
struct PrefEntry {
    PrefValue value;
    mutable std::string line;

    PrefEntry() = default;
    PrefEntry(PrefValue v) : value(std::move(v)) {}  // NOLINT: values convert implicitly
    void Set(PrefValue v) {
        value = std::move(v);
        line.clear();
    }
};
using PrefMap = std::map<std::string, PrefEntry, std::less<>>;

// The text form of a save: a format line (the name the program gives its saves, one line of
// text), one line per key ("i", "f" or "s", the key and the value, tab separated, with \\ \t \n
// \r escaped) and a closing checksum line over all the text before it.
namespace savefile {

std::string Encode(const PrefMap& values, std::string_view formatLine);
// The closing line of a save whose text before it is `text`.
std::string ChecksumLine(std::string_view text);
// The line of one value, ending in a line feed.
void EncodeLine(const std::string& key, const PrefValue& value, std::string& out);

// The values, or why the text could not be read back (`error`, empty when it was read).
struct DecodeResult {
    std::optional<PrefMap> values;
    std::string error;
    // Keys that stood on more than one line, each named once; each keeps its last line's value.
    std::vector<std::string> repeatedKeys{};
};
// A UTF-8 byte-order mark in front and CR LF line ends are accepted: the encoder writes neither
// (a CR inside a key or a value is escaped), so with them dropped the text is the one the
// checksum was taken over, and the checksum is checked over that text.
DecodeResult Decode(std::string_view text, std::string_view formatLine);

}  // namespace savefile
}  // namespace engine
