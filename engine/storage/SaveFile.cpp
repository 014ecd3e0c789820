/*
 * Converts a preference map to the text of a save file and back. The text is a format line, one
 * line for each entry (kind letter, key and value, parted by tabs) and a closing checksum line
 * over all that precedes it. Encode keeps each entry's encoded line and reuses it on later calls.
 * Decode undoes editor changes to the line ends, checks the frame and the checksum, and only then
 * parses the entries; the first fault ends it with an error text and no values.
 */
#include "engine/storage/SaveFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <vector>

#include "engine/core/Culture.h"

namespace engine::savefile {
namespace {

// A 64-bit checksum that takes eight bytes a step (a byte-wise hash was the slowest part of a
// flush). It only has to catch damage, not resist an attacker.
std::uint64_t Checksum(std::string_view text) {
    // The length goes into the start value, so texts that differ only in zero bytes at the end
    // start differently. Changing a constant or a shift here makes existing saves fail their
    // check.
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        // memcpy reads the word at any alignment.
        std::memcpy(&word, text.data() + i, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    std::uint64_t tail = 0;
    // The last 0 to 7 bytes are padded with zeros: a text of 20 bytes takes two full words and a
    // tail of 4.
    std::memcpy(&tail, text.data() + i, text.size() - i);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 29);
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the closing zero. The width is fixed because Decode compares the sum as
    // text, leading zeros included.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

bool NeedsEscape(char c) {
    // Tabs part the fields and line feeds end the lines, so neither may appear raw. A raw carriage
    // return before a line feed would be dropped on reading, and the backslash opens an escape.
    return c == '\\' || c == '\t' || c == '\n' || c == '\r';
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (;;) {
        // Copies the longest plain run in one piece, then the escape for the character that
        // stopped it: "a", tab, "b" goes out as "a", "\t", "b".
        size_t special = 0;
        while (special < text.size() && !NeedsEscape(text[special]))
            ++special;
        if (special == text.size()) special = std::string_view::npos;
        out.append(text.substr(0, special));
        if (special == std::string_view::npos) return;
        switch (text[special]) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += "\\r";
                break;
        }
        text.remove_prefix(special + 1);
    }
}

bool Unescape(std::string_view text, std::string& out) {
    // Text without a backslash is copied whole, which spares the walk over its characters.
    if (text.find('\\') == std::string_view::npos) {
        out.assign(text);
        return true;
    }
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        // A backslash at the very end has nothing to escape and makes the text malformed, as does
        // an unknown letter after one. On false, `out` may hold part of the text.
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

// The text without a byte-order mark in front and with CR LF line ends turned into LF (what an
// editor or a file copy may have made of it); `buffer` holds it when it had to change.
std::string_view WithoutBomAndCarriageReturns(std::string_view text, std::string& buffer) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The result is a view of either the input or `buffer`, so both must outlive it.
    if (text.find("\r\n") == std::string_view::npos) return text;
    buffer.clear();
    buffer.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            buffer.push_back(text[i]);
    return buffer;
}

// Nine significant digits give every float back exactly.
std::string FloatText(float value) {
    return culture::FormatGeneral(value, 9);
}

}  // namespace

void EncodeLine(const std::string& key, const PrefValue& value, std::string& out) {
    // The key "level" with the int 3 becomes "i", tab, "level", tab, "3" and a line feed. Numbers
    // need no escaping.
    out.clear();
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

std::string ChecksumLine(std::string_view text) {
    return "checksum\t" + Hex(Checksum(text)) + "\n";
}

std::string Encode(const PrefMap& values, std::string_view formatLine) {
    // 40 covers what is added besides the entries: a line feed, the 9 characters of "checksum" and
    // its tab, 16 digits and a last line feed, 27 in all.
    size_t size = formatLine.size() + 40;
    for (const auto& [key, entry] : values) {
        // An empty line means not encoded yet. Code that changes a value must also empty its line,
        // or the old text is written again.
        if (entry.line.empty()) EncodeLine(key, entry.value, entry.line);
        size += entry.line.size();
    }
    std::string out;
    out.reserve(size);
    out += formatLine;
    out.push_back('\n');
    for (const auto& [key, entry] : values)
        out += entry.line;
    // The sum is taken over the text so far, format line included, before its own line is added.
    out += ChecksumLine(out);
    return out;
}

DecodeResult Decode(std::string_view text, std::string_view formatLine) {
    std::string normalised;
    // The encoder wrote the sum over plain LF text, so the line ends must be restored before it is
    // checked.
    text = WithoutBomAndCarriageReturns(text, normalised);
    if (text.empty()) return {std::nullopt, "the file is empty"};
    size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos || text.substr(0, firstEnd) != formatLine)
        return {std::nullopt, "unknown format line"};

    // The checksum line is the last line and covers everything before it.
    if (text.back() != '\n') return {std::nullopt, "the file is truncated"};
    // The search starts before the final line feed, to find the one that ends the line above. In a
    // save without entries that is the end of the format line, and the body is this line alone.
    size_t lastStart = text.rfind('\n', text.size() - 2);
    if (lastStart == std::string_view::npos || lastStart < firstEnd)
        return {std::nullopt, "the file is truncated"};
    std::string_view body = text.substr(0, lastStart + 1);
    std::string_view last = text.substr(lastStart + 1, text.size() - lastStart - 2);
    if (last.substr(0, 9) != "checksum\t") return {std::nullopt, "the file is truncated"};
    if (last.substr(9) != Hex(Checksum(body))) return {std::nullopt, "bad checksum"};

    PrefMap values;
    std::vector<std::string> repeated;
    std::set<std::string_view> reported;  // views of keys in `values`
    std::string key, stringValue;
    size_t pos = firstEnd + 1;
    while (pos < body.size()) {
        // The body ends with a line feed, so one is always found here.
        size_t end = body.find('\n', pos);
        std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        size_t tab1 = line.find('\t');
        size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // The first tab must stand at index 1: the kind is exactly one letter, so line[0] below
        // exists.
        if (tab2 == std::string_view::npos || tab1 != 1) return {std::nullopt, "malformed line"};
        if (!Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), key))
            return {std::nullopt, "malformed key"};
        std::string_view raw = line.substr(tab2 + 1);
        PrefValue value;
        switch (line[0]) {
            case 'i': {
                int number = 0;
                if (!culture::TryParseInt(raw, number)) return {std::nullopt, "malformed integer"};
                value = number;
                break;
            }
            case 'f': {
                float number = 0;
                if (!culture::TryParseFloat(raw, number)) return {std::nullopt, "malformed float"};
                value = number;
                break;
            }
            case 's':
                if (!Unescape(raw, stringValue)) return {std::nullopt, "malformed string"};
                value = std::move(stringValue);
                break;
            default:
                return {std::nullopt, "unknown value kind"};
        }
        // The encoder writes the keys in order: each new key goes at the end.
        if (values.empty() || std::prev(values.end())->first < key) {
            values.emplace_hint(values.end(), std::move(key), std::move(value));
            continue;
        }
        // When the key is already there, try_emplace does not move from its arguments, so `value`
        // is still whole for the Set below.
        auto [entry, added] = values.try_emplace(std::move(key), std::move(value));
        if (added) continue;
        // Later lines win, as a writer of one line per change would mean.
        if (reported.insert(entry->first).second) repeated.push_back(entry->first);
        entry->second.Set(std::move(value));
    }
    return {std::move(values), {}, std::move(repeated)};
}

}  // namespace engine::savefile
