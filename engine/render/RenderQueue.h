#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// What one camera draws: instances laid out opaque first, then transparent, and the batches
// over them.
struct PassBatches {
    std::vector<InstanceData> instances;
    std::vector<MeshBatch> opaque;
    std::vector<MeshBatch> transparent;  // index from the start of `instances` too

    void Clear() {
        instances.clear();
        opaque.clear();
        transparent.clear();
    }
};

// The meshes submitted for this frame, and per camera the batches it sees: culled by layer and
// view, opaque ones grouped by state and mesh (so draw calls grow with materials and meshes,
// not objects), transparent ones from back to front, merged where neighbours match.
class RenderQueue {
  public:
    void Clear() { items_.clear(); }
    void Add(int mesh, const Material& material, const Mat4& model, int layer,
             const Vec4& params = Vec4(0.0f));
    int Size() const { return static_cast<int>(items_.size()); }

    // `eye` and `forward` place the camera, for the back-to-front order.
    void BuildPass(const Mat4& viewProjection, const Vec3& eye, const Vec3& forward,
                   std::uint32_t layerMask, PassBatches& out);

  private:
    struct Item {
        std::uint64_t sortKey;  // state, then mesh
        InstanceData instance;
        int mesh;
        RenderState state;
        std::uint32_t layerBit;
        Vec3 center;
        float radius;
    };
    struct Visible {
        std::uint64_t key;
        float depth;
        std::uint32_t item;
    };
    static void Emit(const std::vector<Visible>& order, const std::vector<Item>& items,
                     PassBatches& out, std::vector<MeshBatch>& batches);

    std::vector<Item> items_;
    std::vector<Visible> opaque_, transparent_;
};

}  // namespace engine
