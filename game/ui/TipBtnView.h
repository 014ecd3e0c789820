#pragma once
#include <string>

class TipInfo;
class TipPanelProxy;
namespace engine {
class Node;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

// One tip button of the HUD's column: a tap opens the tip's window and frees the button.
class TipBtnView {
  public:
    TipBtnView(engine::Node& node, TipPanelProxy& panel);

    void Show(TipInfo* info);
    void Listen(bool listen);

    engine::Node* go = nullptr;
    TipInfo* tipInfo = nullptr;
    bool isShow = false;
    engine::ui::Button* btnTip = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    int factoryID = 0;
    TipPanelProxy* tipPanel = nullptr;

  private:
    void OnBtnTip();
    // The icon shown now.
    std::string iconStr_;
};
