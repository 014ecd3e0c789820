#pragma once
#include <memory>
#include <vector>

#include "shell/Args.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/CEOView.h"

namespace engine::ui {
class Button;
class ScrollRect;
class Text;
}  // namespace engine::ui

// The CEO cards: one row per CEO of the table, the hire section while a card is left to hire,
// and each hired card's upgrade. Rows are cloned from the layout's template row as needed; the
// list scrolls to the card a hire has just taken.
class CEOWindow : public BaseWindowWrapper<CEOWindow> {
  public:
    CEOWindow();
    ~CEOWindow() override;

    void RefreshList();
    const std::vector<std::unique_ptr<CEOView>>& ViewList() const { return viewList; }

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void Buttons(bool listen);
    void OnHire();
    void OnBtnClose();
    void Changed(const Args& args);
    CEOView* ViewAt(size_t index);

    engine::ui::Button* btnClose = nullptr;
    engine::Node* hire = nullptr;
    engine::ui::Text* txtHireCost = nullptr;
    engine::ui::Button* btnHire = nullptr;
    engine::ui::ScrollRect* list = nullptr;
    engine::Node* viewPrefab = nullptr;
    engine::Node* bgTrans = nullptr;
    std::vector<std::unique_ptr<CEOView>> viewList;
};
