#pragma once
#include <cstdint>
#include <string_view>

// Wall-clock moments and spans in the store: Unix seconds as decimal text. A value that is no
// whole number, or lies outside the epoch to the end of year 9999, reads as the default (or the
// nearer end) with one error line, and the value kept is written back.
namespace stored_moment {

std::int64_t Read(std::string_view key, std::int64_t defaultValue = 0);
void Write(std::string_view key, std::int64_t value);
// a + b held to the epoch and the end of year 9999.
std::int64_t Add(std::int64_t a, std::int64_t b);

}  // namespace stored_moment
