#pragma once
#include <string>
#include <string_view>
#include <utility>

// Names of an enumeration's values, for the store (enumerations are saved by name), tables and
// log lines. Each enumeration that needs them specialises EnumNames with a `values` table.
template <typename E>
struct EnumNames;

#define ENUM_NAMES(Enum, ...)                                                        \
    template <>                                                                      \
    struct EnumNames<Enum> {                                                         \
        static constexpr std::pair<Enum, std::string_view> values[] = {__VA_ARGS__}; \
    }

namespace enum_names_detail {
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}
}  // namespace enum_names_detail

// The value's name; a value without a name gives its number, as the text form of an enum does.
template <typename E>
std::string EnumName(E value) {
    for (const auto& [candidate, name] : EnumNames<E>::values)
        if (candidate == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

// Parses a name (case-sensitive unless asked otherwise); false when no value has that name.
template <typename E>
bool TryParseEnum(std::string_view text, E& out, bool ignoreCase = false) {
    for (const auto& [candidate, name] : EnumNames<E>::values) {
        if (ignoreCase ? enum_names_detail::EqualsIgnoreCase(text, name) : text == name) {
            out = candidate;
            return true;
        }
    }
    return false;
}

// The first declared value, the fallback for a bad name.
template <typename E>
E FirstEnumValue() {
    return EnumNames<E>::values[0].first;
}
