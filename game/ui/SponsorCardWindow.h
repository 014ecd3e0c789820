#pragma once
#include <functional>
#include <string>

#include "ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The sponsor break that stands for a rewarded advertisement in a build without an advertising
// network: a full-screen card with a countdown. When the countdown has run out the card closes
// and the reward is granted; closing it first grants nothing. The countdown runs on real time.
class SponsorCardWindow : public BaseWindowWrapper<SponsorCardWindow> {
  public:
    static constexpr float BREAK_SECONDS = 5;

    // Opens the break for the placement: `finished` runs when the countdown ends, `closed` when
    // the player closes the card before. A break still running is closed first.
    void ShowBreak(const std::string& placement, std::function<void()> finished,
                   std::function<void()> closed);
    bool IsRunning() const { return running_; }
    float SecondsLeft() const { return left_; }
    const std::string& Placement() const { return placement_; }

  protected:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;
    void Update() override;

  private:
    void OnBtnClose();
    void ShowTime();
    // Ends the break, once: the callback of how it ended runs after the card began to close.
    void End(bool finished);

    engine::ui::Button* btnClose = nullptr;
    engine::ui::Text* txtTime = nullptr;
    engine::ui::Image* imgRing = nullptr;
    std::string placement_;
    std::function<void()> finished_, closed_;
    float left_ = 0;
    bool running_ = false;
};
