#pragma once
#include "economy/GuideSteps.h"
#include "shell/Args.h"
#include "ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
}
class WindowModelStage;

// Shows the plane model of a landing strip that has just been bought.
class NewPlaneWindow : public BaseWindowWrapper<NewPlaneWindow> {
  public:
    // The plane's width on the window, in units.
    static constexpr float PLANE_WIDTH = 330.0f;
    // The tutorial step that waits for this window's OK.
    static constexpr int GUIDE_OK_STEP = GuideStep::NewPlaneOK;

    // [0] int: the strip's line index - 1, which is its plane model; heard while open.
    void SetNew(const Args& objs);
    // The OK button, for the tutorial's finger.
    engine::Node* GetBtnPoint() const;
    int LineIndex() const { return lineIndex; }
    WindowModelStage* Stage() const { return stage_; }

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    // During the guide a tap beside the window is its OK, so that the guide's step is left.
    void OnEmptyClick() override;

  private:
    void OnOKClick();

    engine::Node* modelRoot = nullptr;
    engine::ui::Button* btnOK = nullptr;
    int lineIndex = 0;
    engine::Node* groupTrans = nullptr;
    WindowModelStage* stage_ = nullptr;
};
