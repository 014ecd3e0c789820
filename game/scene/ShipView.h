#pragma once
#include "scene/LineView.h"

namespace engine {
class Animator;
}
class ShipInfo;

// The view of an escort ship (or deck turret): bought with gold or an advertisement, it fills a
// money pot on a timer that the player collects with its button. A ship slides in when bought;
// a turret rises.
class ShipView : public LineView {
  public:
    static constexpr float SLIDE_SECONDS = 3.0f;

    ShipView() : LineView("Unlock") {}

    void SetData(engine::Node* itemGO, LineInfo* info) override;
    void Clear() override;
    void Refresh() override;

    void OnADClick();
    void SuccessAD();
    void OnCollect();
    void RefreshGain(float leftTime, float fillPercent);
    // A stopped deck is not on screen: its timers and pots are drawn again when it resumes.
    void StopWorld(bool isStop);
    void Unlock();
    void ChangeAnim(int index);

    // The slide of ship `index` along its local Z: from where it starts, and where it stops.
    // False for the ships that do not slide.
    static bool SlideOf(int index, float& from, float& to);
    // "mm:ss" of whole seconds.
    static std::string TimeText(float seconds);

  private:
    ShipInfo* Ship() const;
    void RefreshGainNow();
    void PaintCollect();
    // Where an unslid ship stands: at the end of its slide.
    void PlaceAtEnd();

    engine::ui::Text* txtDesc = nullptr;
    engine::ui::Button* btnAD = nullptr;
    engine::Node* modelRoot = nullptr;
    engine::Animator* turretAnim = nullptr;
    engine::ui::Text* txtPot = nullptr;
    engine::ui::Image* imgFill = nullptr;
    engine::ui::Text* txtTime = nullptr;
    engine::ui::Button* btnCollect = nullptr;
    engine::ui::Image* imgCollect = nullptr;
    engine::ui::Image* shaCollect = nullptr;
    // What is shown, so that texts change only when their value does.
    int shownSeconds_ = -1;
    double shownPot_ = -1;
    bool stopped_ = false;
    int shownHasPot_ = -1;
};
