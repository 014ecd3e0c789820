#pragma once
#include "ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
}

// The rating prompt: yes hands over to the publisher's rating service, no only closes.
class RateWindow : public BaseWindowWrapper<RateWindow> {
  public:
    void OnYesClick();
    void OnNoClick();

  protected:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void Buttons(bool listen);

    engine::ui::Button* btnYes = nullptr;
    engine::ui::Button* btnNo = nullptr;
};
