/*
 * Creates scene nodes with a Canvas or a RectTransform already attached, so a test can set up a
 * small interface in a few calls, passing the canvas node as the parent of its rectangles.
 */
#pragma once
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Builds interface nodes in code for the tests.
struct RectDescription {
    // Left as they are, the defaults give a 100 by 100 square centred on its parent.
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 pivot{0.5f};
    engine::Vec2 position{0.0f};
    engine::Vec2 size{100.0f};
};

inline engine::Node* MakeRect(engine::Scene& scene, const char* name, engine::Node* parent,
                              const RectDescription& desc) {
    engine::Node* node = scene.CreateNode(name, parent);
    auto* rect = node->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = desc.anchorMin;
    rect->anchorMax = desc.anchorMax;
    rect->pivot = desc.pivot;
    rect->sizeDelta = desc.size;
    // The position comes last, once the anchors and pivot it is measured from are set.
    rect->SetAnchoredPosition(desc.position);
    return node;
}

inline engine::Node* MakeCanvas(engine::Scene& scene, const char* name,
                                engine::ui::CanvasLayer layer = engine::ui::CanvasLayer::Normal) {
    engine::Node* node = scene.CreateNode(name);
    node->AddComponent<engine::ui::Canvas>()->layer = layer;
    return node;
}

inline engine::ui::RectTransform* RectOf(engine::Node* node) {
    return node->GetComponent<engine::ui::RectTransform>();
}
