#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored preference: a 32-bit integer, a single-precision float or a string.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The text form of a save: a format line, one line per key ("i", "f" or "s", the key and the
// value, tab separated, with \\ \t \n \r escaped) and a closing checksum line over all the text
// before it.
namespace savefile {

inline constexpr std::string_view kFormatLine = "flightdeck-save 1";

std::string Encode(const PrefMap& values);

// Why a text could not be read back; empty when it was read.
struct DecodeResult {
    std::optional<PrefMap> values;
    std::string error;
};
DecodeResult Decode(std::string_view text);

}  // namespace savefile
}  // namespace engine
