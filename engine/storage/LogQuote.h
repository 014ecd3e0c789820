#pragma once
#include <string>
#include <string_view>

namespace engine {

// A value read from a file, as a log line quotes it: in double quotes, with control characters
// escaped (a value never breaks the line), and cut after its first `maxCharacters` characters,
// followed by "…", so that a huge value cannot flood the log.
std::string LogQuote(std::string_view value, size_t maxCharacters = 64);

}  // namespace engine
