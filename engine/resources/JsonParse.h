#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reads a JSON document into `out` and gives what nlohmann::json::parse gives (the same value
// types: whole numbers unsigned when not negative, a repeated key keeping its last value; the
// same documents refused: bad UTF-8, raw control characters, trailing text), several times
// faster: the layouts and pieces of the game are parsed when first used, while play goes on.
// False for a malformed document or one nested deeper than kMaxJsonDepth; `out` is then
// unspecified.
bool ParseJson(std::string_view text, nlohmann::json& out);

inline constexpr int kMaxJsonDepth = 512;

}  // namespace engine
