#pragma once
#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace engine {

// Points of light scattered over the node's XZ plane, twinkling slowly: the backdrop of the
// space worlds.
class Starfield : public Renderable {
  public:
    int count = 800;
    Vec2 size{1200.0f, 1200.0f};
    float starSize = 0.5f;
    Vec4 color{1.0f};
    float twinkle = 1.0f;
    std::uint32_t seed = 1;

    void Submit(RenderQueue& queue) const override;
    static std::unique_ptr<Starfield> FromParams(const nlohmann::json& params);

  private:
    struct Built {
        int mesh = 0, count = 0;
        std::uint32_t seed = 0;
        Vec2 size{0.0f};
        float starSize = 0;
    };
    mutable Built built_;
};

}  // namespace engine
