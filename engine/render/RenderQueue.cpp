/*
 * Turns the kept meshes and the frame's own added items into instance arrays and batches, one
 * cached result per viewer. BuildPass reuses a viewer's last result where it can: it patches
 * changed instances in place and falls back to a full Build when the set or order of drawn opaque
 * meshes may differ. Opaque instances come first in the array, in sort key order, and transparent
 * ones follow, farthest first. Items are added before the passes are built, and EndFrame comes
 * after the last pass to drop idle viewers and trim the write log.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Frustum.h"
#include "engine/render/KeptMeshes.h"

namespace engine {
namespace {

// Values of Pass::instanceOf below zero; zero and up is the slot's index in the instance array.
constexpr std::int32_t kNotDrawn = -1;
constexpr std::int32_t kTransparent = -2;  // on the pass's layers, drawn by the transparent part
constexpr std::int32_t kCulled = -3;       // opaque, on the pass's layers, out of its view

}  // namespace

void RenderQueue::Add(int mesh, const Material& material, const Mat4& model, int layer,
                      const Vec4& params) {
    frameItems_.push_back(MakeRenderItem(mesh, material, model, layer, params, sequence_));
}

int RenderQueue::Size() const {
    return KeptMeshes::Count() + static_cast<int>(frameItems_.size());
}

// `viewer` serves only as an identity for finding the cached pass; it is never dereferenced.
const PassBatches& RenderQueue::BuildPass(const void* viewer, const Mat4& viewProjection,
                                          const Vec3& eye, const Vec3& forward,
                                          std::uint32_t layerMask) {
    KeptMeshes::Order();  // tidy, so that its version is this frame's
    auto found = std::find_if(passes_.begin(), passes_.end(),
                              [viewer](const Pass& pass) { return pass.viewer == viewer; });
    Pass& pass = found != passes_.end() ? *found : passes_.emplace_back();
    // Frame items have no slot in the write log, so they are compared whole: one changed matrix or
    // colour among them forces a rebuild.
    bool sameMeshes = pass.viewer == viewer && pass.layerMask == layerMask &&
                      pass.orderVersion == KeptMeshes::OrderVersion() &&
                      pass.frameItems == frameItems_;
    bool viewMoved =
        pass.viewProjection != viewProjection || pass.eye != eye || pass.forward != forward;
    pass.drawn = true;
    Frustum frustum(viewProjection);
    // The order of the tests matters: Patch runs only once the mesh order, layer mask and frame
    // items are known to match and no opaque mesh has crossed the edge of the view.
    lastBuilt_ = !sameMeshes || (viewMoved && !SameInView(pass, frustum)) ||
                 !Patch(pass, frustum, viewMoved);
    pass.viewer = viewer;
    pass.viewProjection = viewProjection;
    pass.eye = eye;
    pass.forward = forward;
    if (lastBuilt_) {
        pass.layerMask = layerMask;
        pass.orderVersion = KeptMeshes::OrderVersion();
        Build(pass, frustum);
    }
    // Patched or rebuilt, the pass now reflects every write so far, so the next Patch starts from
    // here.
    pass.writesSeen = KeptMeshes::WriteCount();
    return pass.batches;
}

// Tells whether the last build's split into drawn and culled opaque meshes still holds for the new
// frustum. Transparent meshes are left out, because their part can be redone without a full build.
bool RenderQueue::SameInView(const Pass& pass, const Frustum& frustum) const {
    auto drawn = [&](const RenderItem& item) {
        return !item.state.transparent && (item.layerBit & pass.layerMask) &&
               frustum.Intersects(item.center, item.radius);
    };
    // Kept meshes written since are as they are now: Patch sees them again either way.
    for (std::uint32_t slot : pass.opaqueSlots)
        if (!drawn(KeptMeshes::Item(static_cast<int>(slot)))) return false;
    for (std::uint32_t slot : pass.culledSlots)
        if (drawn(KeptMeshes::Item(static_cast<int>(slot)))) return false;
    // The pass still holds the previous view here, as BuildPass replaces it only after this check.
    // Frame items have no recorded result, so both views are tested.
    const Frustum before(pass.viewProjection);
    for (const RenderItem& item : pass.frameItems)
        if (!item.state.transparent && (item.layerBit & pass.layerMask) &&
            before.Intersects(item.center, item.radius) !=
                frustum.Intersects(item.center, item.radius))
            return false;
    return true;
}

// Applies the kept meshes' writes since the pass was last brought up to date, without touching the
// opaque batches. Returning false asks for a full Build; instances already overwritten by then do
// no harm, since Build clears them first.
bool RenderQueue::Patch(Pass& pass, const Frustum& frustum, bool viewMoved) {
    std::span<const std::uint32_t> writes;
    if (!KeptMeshes::WritesSince(pass.writesSeen, writes)) return false;
    bool transparentMoved = viewMoved;
    for (std::uint32_t slot : writes) {
        // A slot beyond the table appeared after the last build, so nothing is recorded for it.
        if (slot >= pass.instanceOf.size()) return false;
        const RenderItem& item = KeptMeshes::Item(static_cast<int>(slot));
        const std::int32_t at = pass.instanceOf[slot];
        const bool onLayers = (item.layerBit & pass.layerMask) != 0;
        if (item.state.transparent) {
            if (onLayers != (at == kTransparent)) return false;
            transparentMoved = transparentMoved || onLayers;
            continue;
        }
        if (!onLayers) {
            if (at != kNotDrawn) return false;
        } else if (!frustum.Intersects(item.center, item.radius)) {
            if (at != kCulled) return false;
        } else {
            // A mesh that was not drawn has no instance to overwrite, and inserting one would
            // shift all that follow.
            if (at < 0) return false;
            pass.batches.instances[static_cast<std::size_t>(at)] = item.instance;
        }
    }
    if (transparentMoved) BuildTransparent(pass, frustum);
    return true;
}

void RenderQueue::Build(Pass& pass, const Frustum& frustum) {
    PassBatches& out = pass.batches;
    out.Clear();
    // Only the slots the last build marked are put back: most slots stand idle in pools.
    for (const std::vector<std::uint32_t>* marked :
         {&pass.opaqueSlots, &pass.culledSlots, &pass.transparentSlots})
        for (std::uint32_t slot : *marked)
            if (slot < pass.instanceOf.size()) pass.instanceOf[slot] = kNotDrawn;
    // Slots added since the last build start as not drawn.
    pass.instanceOf.resize(static_cast<std::size_t>(KeptMeshes::SlotLimit()), kNotDrawn);
    pass.opaqueSlots.clear();
    pass.culledSlots.clear();
    pass.transparentSlots.clear();
    pass.frameItems = frameItems_;
    // This frame's own meshes in drawing order too (few: an insertion sort keeps ties in order).
    sortedFrameItems_ = frameItems_;
    for (std::size_t i = 1; i < sortedFrameItems_.size(); ++i)
        for (std::size_t j = i; j > 0 && sortedFrameItems_[j].DrawsBefore(sortedFrameItems_[j - 1]);
             --j)
            std::swap(sortedFrameItems_[j], sortedFrameItems_[j - 1]);

    const std::vector<std::uint32_t>& order = KeptMeshes::Order();
    std::size_t kept = 0, own = 0;
    // Merges two sorted lists. On a full tie of key and sequence DrawsBefore is false, so the
    // frame's own item goes first.
    while (kept < order.size() || own < sortedFrameItems_.size()) {
        bool takeKept =
            own == sortedFrameItems_.size() ||
            (kept < order.size() &&
             KeptMeshes::Item(static_cast<int>(order[kept])).DrawsBefore(sortedFrameItems_[own]));
        // -1 stands for a frame item, which has no slot to record.
        std::int64_t slot = takeKept ? static_cast<std::int64_t>(order[kept]) : -1;
        const RenderItem& item =
            takeKept ? KeptMeshes::Item(static_cast<int>(order[kept++])) : sortedFrameItems_[own++];
        if (!(item.layerBit & pass.layerMask)) continue;
        // Transparent slots are listed before any view test, so the list stays usable when the
        // view changes.
        if (item.state.transparent) {
            if (slot >= 0) {
                pass.instanceOf[static_cast<std::size_t>(slot)] = kTransparent;
                pass.transparentSlots.push_back(static_cast<std::uint32_t>(slot));
            }
            continue;
        }
        if (!frustum.Intersects(item.center, item.radius)) {
            if (slot >= 0) {
                // Remembered so that SameInView can notice the mesh coming back into view.
                pass.instanceOf[static_cast<std::size_t>(slot)] = kCulled;
                pass.culledSlots.push_back(static_cast<std::uint32_t>(slot));
            }
            continue;
        }
        if (slot >= 0) {
            // Taken before Emit appends, so it is the index this instance is about to get.
            pass.instanceOf[static_cast<std::size_t>(slot)] =
                static_cast<std::int32_t>(out.instances.size());
            pass.opaqueSlots.push_back(static_cast<std::uint32_t>(slot));
        }
        Emit(item, out, out.opaque);
    }
    // Marks where the transparent tail begins; BuildTransparent cuts the array back to this
    // length, so it must be set first.
    pass.opaqueInstances = static_cast<std::uint32_t>(out.instances.size());
    BuildTransparent(pass, frustum);
}

// Replaces only the transparent tail of the instance array, leaving opaque instances and their
// indices alone. Depth is measured along the pass's forward direction, not as straight distance:
// from eye (0, 0, 0) looking along (0, 0, 1), a centre at (3, 0, 5) has depth 5.
void RenderQueue::BuildTransparent(Pass& pass, const Frustum& frustum) {
    PassBatches& out = pass.batches;
    out.instances.resize(pass.opaqueInstances);
    out.transparent.clear();
    transparent_.clear();
    auto consider = [&](const RenderItem& item) {
        if (frustum.Intersects(item.center, item.radius))
            transparent_.push_back({glm::dot(item.center - pass.eye, pass.forward),
                                    static_cast<std::uint32_t>(transparent_.size()), &item});
    };
    for (std::uint32_t slot : pass.transparentSlots)
        consider(KeptMeshes::Item(static_cast<int>(slot)));
    for (const RenderItem& item : pass.frameItems)
        if (item.state.transparent && (item.layerBit & pass.layerMask)) consider(item);
    // The order they were turned on breaks ties, so that a frame draws the same way every time.
    std::sort(transparent_.begin(), transparent_.end(), [](const Visible& a, const Visible& b) {
        // Farthest first, so that nearer surfaces blend over those behind them.
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.item->sequence != b.item->sequence) return a.item->sequence < b.item->sequence;
        // std::sort is not stable, so the collection index settles what is still equal.
        return a.index < b.index;
    });
    for (const Visible& visible : transparent_)
        Emit(*visible.item, out, out.transparent);
}

// Appends one instance, opening a new batch when mesh or state differs from the last one. Only
// neighbours merge: meshes A, A, B, A give three batches of 2, 1 and 1 instances.
void RenderQueue::Emit(const RenderItem& item, PassBatches& out, std::vector<MeshBatch>& batches) {
    if (batches.empty() || batches.back().mesh != item.mesh ||
        batches.back().state.Key() != item.state.Key()) {
        MeshBatch batch;
        batch.mesh = item.mesh;
        batch.state = item.state;
        batch.firstInstance = static_cast<std::uint32_t>(out.instances.size());
        batches.push_back(batch);
    }
    out.instances.push_back(item.instance);
    ++batches.back().instanceCount;
}

void RenderQueue::EndFrame() {
    // Viewers that built no pass this frame go first, or their old writesSeen would hold back the
    // trimming below.
    std::erase_if(passes_, [](const Pass& pass) { return !pass.drawn; });
    std::uint64_t seen = KeptMeshes::WriteCount();
    for (Pass& pass : passes_) {
        // The pass furthest behind decides: with passes at 40 and 55, only writes before 40 are
        // forgotten.
        seen = std::min(seen, pass.writesSeen);
        pass.drawn = false;
    }
    KeptMeshes::ForgetWritesBefore(seen);
}

}  // namespace engine
