#pragma once
#include "ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
}

// The offer to start over once the last strip of the last worlds is at the top: its one button
// darkens the screen, and at full dark the whole game is reset.
class ResetGameWindow : public BaseWindowWrapper<ResetGameWindow> {
  public:
    void OnOKClick();

  protected:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void Buttons(bool listen);

    engine::ui::Button* btnOK = nullptr;
};
