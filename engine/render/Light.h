#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"

namespace engine {

// A directional light shining along its node's forward axis, with the ambient light that
// reaches every face.
class Light : public Component {
  public:
    Vec3 color{1.0f};
    float intensity = 0.75f;  // with the ambient, faces turned to the light show their own colour
    Vec3 ambient{0.42f, 0.45f, 0.52f};

    // The first enabled light on an active node, or nullptr.
    static Light* Main() { return live_.empty() ? nullptr : live_.front(); }
    // What the renderer lights with: the main light, or a default from above.
    static SceneLight Current();

    static std::unique_ptr<Light> FromParams(const nlohmann::json& params);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline std::vector<Light*> live_;
};

}  // namespace engine
