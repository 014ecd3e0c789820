/*
 * Turns one mesh placement into the flat record the queue sorts, culls and batches, and hands out
 * the running number that settles ties.
 */
#include "engine/render/RenderItem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshLibrary.h"

namespace engine {

RenderItem MakeRenderItem(int mesh, const Material& material, const Mat4& model, int layer,
                          const Vec4& params, std::uint64_t sequence) {
    const MeshBounds& bounds = MeshLibrary::Bounds(mesh);
    // The longest axis (one square root: it keeps the order of the squares).
    auto square = [&](int axis) {
        Vec3 column(model[axis]);
        return glm::dot(column, column);
    };
    // Axes scaled by 1, 2 and 3 give squares 1, 4 and 9, so the bounding radius grows by 3.
    float scale = std::sqrt(std::max({square(0), square(1), square(2)}));
    RenderItem item;
    // The state fills the high half, so items sharing a state sort together, then by mesh.
    item.sortKey =
        (static_cast<std::uint64_t>(material.state.Key()) << 32) | static_cast<std::uint32_t>(mesh);
    item.instance = {model, material.color, params};
    item.mesh = mesh;
    item.state = material.state;
    // A layer outside 0..31 gets no bit, so it matches no mask.
    item.layerBit = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    item.center = Vec3(model * Vec4(bounds.center, 1.0f));
    item.radius = bounds.radius * scale;
    item.sequence = sequence;
    return item;
}

std::uint64_t NextDrawSequence() {
    static std::uint64_t next = 0;
    return next++;
}

}  // namespace engine
