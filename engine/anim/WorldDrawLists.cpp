/*
 * Hands out pooled draw lists for world effects and supplies what drawing them needs: camera axes
 * recovered from a matrix and a dot texture computed in memory. Reset only rewinds a counter, so a
 * list is reused by later frames and cleared when it is handed out again.
 */
#include "engine/anim/WorldDrawLists.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureRegistry.h"

namespace engine {

DrawList2D& WorldDrawLists::Next(const Mat4& viewProjection) {
    // Drawing without frames in between (no Reset) must not grow the lists without end; no
    // frame has this many camera passes.
    constexpr size_t kMostPasses = 32;
    // After 32 calls without a Reset, the first list is handed out again and loses what it held.
    if (used_ == kMostPasses) used_ = 0;
    // Lists are held by pointer, so growing the vector leaves references handed out earlier valid.
    if (used_ == lists_.size()) lists_.push_back(std::make_unique<DrawList2D>());
    DrawList2D& list = *lists_[used_++];
    list.Clear();
    list.projection = viewProjection;
    list.depthTest = true;
    return list;
}

ViewAxes AxesOf(const Mat4& viewProjection) {
    Mat4 inverse = glm::inverse(viewProjection);
    auto unproject = [&](float x, float y, float z) {
        Vec4 world = inverse * Vec4(x, y, z, 1.0f);
        return world.w != 0 ? Vec3(world) / world.w : Vec3(world);
    };
    Vec3 center = unproject(0, 0, 0);
    ViewAxes axes;
    Vec3 right = unproject(1, 0, 0) - center, up = unproject(0, 1, 0) - center,
         forward = unproject(0, 0, 0.5f) - center;
    // A zero-length difference keeps the axis's default, since normalizing it would divide by
    // zero.
    if (glm::dot(right, right) > 0) axes.right = glm::normalize(right);
    if (glm::dot(up, up) > 0) axes.up = glm::normalize(up);
    if (glm::dot(forward, forward) > 0) axes.forward = glm::normalize(forward);
    return axes;
}

namespace {
int softDot = 0;
}

void ForgetSoftDotTexture() {
    softDot = 0;
}

int SoftDotTexture() {
    // The id can outlive its texture, so the registry is asked before it is reused.
    if (softDot != 0 && TextureRegistry::Exists(softDot)) return softDot;
    const int size = 32;
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* pixel = image.Pixel(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            // The factor 1.6 makes the core solid: halfway out, fall is 0.5 and alpha 255 * 0.8 =
            // 204; from fall 0.625 inwards it is 255.
            pixel[3] = static_cast<std::uint8_t>(std::lround(255 * std::min(1.0f, fall * 1.6f)));
        }
    softDot = TextureRegistry::Create(std::move(image), true);
    return softDot;
}

}  // namespace engine
