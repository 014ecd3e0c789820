#pragma once
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Component.h"

namespace engine::ui {

// Screen canvases are drawn back to front by layer, then by sortingOrder.
enum class CanvasLayer { Normal, Modal, Tips, System };
enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of an interface tree. A screen canvas covers the screen with a space 750 units wide
// and 750 × height / width units high (the node's own transform is not used); a world canvas is
// a rectangle of its RectTransform's sizeDelta placed by its node in the world, and can turn to
// face the main camera. A canvas inside another canvas is drawn as part of it, in place.
class Canvas : public Component {
  public:
    static constexpr ComponentKind kKind{"Canvas"};
    using Family = Canvas;
    Canvas() : Component(kKind) {}
    static constexpr float kReferenceWidth = 750.0f;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    CanvasLayer layer = CanvasLayer::Normal;
    int sortingOrder = 0;
    bool faceCamera = false;

    // Size of a screen canvas in units, and screen pixels per unit.
    static Vec2 ScreenSize();
    static float ScreenScale();

    // True when no ancestor has a canvas.
    bool IsRoot() const;
    // Size of the root rectangle: the screen's for screen canvases, else the RectTransform's.
    Vec2 RootSize() const;

    // Enabled canvases, oldest first.
    static const std::vector<Canvas*>& All() { return all_; }
    long long Order() const { return order_; }
    DrawList2D& List() { return list_; }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    DrawList2D list_;
    long long order_ = 0;
    static inline std::vector<Canvas*> all_;
    static inline long long nextOrder_ = 0;
};

}  // namespace engine::ui

ENUM_NAMES(engine::ui::RenderMode, {engine::ui::RenderMode::ScreenSpaceOverlay, "Overlay"},
           {engine::ui::RenderMode::WorldSpace, "World"});
ENUM_NAMES(engine::ui::CanvasLayer, {engine::ui::CanvasLayer::Normal, "Normal"},
           {engine::ui::CanvasLayer::Modal, "Modal"}, {engine::ui::CanvasLayer::Tips, "Tips"},
           {engine::ui::CanvasLayer::System, "System"});
