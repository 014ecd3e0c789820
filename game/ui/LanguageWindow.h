#pragma once
#include <memory>
#include <vector>

#include "ui/BaseWindowWrapper.h"
#include "ui/LangBtnView.h"

namespace engine::ui {
class Button;
}

// The languages of the game, one button each, in the order the language manager offers them.
class LanguageWindow : public BaseWindowWrapper<LanguageWindow> {
  public:
    const std::vector<std::unique_ptr<LangBtnView>>& BtnViewList() const { return btnViewList; }

  protected:
    void InitCtrl() override;
    void DestroyUI() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void OnBtnClose();

    engine::ui::Button* btnClose = nullptr;
    engine::Node* viewPrefab = nullptr;
    std::vector<std::unique_ptr<LangBtnView>> btnViewList;
};
