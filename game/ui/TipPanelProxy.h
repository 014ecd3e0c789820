#pragma once

namespace engine {
class Node;
}

// The column of tip and gift buttons ("Tip") in the HUD's left panel. The game has no tips to
// show: the column stays empty, and starting or stopping the panel changes nothing.
class TipPanelProxy {
  public:
    void Bind(engine::Node* panel) { itemGO = panel; }
    void SetData() {}
    void ClearData() {}

    engine::Node* itemGO = nullptr;
};
