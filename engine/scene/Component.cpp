/*
 * Turns a component on or off by its own flag and passes watching and change notes to its node.
 * Enabling one under an inactive node sets the flag but runs no hook.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    bool shouldBeLive = enabled_ && !destroyed_ && node_->ActiveInHierarchy();
    if (shouldBeLive && !live_) {
        node_->GetScene().SetLive(this, true);
        OnEnable();
    } else if (!shouldBeLive && live_) {
        node_->GetScene().SetLive(this, false);
        OnDisable();
    }
}

void Component::WatchNode(bool watch) {
    if (watchesNode_ == watch) return;
    // The node counts its watching components, so a repeated call must not count twice.
    watchesNode_ = watch;
    node_->watchers_ += watch ? 1 : -1;
}

void Component::NoteChanged() {
    if (node_) node_->NoteChanged();
}

bool Component::IsActiveAndEnabled() const {
    return live_;
}

}  // namespace engine
