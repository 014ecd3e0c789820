#pragma once

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// The CEO sub-panel ("CEO") of the HUD's left panel: its button opens the CEO window. Shown
// while the panel runs.
class CEOPanelProxy {
  public:
    void Bind(engine::Node* panel);
    // Listens to the button and shows the sub-panel.
    void SetData();
    // The reverse.
    void ClearData();

    engine::Node* ItemGO = nullptr;
    engine::ui::Button* btnCEO = nullptr;

  private:
    void OnCEO();
    bool listening_ = false;
};
