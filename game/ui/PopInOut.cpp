/*
 * Switches a node on or off through a scale tween. Set adds the component when the node has none
 * and passes the request to Apply; OnCreate stores the node's own scale as the size to return to.
 * shown_ holds the last request and differs from the node's active flag while it shrinks.
 */
#include "ui/PopInOut.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kGrowFrom = 0.6f;
}

void PopInOut::OnCreate() {
    baseScale_ = GetNode().LocalScale();
    shown_ = GetNode().ActiveSelf();
}

void PopInOut::Set(engine::Node* node, bool shown, bool animate) {
    if (!node) return;
    node->GetOrAddComponent<PopInOut>()->Apply(shown, animate);
}

bool PopInOut::IsShown(const engine::Node* node) {
    if (!node) return false;
    const PopInOut* pop = node->GetComponent<PopInOut>();
    return pop ? pop->shown_ : node->ActiveSelf();
}

void PopInOut::Apply(bool shown, bool animate) {
    engine::Node& node = GetNode();
    bool wasShown = shown_ && node.ActiveSelf();
    // Asked again for what it is: nothing moves.
    if (animate && shown == shown_ && node.ActiveSelf() == shown) return;
    shown_ = shown;
    // The tweens carry this as target, so a new request also stops a shrink whose completion would
    // switch the node off.
    engine::Tweens::KillAll(this);
    if (!animate) {
        node.SetLocalScale(baseScale_);
        node.SetActive(shown);
        return;
    }
    if (shown) {
        // Only an inactive node jumps to 60 %; one caught while shrinking grows from the size it
        // has reached.
        if (!wasShown && !node.ActiveSelf()) node.SetLocalScale(baseScale_ * kGrowFrom);
        node.SetActive(true);
        engine::Tweens::Scale(node, baseScale_, kSeconds)
            .SetUnscaled()
            .SetTarget(this)
            .BindTo(node);
        return;
    }
    if (!node.ActiveSelf()) return;
    engine::Tweens::Scale(node, engine::Vec3(0.0f), kSeconds)
        .SetUnscaled()
        .SetTarget(this)
        .BindTo(node)
        .OnComplete([this] {
            GetNode().SetActive(false);
            // Restored once the node is hidden, so that it does not stay at scale zero if
            // something else activates it.
            GetNode().SetLocalScale(baseScale_);
        });
}
