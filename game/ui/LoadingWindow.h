#pragma once
#include "ui/BaseWindowWrapper.h"

class Args;
namespace engine::ui {
class Image;
}

// The start-up card: the game's name over the sea and a bar that follows LoadingProgress. It
// stands for the frame the game takes to start and closes with the switch to play.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void LoadingProgress(const Args& args);

    engine::ui::Image* imgFill = nullptr;
};
