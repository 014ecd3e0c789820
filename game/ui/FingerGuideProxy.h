#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Trail;
namespace ui {
class RectTransform;
}
}  // namespace engine

// A finger hint that draws a figure eight through its object's origin: one circle clockwise
// around (-radius, 0), then one anticlockwise around (+radius, 0), meeting the origin at each
// switch, with a trail behind it.
class FingerGuideProxy : public engine::Component {
  public:
    // Degrees per second.
    float speed = 7.5f;
    float radius = 50.0f;
    float curAngle = 0;
    engine::Vec2 circleCenter{-180.0f, 0.0f};
    int dir = -1;
    // Child "imgFinger", and the trail inside it.
    engine::ui::RectTransform* teachRT = nullptr;
    engine::Trail* trailRenderer = nullptr;

    // {"type": "FingerGuideProxy", "speed": 90, "radius": 60}
    static std::unique_ptr<engine::Component> FromParams(const nlohmann::json& params);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
