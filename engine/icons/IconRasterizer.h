#pragma once
#include "engine/icons/IconDescription.h"
#include "engine/render/Image.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The size of the image RasterizeIcon paints for `icon` at `density`, found without painting.
PixelSize RasterSize(const IconDescription& icon, float density);

// Paints an icon at `density` pixels per icon unit, shapes in order, each edge anti-aliased from
// its distance to the pixel centre. Straight (not premultiplied) alpha; fully transparent pixels
// take the colour of their painted neighbours so that filtering never darkens edges.
Image RasterizeIcon(const IconDescription& icon, float density);

}  // namespace engine
