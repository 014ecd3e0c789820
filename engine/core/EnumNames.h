#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Culture.h"

// Names of an enumeration's values, for templates, tables, saves and log lines. Each enumeration
// that needs them gets a `values` table from ENUM_NAMES, written at global scope:
//     ENUM_NAMES(engine::Ease, {engine::Ease::Linear, "Linear"}, ...);
namespace engine {

template <typename E>
struct EnumNames;

// The value's name; a value without a name gives its number, as the text form of an enum does.
template <typename E>
std::string EnumName(E value) {
    for (const auto& [candidate, name] : EnumNames<E>::values)
        if (candidate == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

// Parses a name (case-sensitive unless asked otherwise); false (and `out` untouched) when no
// value has that name.
template <typename E>
bool TryParseEnum(std::string_view text, E& out, bool ignoreCase = false) {
    for (const auto& [candidate, name] : EnumNames<E>::values) {
        if (ignoreCase ? culture::EqualsIgnoreCase(text, name) : text == name) {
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

}  // namespace engine

#define ENUM_NAMES(Enum, ...)                                                        \
    template <>                                                                      \
    struct engine::EnumNames<Enum> {                                                 \
        static constexpr std::pair<Enum, std::string_view> values[] = {__VA_ARGS__}; \
    }

// Code outside the engine declares enumerations at global scope and names these unqualified.
using engine::EnumName;
using engine::EnumNames;
using engine::FirstEnumValue;
using engine::TryParseEnum;
