#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Culture.h"
#include "engine/core/EnumNames.h"

// Conversions of cell texts, shared by the row getters.
namespace table_cells {

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "True" or "False" in any letter case.
bool TryParseBool(std::string_view text, bool& out);

// A value's name, or the number of a declared value.
template <typename E>
bool TryParseEnumText(std::string_view text, E& out, bool ignoreCase) {
    text = Trim(text);
    if (TryParseEnum(text, out, ignoreCase)) return true;
    int number = 0;
    if (!engine::culture::TryParseInt(text, number)) return false;
    for (const auto& [candidate, name] : EnumNames<E>::values) {
        if (static_cast<int>(candidate) == number) {
            out = candidate;
            return true;
        }
    }
    return false;
}

// One piece of a list; an empty piece or "0" is the element's zero.
template <typename T>
bool ConvertPiece(std::string_view piece, T& out) {
    if (piece.empty() || piece == "0") {
        out = T{};
        return true;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(piece);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return TryParseBool(Trim(piece), out);
    } else if constexpr (std::is_same_v<T, int>) {
        return engine::culture::TryParseInt(piece, out);
    } else if constexpr (std::is_same_v<T, float>) {
        return engine::culture::TryParseFloat(piece, out);
    } else if constexpr (std::is_same_v<T, double>) {
        return engine::culture::TryParseDouble(piece, out);
    } else {
        static_assert(std::is_enum_v<T>, "lists hold numbers, booleans, texts or enumerations");
        return TryParseEnumText(piece, out, true);
    }
}

// Calls `visit` with every piece of `text` between separators (empty pieces included).
template <typename Visit>
void SplitPieces(std::string_view text, char separator, Visit&& visit) {
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace table_cells
