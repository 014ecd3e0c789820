/*
 * Keeps the shared list of live renderables in enable order, stamping each arrival with a fresh
 * draw sequence.
 */
#include "engine/render/Renderable.h"

#include <algorithm>

#include "engine/render/RenderItem.h"

namespace engine {

void Renderable::OnEnable() {
    sequence_ = NextDrawSequence();
    live_.push_back(this);
}

void Renderable::OnDisable() {
    std::erase(live_, this);
}

}  // namespace engine
