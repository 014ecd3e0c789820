#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderItem.h"

namespace engine {

class Frustum;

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

// The meshes of a frame: the kept ones (KeptMeshes) and those submitted for this frame only,
// and per camera the batches it sees: culled by layer and view, opaque ones grouped by state
// and mesh (so draw calls grow with materials and meshes, not objects), transparent ones from
// back to front, merged where neighbours match; items that tie keep the order their renderers
// were turned on. A viewer's batches are kept from frame to frame: when the order of the kept
// meshes and this frame's own meshes are as before, only the kept meshes written since are
// looked at again (an opaque one that stays in view or out of it is patched in place, a
// transparent one sorts the transparent part again). A view that moved (a shaking camera) keeps
// them too while no opaque mesh comes into view or leaves it; its transparent part is sorted
// again. Anything else builds the pass afresh.
class RenderQueue {
  public:
    // Forgets this frame's own meshes.
    void Clear() { frameItems_.clear(); }
    // Items added from now on tie-break as if submitted by what was turned on at `sequence`.
    void SetSequence(std::uint64_t sequence) { sequence_ = sequence; }
    void Add(int mesh, const Material& material, const Mat4& model, int layer,
             const Vec4& params = Vec4(0.0f));
    // Kept and this frame's own meshes.
    int Size() const;

    // `eye` and `forward` place the camera, for the back-to-front order.
    const PassBatches& BuildPass(const void* viewer, const Mat4& viewProjection, const Vec3& eye,
                                 const Vec3& forward, std::uint32_t layerMask);
    // Whether that pass was built afresh rather than patched.
    bool LastPassWasBuilt() const { return lastBuilt_; }
    // After the frame's passes: drops what viewers not drawn kept, and the write log every
    // viewer has seen.
    void EndFrame();

  private:
    struct Pass {
        const void* viewer = nullptr;
        bool drawn = false;
        Mat4 viewProjection{0.0f};
        Vec3 eye{0.0f}, forward{0.0f};
        std::uint32_t layerMask = 0;
        std::uint64_t orderVersion = 0;
        std::uint64_t writesSeen = 0;
        std::vector<RenderItem> frameItems;           // this frame's own meshes it was built with
        std::vector<std::int32_t> instanceOf;         // by kept slot: its opaque instance, or -1
        std::vector<std::uint32_t> opaqueSlots;       // kept, drawn
        std::vector<std::uint32_t> culledSlots;       // kept, opaque, on the layers, out of view
        std::vector<std::uint32_t> transparentSlots;  // kept, on the pass's layers
        std::uint32_t opaqueInstances = 0;
        PassBatches batches;
    };
    struct Visible {
        float depth;
        std::uint32_t index;
        const RenderItem* item;
    };
    // Whether every opaque mesh the pass was built with is in `frustum` as it was in the last.
    bool SameInView(const Pass& pass, const Frustum& frustum) const;
    bool Patch(Pass& pass, const Frustum& frustum, bool viewMoved);
    void Build(Pass& pass, const Frustum& frustum);
    void BuildTransparent(Pass& pass, const Frustum& frustum);
    static void Emit(const RenderItem& item, PassBatches& out, std::vector<MeshBatch>& batches);

    std::vector<RenderItem> frameItems_;
    std::vector<RenderItem> sortedFrameItems_;
    std::uint64_t sequence_ = 0;
    std::vector<Pass> passes_;
    std::vector<Visible> transparent_;
    bool lastBuilt_ = false;
};

}  // namespace engine
