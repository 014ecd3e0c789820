#include "engine/render/Renderable.h"

#include <algorithm>

namespace engine {

void Renderable::OnEnable() {
    live_.push_back(this);
}

void Renderable::OnDisable() {
    std::erase(live_, this);
}

}  // namespace engine
