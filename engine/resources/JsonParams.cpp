/*
 * Turns values from template JSON into scalars, names, vectors and colours. The readers look their
 * key up through Find, check the kind of value before converting it, and report a mismatch through
 * WarnShape. Results are assembled in locals where they have several parts, so a default the
 * caller set beforehand is never left half overwritten.
 */
#include "engine/resources/JsonParams.h"

#include "engine/core/Log.h"

namespace engine::params {
namespace {

// Also null when `object` is no object at all, so such a parameter block reads as one with no
// keys. The pointer leads into `object` and lasts only as long as that value stays in place.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void WarnShape(std::string_view key, std::string_view wanted) {
    Log::Warning("Template parameter \"" + std::string(key) + "\" is not " + std::string(wanted));
}

// isKind is the nlohmann test that must pass before get<T>, which throws on a value of the wrong
// kind.
template <typename T>
void ReadScalar(const nlohmann::json& object, std::string_view key, T& value,
                bool (nlohmann::json::*isKind)() const noexcept, std::string_view wanted) {
    const auto* found = Find(object, key);
    if (!found) return;
    if ((found->*isKind)())
        value = found->get<T>();
    else
        WarnShape(key, wanted);
}

template <int N>
bool ToVector(const nlohmann::json& value, glm::vec<N, float>& out) {
    // A lone 2 becomes (2, 2, 2) for N = 3.
    if (value.is_number()) {
        out = glm::vec<N, float>(value.get<float>());
        return true;
    }
    if (!value.is_array() || value.size() != N) return false;
    // Collected apart from `out`, so [1, "a", 3] fails at its second element without having
    // changed the first.
    glm::vec<N, float> result;
    for (int i = 0; i < N; ++i) {
        if (!value[static_cast<size_t>(i)].is_number()) return false;
        result[i] = value[static_cast<size_t>(i)].get<float>();
    }
    out = result;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void Read(const nlohmann::json& object, std::string_view key, float& value) {
    ReadScalar(object, key, value, &nlohmann::json::is_number, "a number");
}

// Goes by how the number was written: 3 is accepted, while 3.0 is stored as a fraction and gets
// the warning.
void Read(const nlohmann::json& object, std::string_view key, int& value) {
    ReadScalar(object, key, value, &nlohmann::json::is_number_integer, "a whole number");
}

void Read(const nlohmann::json& object, std::string_view key, bool& value) {
    ReadScalar(object, key, value, &nlohmann::json::is_boolean, "true or false");
}

void Read(const nlohmann::json& object, std::string_view key, std::string& value) {
    ReadScalar(object, key, value, &nlohmann::json::is_string, "a text");
}

namespace detail {

// False both for a missing key, quietly, and for a value that is not a string, with a warning; the
// enum reader then has nothing more to report.
bool FindName(const nlohmann::json& object, std::string_view key, std::string& name) {
    const auto* found = Find(object, key);
    if (!found) return false;
    if (found->is_string()) {
        name = found->get<std::string>();
        return true;
    }
    WarnShape(key, "a name");
    return false;
}

void WarnUnknownName(std::string_view key, const std::string& name) {
    Log::Warning("Template parameter " + std::string(key) + " has no value \"" + name + "\"");
}

}  // namespace detail

bool ToVector2(const nlohmann::json& value, Vec2& out) {
    return ToVector<2>(value, out);
}
bool ToVector3(const nlohmann::json& value, Vec3& out) {
    return ToVector<3>(value, out);
}
bool ToVector4(const nlohmann::json& value, Vec4& out) {
    return ToVector<4>(value, out);
}

void Read(const nlohmann::json& object, std::string_view key, Vec2& value) {
    const auto* found = Find(object, key);
    if (found && !ToVector2(*found, value)) WarnShape(key, "[x, y]");
}

void Read(const nlohmann::json& object, std::string_view key, Vec3& value) {
    const auto* found = Find(object, key);
    if (found && !ToVector3(*found, value)) WarnShape(key, "[x, y, z]");
}

void Read(const nlohmann::json& object, std::string_view key, Vec4& value) {
    const auto* found = Find(object, key);
    if (found && !ToVector4(*found, value)) WarnShape(key, "[x, y, z, w]");
}

bool ParseHexColor(std::string_view text, Vec4& out) {
    // '#' and three or four pairs of digits.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 1, so the short form comes out opaque.
    Vec4 result(1.0f);
    // Seven characters give channels 0 to 2, nine give 0 to 3. In "#FF8000" channel 1 reads
    // characters 3 and 4, "80", which is 8 * 16 + 0 = 128, or about 0.502.
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        int high = HexDigit(text[1 + channel * 2]), low = HexDigit(text[2 + channel * 2]);
        if (high < 0 || low < 0) return false;
        result[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = result;
    return true;
}

void ReadColor(const nlohmann::json& object, std::string_view key, Vec4& value) {
    const auto* found = Find(object, key);
    if (!found) return;
    if (found->is_string() && ParseHexColor(found->get<std::string>(), value)) return;
    Vec3 rgb;
    // The array test keeps out a lone number, which ToVector3 would otherwise spread over all
    // channels as a grey.
    if (found->is_array() && found->size() == 3 && ToVector3(*found, rgb)) {
        value = Vec4(rgb, 1.0f);
        return;
    }
    if (found->is_array() && found->size() == 4 && ToVector4(*found, value)) return;
    WarnShape(key, "a colour (\"#RRGGBB[AA]\" or [r, g, b(, a)])");
}

void ReadColor(const nlohmann::json& object, std::string_view key, Vec3& value) {
    // Seeded with the present colour, so a missing or bad key writes the same value back.
    Vec4 color(value, 1.0f);
    ReadColor(object, key, color);
    value = Vec3(color);
}

}  // namespace engine::params
