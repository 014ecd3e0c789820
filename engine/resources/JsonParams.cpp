#include "engine/resources/JsonParams.h"

#include "engine/core/Log.h"

namespace engine::params {
namespace {

const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void WarnShape(std::string_view key, std::string_view wanted) {
    Log::Warning("Template parameter \"" + std::string(key) + "\" is not " + std::string(wanted));
}

template <int N>
bool ToVector(const nlohmann::json& value, glm::vec<N, float>& out) {
    if (value.is_number()) {
        out = glm::vec<N, float>(value.get<float>());
        return true;
    }
    if (!value.is_array() || value.size() != N) return false;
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

float Float(const nlohmann::json& object, std::string_view key, float fallback) {
    const auto* value = Find(object, key);
    if (!value) return fallback;
    if (value->is_number()) return value->get<float>();
    WarnShape(key, "a number");
    return fallback;
}

int Int(const nlohmann::json& object, std::string_view key, int fallback) {
    const auto* value = Find(object, key);
    if (!value) return fallback;
    if (value->is_number_integer()) return value->get<int>();
    WarnShape(key, "a whole number");
    return fallback;
}

bool Bool(const nlohmann::json& object, std::string_view key, bool fallback) {
    const auto* value = Find(object, key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    WarnShape(key, "true or false");
    return fallback;
}

std::string String(const nlohmann::json& object, std::string_view key,
                   const std::string& fallback) {
    const auto* value = Find(object, key);
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    WarnShape(key, "a text");
    return fallback;
}

bool ToVector2(const nlohmann::json& value, Vec2& out) {
    return ToVector<2>(value, out);
}
bool ToVector3(const nlohmann::json& value, Vec3& out) {
    return ToVector<3>(value, out);
}
bool ToVector4(const nlohmann::json& value, Vec4& out) {
    return ToVector<4>(value, out);
}

Vec2 Vector2(const nlohmann::json& object, std::string_view key, const Vec2& fallback) {
    const auto* value = Find(object, key);
    if (!value) return fallback;
    Vec2 out = fallback;
    if (!ToVector2(*value, out)) WarnShape(key, "[x, y]");
    return out;
}

Vec3 Vector3(const nlohmann::json& object, std::string_view key, const Vec3& fallback) {
    const auto* value = Find(object, key);
    if (!value) return fallback;
    Vec3 out = fallback;
    if (!ToVector3(*value, out)) WarnShape(key, "[x, y, z]");
    return out;
}

Vec4 Vector4(const nlohmann::json& object, std::string_view key, const Vec4& fallback) {
    const auto* value = Find(object, key);
    if (!value) return fallback;
    Vec4 out = fallback;
    if (!ToVector4(*value, out)) WarnShape(key, "[x, y, z, w]");
    return out;
}

bool ParseHexColor(std::string_view text, Vec4& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    Vec4 result(1.0f);
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        int high = HexDigit(text[1 + channel * 2]), low = HexDigit(text[2 + channel * 2]);
        if (high < 0 || low < 0) return false;
        result[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = result;
    return true;
}

Vec4 Color(const nlohmann::json& object, std::string_view key, const Vec4& fallback) {
    const auto* value = Find(object, key);
    if (!value) return fallback;
    Vec4 out = fallback;
    if (value->is_string() && ParseHexColor(value->get<std::string>(), out)) return out;
    if (value->is_array() && value->size() == 3) {
        Vec3 rgb;
        if (ToVector3(*value, rgb)) return Vec4(rgb, 1.0f);
    }
    if (value->is_array() && value->size() == 4 && ToVector4(*value, out)) return out;
    WarnShape(key, "a colour (\"#RRGGBB[AA]\" or [r, g, b(, a)])");
    return fallback;
}

}  // namespace engine::params
