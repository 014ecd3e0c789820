// Feeds arbitrary bytes to the save decoder, as a whole file and as the lines of a file sealed
// with its own checksum line (random bytes never match a checksum), and checks that whatever
// decodes comes back the same: decode, encode, decode gives equal values, the encoding is stable,
// and the encoding with a byte-order mark and CR LF line ends decodes to the same values too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/SaveFile.h"
#include "shell/LocalSave.h"

namespace {

using engine::PrefMap;
using engine::PrefValue;
namespace savefile = engine::savefile;

constexpr std::string_view kFormat = LocalSave::SAVE_FORMAT;

bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        float y = std::get<float>(b);
        return *x == y || (std::isnan(*x) && std::isnan(y));
    }
    return a == b;
}

bool SameValues(const PrefMap& a, const PrefMap& b) {
    if (a.size() != b.size()) return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x->first != y->first || !SameValue(x->second.value, y->second.value)) return false;
    return true;
}

std::string WithBomAndCrLf(std::string_view text) {
    std::string out = "\xEF\xBB\xBF";
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

void CheckRoundTrip(std::string_view text) {
    savefile::DecodeResult first = savefile::Decode(text, kFormat);
    if (!first.values) {
        if (first.error.empty()) __builtin_trap();
        return;
    }
    std::string encoded = savefile::Encode(*first.values, kFormat);
    savefile::DecodeResult second = savefile::Decode(encoded, kFormat);
    if (!second.values || !second.repeatedKeys.empty()) __builtin_trap();
    if (!SameValues(*first.values, *second.values)) __builtin_trap();
    if (savefile::Encode(*second.values, kFormat) != encoded) __builtin_trap();
    savefile::DecodeResult disguised = savefile::Decode(WithBomAndCrLf(encoded), kFormat);
    if (!disguised.values || !SameValues(*first.values, *disguised.values)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(bytes);
    std::string sealed = std::string(kFormat) + "\n";
    sealed += bytes;
    if (sealed.back() != '\n') sealed.push_back('\n');
    sealed += savefile::ChecksumLine(sealed);
    CheckRoundTrip(sealed);
    return 0;
}
