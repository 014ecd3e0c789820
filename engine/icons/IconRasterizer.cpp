/*
 * Turns an icon's shapes into an 8-bit image with straight alpha. The shapes are blended in list
 * order onto a float canvas, fill before stroke, with coverage taken from the signed distance at
 * each pixel centre. The canvas is then rounded to bytes, and transparent pixels near painted ones
 * borrow their colour. The size function is also the one the painter calls, so both agree on the
 * dimensions.
 */
#include "engine/icons/IconRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Source over destination, straight alpha.
void Over(Vec4& destination, const Vec4& source) {
    // Each colour is weighted by the alpha it contributes, then the sum is divided by the result's
    // alpha to make it straight again. With both alphas at 0.5 the result's alpha is 0.5 + 0.25 =
    // 0.75, and the source supplies two thirds of the colour.
    float alpha = source.w + destination.w * (1.0f - source.w);
    if (alpha <= 0) {
        destination = Vec4(0.0f);
        return;
    }
    Vec3 color =
        (Vec3(source) * source.w + Vec3(destination) * destination.w * (1.0f - source.w)) / alpha;
    destination = Vec4(color, alpha);
}

// Gives transparent pixels the average colour of painted neighbours, a few pixels deep.
void BleedColour(Image& image) {
    for (int pass = 0; pass < 2; ++pass) {
        // Reading from a copy keeps pixels filled in this pass from feeding others in the same
        // pass, so colour spreads exactly one pixel per pass.
        Image source = image;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                if (source.Pixel(x, y)[3] != 0) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
                        const std::uint8_t* neighbour = source.Pixel(nx, ny);
                        // A transparent pixel that has a colour was filled by the first pass, so
                        // it counts as a source for the second.
                        if (neighbour[3] == 0 && (neighbour[0] | neighbour[1] | neighbour[2]) == 0)
                            continue;
                        for (int c = 0; c < 3; ++c)
                            sum[c] += neighbour[c];
                        ++count;
                    }
                if (count == 0) continue;
                std::uint8_t* pixel = image.Pixel(x, y);
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<std::uint8_t>(sum[c] / count);
            }
    }
}

// Raises zero and negative densities to 0.01, because the painter divides by the density.
float UsableDensity(float density) {
    return std::max(density, 0.01f);
}

}  // namespace

PixelSize RasterSize(const IconDescription& icon, float density) {
    density = UsableDensity(density);
    // Rounds up so that a partly covered last row or column is kept: 10 units at density 1.25 are
    // 12.5, so 13 pixels. An empty icon still gets one pixel.
    return {std::max(1, static_cast<int>(std::ceil(icon.size.x * density))),
            std::max(1, static_cast<int>(std::ceil(icon.size.y * density)))};
}

Image RasterizeIcon(const IconDescription& icon, float density) {
    density = UsableDensity(density);
    auto [width, height] = RasterSize(icon, density);
    std::vector<Vec4> canvas(static_cast<std::size_t>(width) * height, Vec4(0.0f));
    const float pixel = 1.0f / density;

    for (const IconShape& shape : icon.shapes) {
        bool stroked = shape.stroke.Visible() && shape.strokeWidth > 0;
        if (!shape.fill.Visible() && !stroked) continue;
        Vec2 low, high;
        shape.Bounds(low, high);
        // Rows run from the top; icon units have y up.
        int x0 = std::max(0, static_cast<int>(std::floor(low.x * density)) - 1);
        int x1 = std::min(width - 1, static_cast<int>(std::ceil(high.x * density)) + 1);
        int y0 = std::max(0, static_cast<int>(std::floor((icon.size.y - high.y) * density)) - 1);
        int y1 =
            std::min(height - 1, static_cast<int>(std::ceil((icon.size.y - low.y) * density)) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vec2 point((static_cast<float>(x) + 0.5f) * pixel,
                           icon.size.y - (static_cast<float>(y) + 0.5f) * pixel);
                float distance = shape.SignedDistance(point);
                Vec4& target = canvas[static_cast<std::size_t>(y) * width + x];
                if (shape.fill.Visible()) {
                    // Coverage is 1 from half a pixel inside the outline, 0.5 on it and 0 from
                    // half a pixel outside.
                    float coverage = std::clamp(0.5f - distance * density, 0.0f, 1.0f);
                    if (coverage > 0) {
                        Vec4 color = shape.fill.At(point);
                        color.w *= coverage * shape.opacity;
                        Over(target, color);
                    }
                }
                if (stroked) {
                    // The stroke straddles the outline: at width 2 it reaches 1 unit to either
                    // side, so its inner half is blended over the fill.
                    float edge = std::abs(distance) - shape.strokeWidth * 0.5f;
                    float coverage = std::clamp(0.5f - edge * density, 0.0f, 1.0f);
                    if (coverage > 0) {
                        Vec4 color = shape.stroke.At(point);
                        color.w *= coverage * shape.opacity;
                        Over(target, color);
                    }
                }
            }
    }

    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vec4& color = canvas[static_cast<std::size_t>(y) * width + x];
            std::uint8_t* out = image.Pixel(x, y);
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<std::uint8_t>(
                    std::lround(std::clamp(color[c], 0.0f, 1.0f) * 255.0f));
            // Faint alpha can round to 0 and leave a colour behind, which BleedColour would take
            // for one it had filled in.
            if (out[3] == 0) out[0] = out[1] = out[2] = 0;
        }
    BleedColour(image);
    return image;
}

}  // namespace engine
