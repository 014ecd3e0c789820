/*
 * Parses JSON by recursive descent in one forward pass, building the nlohmann values in place.
 * Document hands the text to Value, which picks a method by the first character; Object and Array
 * call Value again for what they hold. On success a method leaves the cursor just past what it
 * read. A false return ends the whole parse, so failing paths need not restore the cursor or the
 * output.
 */
#include "engine/resources/JsonParse.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

using json = nlohmann::json;

// Works directly on the caller's text, which must outlive the reader. The text need not end in a
// zero byte, so the cursor is compared with end_ before it is read. Good for one document, since
// the cursor never goes back.
class Reader {
  public:
    explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool Document(json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return at_ == end_;
    }

  private:
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
            ++at_;
    }

    // The length is checked first, so a cut-off "tru" is not read past its end. For "truex" this
    // succeeds, and the caller then refuses the x.
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() ||
            std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    // `depth` is the number of containers already open around this value; Document starts it at 0.
    bool Value(json& out, int depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                // The empty string is stored first so that String can append straight into it,
                // without a copy.
                out = std::string();
                return String(out.get_ref<std::string&>());
            }
            case 't':
                out = true;
                return Literal("true");
            case 'f':
                out = false;
                return Literal("false");
            case 'n':
                out = nullptr;
                return Literal("null");
            default:
                // Number also refuses whatever cannot start a value, such as the bracket after the
                // comma in [1,].
                return Number(out);
        }
    }

    bool Object(json& out, int depth) {
        // Bounds the recursion, and with it the stack: 512 nested containers pass, a 513th is
        // refused.
        if (depth > kMaxJsonDepth) return false;
        ++at_;
        out = json::object();
        auto& members = out.get_ref<json::object_t&>();
        SkipSpace();
        // An empty object is accepted only here. After a comma the loop insists on a quote, so
        // {"a":1,} fails.
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return true;
        }
        std::string key;
        for (;;) {
            if (at_ == end_ || *at_ != '"') return false;
            // String appends, so the reused buffer must be emptied for each key.
            key.clear();
            if (!String(key)) return false;
            SkipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            SkipSpace();
            // A repeated key keeps its last value.
            json& slot = members[key];
            // Value assigns afresh whatever the kind, so nothing of an earlier object under the
            // same key is merged in.
            if (!Value(slot, depth)) return false;
            SkipSpace();
            if (at_ == end_) return false;
            if (*at_ == '}') {
                ++at_;
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            SkipSpace();
        }
    }

    bool Array(json& out, int depth) {
        if (depth > kMaxJsonDepth) return false;
        ++at_;
        out = json::array();
        auto& items = out.get_ref<json::array_t&>();
        SkipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            // The element is made in the vector and filled there. The reference from back() is
            // used for this one call only, so later growth of the vector cannot leave it dangling.
            items.emplace_back();
            if (!Value(items.back(), depth)) return false;
            SkipSpace();
            if (at_ == end_) return false;
            if (*at_ == ']') {
                ++at_;
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            SkipSpace();
        }
    }

    // The defaults are the general range of a UTF-8 continuation byte; MultiByte narrows it for
    // some second bytes.
    static bool Continuation(unsigned char byte, unsigned char low = 0x80,
                             unsigned char high = 0xBF) {
        return byte >= low && byte <= high;
    }

    // One well-formed UTF-8 sequence of two to four bytes, copied.
    bool MultiByte(std::string& out) {
        // Reads as 0 past the end, which is no continuation byte, so a cut-off sequence is
        // refused.
        auto byte = [this](int i) {
            return at_ + i < end_ ? static_cast<unsigned char>(at_[i]) : 0;
        };
        const unsigned char lead = byte(0);
        int length = 0;
        // The ranges leave out overlong forms (leads C0 and C1, E0 below A0, F0 below 90),
        // surrogates (ED above 9F) and codes beyond U+10FFFF (F4 above 8F). E2 82 AC passes as
        // three bytes.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = Continuation(byte(1)) ? 2 : 0;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
            length = Continuation(byte(1), low, high) && Continuation(byte(2)) ? 3 : 0;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
            length =
                Continuation(byte(1), low, high) && Continuation(byte(2)) && Continuation(byte(3))
                    ? 4
                    : 0;
        }
        if (length == 0) return false;
        out.append(at_, static_cast<std::size_t>(length));
        at_ += length;
        return true;
    }

    // Needs exactly four digits of either case, and moves the cursor past them.
    bool Hex4(unsigned& value) {
        if (end_ - at_ < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            char c = *at_++;
            unsigned digit;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
            value = value * 16 + digit;
        }
        return true;
    }

    // For 0x20AC the third branch gives E2, 82, AC. Escape joins surrogate pairs before calling,
    // so no surrogate half gets here.
    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    // Entered with the cursor just after the backslash.
    bool Escape(std::string& out) {
        if (at_ == end_) return false;
        char c = *at_++;
        switch (c) {
            case '"':
                out.push_back('"');
                return true;
            case '\\':
                out.push_back('\\');
                return true;
            case '/':
                out.push_back('/');
                return true;
            case 'b':
                out.push_back('\b');
                return true;
            case 'f':
                out.push_back('\f');
                return true;
            case 'n':
                out.push_back('\n');
                return true;
            case 'r':
                out.push_back('\r');
                return true;
            case 't':
                out.push_back('\t');
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        unsigned code = 0;
        if (!Hex4(code)) return false;
        // A low half with no high half before it stands for no character.
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
            at_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
    }

    // From the opening quote; appends the text to `out`.
    bool String(std::string& out) {
        ++at_;
        for (;;) {
            // A run of plain ASCII is appended in one go; the scan stops at bytes that need a
            // decision: quote, backslash, control characters and anything from 0x80 up.
            const char* run = at_;
            while (at_ != end_) {
                auto byte = static_cast<unsigned char>(*at_);
                if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) break;
                ++at_;
            }
            out.append(run, static_cast<std::size_t>(at_ - run));
            if (at_ == end_) return false;
            auto byte = static_cast<unsigned char>(*at_);
            if (byte == '"') {
                ++at_;
                return true;
            }
            if (byte < 0x20) return false;
            if (byte == '\\') {
                ++at_;
                if (!Escape(out)) return false;
            } else if (!MultiByte(out)) {
                return false;
            }
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Checks the JSON grammar first and converts afterwards, because the library conversions
    // accept forms that JSON does not. After a leading 0 no digit is taken, so 01 leaves the 1
    // behind for the caller to refuse.
    bool Number(json& out) {
        const char* start = at_;
        bool negative = at_ != end_ && *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_ || !IsDigit(*at_)) return false;
        if (*at_ == '0') {
            ++at_;
        } else {
            while (at_ != end_ && IsDigit(*at_))
                ++at_;
        }
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            whole = false;
            ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            while (at_ != end_ && IsDigit(*at_))
                ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            while (at_ != end_ && IsDigit(*at_))
                ++at_;
        }
        if (whole) {
            // Too large a whole number is read as a fraction, as nlohmann does.
            if (negative) {
                std::int64_t value = 0;
                if (std::from_chars(start, at_, value).ec == std::errc()) {
                    out = value;
                    return true;
                }
            } else {
                // 18446744073709551615 still fits here; one more makes from_chars fail, and the
                // number goes on to Fraction.
                std::uint64_t value = 0;
                if (std::from_chars(start, at_, value).ec == std::errc()) {
                    out = value;
                    return true;
                }
            }
        }
        double value = Fraction(start, at_);
        // 1e999 comes back as infinity, which JSON cannot express, so the document is refused.
        if (!std::isfinite(value)) return false;
        out = value;
        return true;
    }

    // The number's text checked above as a whole; underflow reads as zero, overflow as infinity.
    static double Fraction(const char* start, const char* end) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
        // from_chars ignores the locale. It reports an error for a result out of range, and strtod
        // below then settles the value.
        double value = 0;
        auto [last, error] = std::from_chars(start, end, value);
        if (error == std::errc() && last == end) return value;
#endif
        // Where the library has no from_chars for fractions: strtod, given the decimal point of
        // the process's locale.
        std::string text(start, end);
        // strtod expects the locale's own decimal point; with a comma locale "1.5" would stop
        // after the 1.
        const char point = *std::localeconv()->decimal_point;
        if (point != '.') std::replace(text.begin(), text.end(), '.', point);
        return std::strtod(text.c_str(), nullptr);
    }

    const char* at_;
    const char* end_;
};

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json& out) {
    return Reader(text).Document(out);
}

}  // namespace engine
