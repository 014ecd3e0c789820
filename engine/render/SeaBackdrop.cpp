/*
 * Submits one grid mesh per frame, shaded as sea, with the wave settings passed as instance
 * parameters. The mesh is fetched again only when the cell count changes.
 */
#include "engine/render/SeaBackdrop.h"

#include <algorithm>
#include <string>

#include "engine/render/MeshLibrary.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/resources/JsonParams.h"
#include "engine/scene/Node.h"

namespace engine {

void SeaBackdrop::Submit(RenderQueue& queue) const {
    // Both the cache check and the key use the clamped count, so 600 and 512 segments share one
    // mesh.
    int cells = std::clamp(segments, 1, 512);
    if (mesh_ == 0 || meshSegments_ != cells) {
        mesh_ = MeshLibrary::ForKey("plane:" + std::to_string(cells),
                                    [cells] { return primitives::Plane(cells); });
        meshSegments_ = cells;
    }
    Material material;
    material.color = color;
    material.state.shading = Shading::Sea;
    const Node& node = GetNode();
    // The size lives in the matrix rather than the mesh, so resizing needs no new grid; y stays
    // unscaled to leave wave heights alone.
    Mat4 model = node.LocalToWorld() * glm::scale(Mat4(1.0f), Vec3(size.x, 1.0f, size.y));
    queue.Add(mesh_, material, model, node.Layer(),
              Vec4(waveHeight, std::max(waveLength, 0.01f), speed, 0));
}

std::unique_ptr<SeaBackdrop> SeaBackdrop::FromParams(const nlohmann::json& params) {
    auto sea = std::make_unique<SeaBackdrop>();
    params::Read(params, "size", sea->size);
    params::Read(params, "segments", sea->segments);
    params::ReadColor(params, "color", sea->color);
    params::Read(params, "waveHeight", sea->waveHeight);
    params::Read(params, "waveLength", sea->waveLength);
    params::Read(params, "speed", sea->speed);
    return sea;
}

}  // namespace engine
