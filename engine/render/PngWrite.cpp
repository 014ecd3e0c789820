#include "engine/render/PngWrite.h"

// Our own private copy of the writer, so that it never clashes with another user of the header.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

bool WritePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("PNG not written, the image is empty: " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        Log::Error("PNG not written: " + path);
        return false;
    }
    return true;
}

}  // namespace engine
