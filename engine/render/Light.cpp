/*
 * Keeps the enabled lights in the order they were turned on and makes the renderer's light from
 * the first. When that one is disabled, the next in line takes over.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/resources/JsonParams.h"
#include "engine/scene/Node.h"

namespace engine {

void Light::OnEnable() {
    live_.push_back(this);
}

void Light::OnDisable() {
    std::erase(live_, this);
}

SceneLight Light::Current() {
    SceneLight light;
    if (const Light* main = Main()) {
        light.direction = glm::normalize(main->GetNode().Forward());
        // Intensity scales the directional colour only; the ambient passes through as it is.
        light.color = main->color * main->intensity;
        light.ambient = main->ambient;
    } else {
        light.direction = glm::normalize(light.direction);
    }
    return light;
}

std::unique_ptr<Light> Light::FromParams(const nlohmann::json& params) {
    auto light = std::make_unique<Light>();
    params::ReadColor(params, "color", light->color);
    params::Read(params, "intensity", light->intensity);
    params::ReadColor(params, "ambient", light->ambient);
    return light;
}

}  // namespace engine
