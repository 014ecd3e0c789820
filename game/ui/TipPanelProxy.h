#pragma once
#include <memory>
#include <vector>

class Args;
class TipBtnView;
class TipInfo;
namespace engine {
class Node;
namespace ui {
class GridLayoutGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

// The column of tip and gift buttons ("Tip") in the HUD's left panel: every ShowTip puts the tip
// on a free button, made from "ui/Prefab/TipButton" when all are in use, and the column grows to
// the buttons it shows.
class TipPanelProxy {
  public:
    static constexpr const char* BUTTON_PREFAB = "TipButton";

    TipPanelProxy();
    ~TipPanelProxy();

    void Bind(engine::Node* panel);
    // Starts and stops hearing ShowTip and the buttons' taps.
    void SetData();
    void ClearData();
    // The column's height follows the shown buttons.
    void Resize();
    int ShownCount() const;

    engine::Node* itemGO = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::GridLayoutGroup* grid = nullptr;
    engine::Node* tipTemplate = nullptr;
    std::vector<std::unique_ptr<TipBtnView>> viewList;
    int activeCount = -1;

  private:
    void ShowTip(const Args& args);
    TipBtnView* FreeView();
    bool listening_ = false;
};
