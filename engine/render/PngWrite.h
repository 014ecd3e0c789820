#pragma once
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Writes the image as a PNG file; false (and an error line) when it cannot.
bool WritePng(const std::string& path, const Image& image);

}  // namespace engine
