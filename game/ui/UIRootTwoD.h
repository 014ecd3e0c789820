#pragma once
#include "engine/scene/Component.h"
#include "ui/WindowEnums.h"

namespace engine {
class Node;
namespace ui {
class Canvas;
enum class CanvasLayer;
}  // namespace ui
}  // namespace engine

// The interface root: one screen canvas per window layer, drawn Normal, Modal, Tips, System from
// back to front on the 750-unit reference.
class UIRootTwoD : public engine::Component {
  public:
    // The registered root; made on a node "UIRoot" in the current scene when there is none.
    static UIRootTwoD& Instance();
    static bool Exists() { return instance_ != nullptr; }

    engine::ui::Canvas* normalCanvas = nullptr;
    engine::ui::Canvas* modalCanvas = nullptr;
    engine::ui::Canvas* tipCanvas = nullptr;
    engine::ui::Canvas* systemCanvas = nullptr;

    // Moves the window under the canvas of its layer, keeping its local placement.
    void SortWindow(engine::Node& winTransform, WindowType winType);
    // The canvas of a layer; nullptr for a value that names none.
    engine::ui::Canvas* CanvasOf(WindowType winType) const;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    engine::ui::Canvas* MakeCanvas(const char* name, engine::ui::CanvasLayer layer);

    static inline UIRootTwoD* instance_ = nullptr;
};
