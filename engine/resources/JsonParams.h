#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

// Reading component parameters out of template JSON without ever throwing. Each reader writes
// `key` of `object` into `value` and keeps `value` as it is when the key is missing (quietly) or
// holds the wrong kind of value (with a warning naming the key).
namespace engine::params {

void Read(const nlohmann::json& object, std::string_view key, float& value);
void Read(const nlohmann::json& object, std::string_view key, int& value);
void Read(const nlohmann::json& object, std::string_view key, bool& value);
void Read(const nlohmann::json& object, std::string_view key, std::string& value);
// [x, y], [x, y, z], [x, y, z, w]; a single number fills every component.
void Read(const nlohmann::json& object, std::string_view key, Vec2& value);
void Read(const nlohmann::json& object, std::string_view key, Vec3& value);
void Read(const nlohmann::json& object, std::string_view key, Vec4& value);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels in 0..1 (alpha 1 unless
// given); the Vec3 form drops the alpha.
void ReadColor(const nlohmann::json& object, std::string_view key, Vec4& value);
void ReadColor(const nlohmann::json& object, std::string_view key, Vec3& value);

namespace detail {
bool FindName(const nlohmann::json& object, std::string_view key, std::string& name);
void WarnUnknownName(std::string_view key, const std::string& name);
}  // namespace detail

// A value by its name as ENUM_NAMES gives it; an unknown name is warned about too.
template <typename E>
requires std::is_enum_v<E>
void Read(const nlohmann::json& object, std::string_view key, E& value) {
    std::string name;
    if (detail::FindName(object, key, name) && !TryParseEnum(name, value))
        detail::WarnUnknownName(key, name);
}

// The value itself, for lists: a [x, y, z] array (or one number) into `out`; false otherwise.
bool ToVector3(const nlohmann::json& value, Vec3& out);
bool ToVector2(const nlohmann::json& value, Vec2& out);
bool ToVector4(const nlohmann::json& value, Vec4& out);
// "#RRGGBB" or "#RRGGBBAA" into channels in 0..1; false (out untouched) on anything else.
bool ParseHexColor(std::string_view text, Vec4& out);

}  // namespace engine::params
