#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace engine {

// A gently moving low-poly sea: a grid in the node's XZ plane whose vertices rise and fall with
// a few travelling waves, lit face by face.
class SeaBackdrop : public Renderable {
  public:
    // Cells a quarter of a wave long or less, or the waves alias into noise.
    Vec2 size{600.0f, 600.0f};
    int segments = 96;
    Vec4 color{0.18f, 0.48f, 0.72f, 1.0f};
    float waveHeight = 0.6f;
    float waveLength = 24.0f;
    float speed = 1.0f;

    void Submit(RenderQueue& queue) const override;
    static std::unique_ptr<SeaBackdrop> FromParams(const nlohmann::json& params);

  private:
    mutable int mesh_ = 0, meshSegments_ = 0;
};

}  // namespace engine
