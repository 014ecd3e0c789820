#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Frustum.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

void RenderQueue::Add(int mesh, const Material& material, const Mat4& model, int layer,
                      const Vec4& params) {
    const MeshBounds& bounds = MeshLibrary::Bounds(mesh);
    float scale = std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    Item item;
    item.sortKey =
        (static_cast<std::uint64_t>(material.state.Key()) << 32) | static_cast<std::uint32_t>(mesh);
    item.instance = {model, material.color, params};
    item.mesh = mesh;
    item.state = material.state;
    item.layerBit = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    item.center = Vec3(model * Vec4(bounds.center, 1.0f));
    item.radius = bounds.radius * scale;
    items_.push_back(item);
}

void RenderQueue::BuildPass(const Mat4& viewProjection, const Vec3& eye, const Vec3& forward,
                            std::uint32_t layerMask, PassBatches& out) {
    out.Clear();
    opaque_.clear();
    transparent_.clear();
    Frustum frustum(viewProjection);
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!(item.layerBit & layerMask) || !frustum.Intersects(item.center, item.radius)) continue;
        float depth = glm::dot(item.center - eye, forward);
        (item.state.transparent ? transparent_ : opaque_).push_back({item.sortKey, depth, i});
    }
    // Submission order breaks ties, so that a frame draws the same way every time.
    std::sort(opaque_.begin(), opaque_.end(), [](const Visible& a, const Visible& b) {
        return a.key != b.key ? a.key < b.key : a.item < b.item;
    });
    std::sort(transparent_.begin(), transparent_.end(), [](const Visible& a, const Visible& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.item < b.item;
    });
    out.instances.reserve(opaque_.size() + transparent_.size());
    Emit(opaque_, items_, out, out.opaque);
    Emit(transparent_, items_, out, out.transparent);
}

void RenderQueue::Emit(const std::vector<Visible>& order, const std::vector<Item>& items,
                       PassBatches& out, std::vector<MeshBatch>& batches) {
    for (const Visible& visible : order) {
        const Item& item = items[visible.item];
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
}

}  // namespace engine
