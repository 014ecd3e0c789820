/*
 * Fills numbered placeholders in one pass from left to right. Inserted arguments are not scanned
 * again, so braces inside them stay as they are.
 */
#include "engine/core/TextFormat.h"

namespace engine {

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args,
                            bool* complete) {
    std::string out;
    out.reserve(format.size());
    bool whole = true;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '}') {
            whole = false;
            out.push_back(c);
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        size_t end = i + 1;
        size_t index = 0;
        // At most nine digits are read, so the index cannot overflow.
        while (end < format.size() && format[end] >= '0' && format[end] <= '9' && end - i <= 9) {
            index = index * 10 + static_cast<size_t>(format[end] - '0');
            ++end;
        }
        // Only the brace is copied here; the text after it is read on as usual, so "{x}" comes out
        // unchanged.
        if (end == i + 1 || end >= format.size() || format[end] != '}' || index >= args.size()) {
            whole = false;
            out.push_back(c);
            continue;
        }
        out += args[index];
        // Stops on the closing brace, which the loop's increment then passes.
        i = end;
    }
    if (complete) *complete = whole;
    return out;
}

}  // namespace engine
