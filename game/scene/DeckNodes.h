#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// Small scene chores of the deck's views and agents.
namespace deck {

// The descendant at `path` below `root`; a missing one is logged with `owner` and gives nullptr.
engine::Node* FindChild(engine::Node* root, std::string_view path, std::string_view owner);
// The component T on the descendant at `path` (logged like FindChild when either is missing).
template <typename T>
T* FindComponent(engine::Node* root, std::string_view path, std::string_view owner);

// Null-safe SetActive.
void SetActive(engine::Node* node, bool active);
// Only child `index` of `holder` stays shown; an index outside the children hides them all.
void ShowOnly(engine::Node* holder, int index);

// Gives a pooled object back through its own Recycle when it has one.
void RecycleObject(engine::Node* node);
// Gives every child of `holder` back, last first.
void RecycleChildren(engine::Node* holder);

// Sets the text only when it differs, so that an unchanged text is not copied or laid out again.
void SetText(engine::ui::Text* text, std::string_view value);
void SetColor(engine::ui::Image* image, const engine::Vec4& color);
// A language key with one "{0}" filled in.
std::string FormatKey(std::string_view key, std::string_view value);

// A button's answer to a tap: 1 -> 0.9 -> 1 in 0.2 s, restarted by every tap.
void PopButton(engine::Node* button);

// Planar distance on the deck (heights ignored).
float DeckDistance(const engine::Vec3& a, const engine::Vec3& b);

}  // namespace deck

template <typename T>
T* deck::FindComponent(engine::Node* root, std::string_view path, std::string_view owner) {
    engine::Node* node = FindChild(root, path, owner);
    T* component = node ? node->GetComponent<T>() : nullptr;
    if (node && !component)
        engine::Log::Error(std::string(owner) + ": no component on " + node->Path());
    return component;
}
