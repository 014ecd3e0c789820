#include "engine/storage/SaveFile.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/Culture.h"

namespace engine::savefile {
namespace {

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out.push_back(c);
        }
    }
}

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case '\\':
                out.push_back('\\');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            default:
                return false;
        }
    }
    return true;
}

// Nine significant digits give every float back exactly.
std::string FloatText(float value) {
    return culture::FormatGeneral(value, 9);
}

}  // namespace

std::string Encode(const PrefMap& values) {
    std::string out;
    out.reserve(64 + values.size() * 32);
    out += kFormatLine;
    out.push_back('\n');
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i\t";
            AppendEscaped(out, key);
            out.push_back('\t');
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "f\t";
            AppendEscaped(out, key);
            out.push_back('\t');
            out += FloatText(*f);
        } else {
            out += "s\t";
            AppendEscaped(out, key);
            out.push_back('\t');
            AppendEscaped(out, std::get<std::string>(value));
        }
        out.push_back('\n');
    }
    out += "checksum\t" + Hex(Fnv1a(out)) + "\n";
    return out;
}

DecodeResult Decode(std::string_view text) {
    if (text.empty()) return {std::nullopt, "the file is empty"};
    size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos || text.substr(0, firstEnd) != kFormatLine)
        return {std::nullopt, "unknown format line"};

    // The checksum line is the last line and covers everything before it.
    if (text.back() != '\n') return {std::nullopt, "the file is truncated"};
    size_t lastStart = text.rfind('\n', text.size() - 2);
    if (lastStart == std::string_view::npos || lastStart < firstEnd)
        return {std::nullopt, "the file is truncated"};
    std::string_view body = text.substr(0, lastStart + 1);
    std::string_view last = text.substr(lastStart + 1, text.size() - lastStart - 2);
    if (last.substr(0, 9) != "checksum\t") return {std::nullopt, "the file is truncated"};
    if (last.substr(9) != Hex(Fnv1a(body))) return {std::nullopt, "bad checksum"};

    PrefMap values;
    std::string key, stringValue;
    size_t pos = firstEnd + 1;
    while (pos < body.size()) {
        size_t end = body.find('\n', pos);
        std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        size_t tab1 = line.find('\t');
        size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos || tab1 != 1) return {std::nullopt, "malformed line"};
        if (!Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), key))
            return {std::nullopt, "malformed key"};
        std::string_view raw = line.substr(tab2 + 1);
        switch (line[0]) {
            case 'i': {
                int value = 0;
                if (!culture::TryParseInt(raw, value)) return {std::nullopt, "malformed integer"};
                values[key] = value;
                break;
            }
            case 'f': {
                float value = 0;
                if (!culture::TryParseFloat(raw, value)) return {std::nullopt, "malformed float"};
                values[key] = value;
                break;
            }
            case 's':
                if (!Unescape(raw, stringValue)) return {std::nullopt, "malformed string"};
                values[key] = stringValue;
                break;
            default:
                return {std::nullopt, "unknown value kind"};
        }
    }
    return {std::move(values), {}};
}

}  // namespace engine::savefile
