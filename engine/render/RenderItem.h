#pragma once
#include <cstdint>

#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// One mesh as the frame draws it: its instance, what batches it, and its bounding sphere in
// the world for culling.
struct RenderItem {
    std::uint64_t sortKey = 0;  // state, then mesh
    InstanceData instance;
    int mesh = 0;
    RenderState state;
    std::uint32_t layerBit = 0;
    Vec3 center{0.0f};
    float radius = 0;
    // When what drew it was turned on (NextDrawSequence): the order of items that tie.
    std::uint64_t sequence = 0;

    bool operator==(const RenderItem&) const = default;
    bool DrawsBefore(const RenderItem& other) const {
        return sortKey != other.sortKey ? sortKey < other.sortKey : sequence < other.sequence;
    }
};

RenderItem MakeRenderItem(int mesh, const Material& material, const Mat4& model, int layer,
                          const Vec4& params, std::uint64_t sequence);

// One count for everything that draws meshes, taken as each is turned on.
std::uint64_t NextDrawSequence();

}  // namespace engine
