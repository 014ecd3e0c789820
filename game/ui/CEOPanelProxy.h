#pragma once

namespace engine {
class Node;
}

// The CEO sub-panel ("CEO") of the HUD's left panel. The game has no CEO cards to hire: the
// sub-panel stays hidden, and starting or stopping the panel changes nothing.
class CEOPanelProxy {
  public:
    void Bind(engine::Node* panel) { ItemGO = panel; }
    void SetData() {}
    void ClearData() {}

    engine::Node* ItemGO = nullptr;
};
