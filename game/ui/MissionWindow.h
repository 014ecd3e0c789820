#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "shell/Args.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/MissionView.h"

namespace engine::ui {
class Button;
}

// The three missions, one row per slot. A collected row slides out to the right, and the row
// of the mission that takes its place slides in from the left.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
  public:
    static constexpr float SLIDE_X = 750;
    static constexpr float SLIDE_SECONDS = 0.5f;

    MissionWindow();
    ~MissionWindow() override;

    // A slide runs.
    bool IsAnimating() const { return animating_; }
    const std::vector<std::unique_ptr<MissionView>>& Views() const { return views; }

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void Buttons(bool listen);
    void RefreshRows();
    MissionView* ViewAt(size_t index);
    void Collect(MissionView& view);
    void MissionComplete(const Args& args);
    void MissionValueChange(const Args& args);
    void Slide(MissionView& view, float from, float to, bool out);
    void OnBtnClose();

    engine::Node* bgTrans = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::Node* viewPrefab = nullptr;
    std::vector<std::unique_ptr<MissionView>> views;
    bool animating_ = false;
    engine::Tween slide_;
};
