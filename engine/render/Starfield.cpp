/*
 * Submits one star mesh per frame, remembering in built_ which parameters it was made from and
 * asking the mesh library again only when one of them differs. Parameters come from the fields or
 * from JSON.
 */
#include "engine/render/Starfield.h"

#include <string>

#include "engine/core/Culture.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/resources/JsonParams.h"
#include "engine/scene/Node.h"

namespace engine {

void Starfield::Submit(RenderQueue& queue) const {
    if (built_.mesh == 0 || built_.count != count || built_.seed != seed || built_.size != size ||
        built_.starSize != starSize) {
        // Skies with the same parameters share one mesh.
        std::string key = "stars:" + std::to_string(count) + ":" + std::to_string(seed) + ":" +
                          culture::FormatFloat(size.x) + "," + culture::FormatFloat(size.y) + ":" +
                          culture::FormatFloat(starSize);
        // Whatever shapes the mesh must appear in the key, in the check above and in built_.
        // Colour and twinkle stay out because they travel with each submission, so changing them
        // costs no new mesh.
        built_ = {MeshLibrary::ForKey(
                      key, [this] { return primitives::Stars(count, size, starSize, seed); }),
                  count, seed, size, starSize};
    }
    Material material;
    material.color = color;
    material.state.shading = Shading::Stars;
    const Node& node = GetNode();
    queue.Add(built_.mesh, material, node.LocalToWorld(), node.Layer(), Vec4(twinkle, 0, 0, 0));
}

std::unique_ptr<Starfield> Starfield::FromParams(const nlohmann::json& params) {
    auto stars = std::make_unique<Starfield>();
    params::Read(params, "count", stars->count);
    params::Read(params, "size", stars->size);
    params::Read(params, "starSize", stars->starSize);
    params::ReadColor(params, "color", stars->color);
    params::Read(params, "twinkle", stars->twinkle);
    // The seed is read as a signed int and converted back modulo 2^32, so -1 becomes 4294967295.
    int seed = static_cast<int>(stars->seed);
    params::Read(params, "seed", seed);
    stars->seed = static_cast<std::uint32_t>(seed);
    return stars;
}

}  // namespace engine
