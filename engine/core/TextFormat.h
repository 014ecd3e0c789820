#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Composite format: each "{n}" gives args[n], "{{" and "}}" give single braces. It never fails:
// a placeholder without its argument, or a brace that opens or closes none, is kept as it
// stands, and `complete` (when given) is set to false; otherwise it is set to true.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& args,
                            bool* complete = nullptr);

}  // namespace engine
