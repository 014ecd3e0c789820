#pragma once
#include <optional>
#include <string>
#include <string_view>

// Base64 with the standard alphabet and "=" padding, for text codes a player can copy and paste.
namespace engine::base64 {

std::string Encode(std::string_view bytes);
// The bytes, or nothing when the text is not Base64. White space anywhere is skipped (a code
// pasted over several lines); padding is optional, but nothing may follow it.
std::optional<std::string> Decode(std::string_view text);

}  // namespace engine::base64
