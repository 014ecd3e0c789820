#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// Reading component parameters out of template JSON without ever throwing: a missing key gives
// the fallback quietly, a value of the wrong shape gives the fallback and a warning naming it.
namespace engine::params {

float Float(const nlohmann::json& object, std::string_view key, float fallback);
int Int(const nlohmann::json& object, std::string_view key, int fallback);
bool Bool(const nlohmann::json& object, std::string_view key, bool fallback);
std::string String(const nlohmann::json& object, std::string_view key, const std::string& fallback);
// [x, y]; a single number fills every component.
Vec2 Vector2(const nlohmann::json& object, std::string_view key, const Vec2& fallback);
// [x, y, z]; a single number fills every component.
Vec3 Vector3(const nlohmann::json& object, std::string_view key, const Vec3& fallback);
// [x, y, z, w]; a single number fills every component.
Vec4 Vector4(const nlohmann::json& object, std::string_view key, const Vec4& fallback);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels in 0..1.
Vec4 Color(const nlohmann::json& object, std::string_view key, const Vec4& fallback);

// The value itself, for lists: a [x, y, z] array (or one number) into `out`; false otherwise.
bool ToVector3(const nlohmann::json& value, Vec3& out);
bool ToVector2(const nlohmann::json& value, Vec2& out);
bool ToVector4(const nlohmann::json& value, Vec4& out);
// "#RRGGBB" or "#RRGGBBAA" into channels in 0..1; false (out untouched) on anything else.
bool ParseHexColor(std::string_view text, Vec4& out);

}  // namespace engine::params
