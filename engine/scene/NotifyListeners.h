#pragma once
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Calls `notify(listener)` on every component of `node` that implements `Listener`. The list is
// taken first, and a component destroyed by an earlier listener is skipped: listeners may add,
// remove and destroy as they like.
template <typename Listener, typename Notify>
void NotifyListeners(const Node& node, Notify notify) {
    std::vector<std::pair<Component*, Listener*>> listeners;
    for (const auto& component : node.Components())
        if (auto* listener = dynamic_cast<Listener*>(component.get()))
            listeners.emplace_back(component.get(), listener);
    for (auto& [component, listener] : listeners)
        if (!component->IsDestroyed()) notify(*listener);
}

}  // namespace engine
