/*
 * Helpers for looking up, showing, recycling and animating scene nodes. The ones that take a node,
 * text or image pointer accept nullptr, so callers can pass on the result of a failed FindChild
 * unchecked. Recycling prefers an object's own PooledObject and falls back to the shared
 * ObjectPool.
 */
#include "scene/DeckNodes.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/PooledObject.h"
#include "shell/ObjectPool.h"

namespace deck {

engine::Node* FindChild(engine::Node* root, std::string_view path, std::string_view owner) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    if (!node)
        engine::Log::Error(std::string(owner) + ": missing " + std::string(path) + " under " +
                           (root ? root->Path() : std::string("nothing")));
    return node;
}

void SetActive(engine::Node* node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

void ShowOnly(engine::Node* holder, int index) {
    if (!holder) return;
    for (int i = 0; i < holder->ChildCount(); ++i)
        SetActive(holder->Child(i), i == index);
}

void RecycleObject(engine::Node* node) {
    if (!node) return;
    for (const auto& component : node->Components())
        if (auto* pooled = dynamic_cast<PooledObject*>(component.get())) {
            // Only the first PooledObject found is asked; the return keeps the node from being
            // given back a second time below.
            pooled->Recycle();
            return;
        }
    ObjectPool::Instance().Recycle(node);
}

void RecycleChildren(engine::Node* holder) {
    if (!holder) return;
    // Each recycled child leaves the holder; one that stays (not the pool's) is stepped over.
    for (int i = holder->ChildCount() - 1; i >= 0; --i)
        if (i < holder->ChildCount()) RecycleObject(holder->Child(i));
}

void SetText(engine::ui::Text* text, std::string_view value) {
    if (text && text->GetText() != value) text->SetText(std::string(value));
}

void SetColor(engine::ui::Image* image, const engine::Vec4& color) {
    if (image) image->color = color;
}

std::string FormatKey(std::string_view key, std::string_view value) {
    std::string text(key);
    // Only the first "{0}" is replaced, its 3 characters giving way to the value; a key without
    // one comes back unchanged.
    size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void PopButton(engine::Node* button) {
    if (!button) return;
    constexpr float kPopScale = 0.9f, kPopHalf = 0.1f;
    // A tap during a running pop would leave two tweens on one scale, so the old ones are ended
    // and the button starts again from full size.
    engine::Tweens::KillAll(button);
    button->SetLocalScale(1.0f);
    engine::Node* node = button;
    engine::Tweens::Scale(*button, kPopScale, kPopHalf).OnComplete([node] {
        engine::Tweens::Scale(*node, 1.0f, kPopHalf);
    });
}

float DeckDistance(const engine::Vec3& a, const engine::Vec3& b) {
    // From (0, 5, 0) to (3, 9, 4) this gives 5: only the x and z differences, 3 and 4, count.
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace deck
