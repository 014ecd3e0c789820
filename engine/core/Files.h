#pragma once
#include <string>

namespace engine {

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace engine
