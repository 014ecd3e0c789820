#pragma once
#include <utility>

#include "shell/SendType.h"
#include "ui/CEOPanelProxy.h"
#include "ui/TipPanelProxy.h"

class Args;
namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The left panel of the deck window: the running times of the two advertisement boosts, the
// button to the world map, the aircraft-change button, the tips and the CEO. The deck window
// forwards its opening hooks.
class CounterPanel {
  public:
    void Bind(engine::Node* panel);
    // Both timers and the aircraft-change button hidden.
    void OnPreOpen();
    void InitMsg();
    void ClearMsg();
    // The whole panel.
    void SetEnable(bool enable);

    engine::Node* itemGO = nullptr;
    engine::Node* speedGO = nullptr;
    engine::Node* doubleGO = nullptr;
    engine::ui::Text* txtSpeed = nullptr;
    engine::ui::Text* txtDouble = nullptr;
    engine::ui::Button* btnMap = nullptr;
    CEOPanelProxy ceoPanelProxy;
    TipPanelProxy tipPanelProxy;
    engine::Node* changePlane = nullptr;
    engine::ui::Button* btnChange = nullptr;

  private:
    using Handler = void (CounterPanel::*)(const Args&);
    static const std::pair<SendType, Handler> kHandlers[];

    void Buttons(bool listen);
    void UseAD(const Args& args);
    void RefreshADCounter(const Args& args);
    void RefreshWorld(const Args& args);
    void EnableChangeBtn(const Args& args);
    void OnMap();
    void OnChange();
};
