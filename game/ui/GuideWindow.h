#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "shell/Args.h"
#include "ui/BaseWindowWrapper.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui

// The guide's window: a pointing hand on the thing to tap, a text bubble that says why, and a
// dimmed screen with a clear cut-out around the target. Nothing in it takes a tap but the
// blocker of the steps that wait for an animation, so the target stays tappable. The hand and
// the cut-out ease to each new target and then follow it (a window still opening, a camera
// moving). A step whose window is not open, or whose target is not there, is logged and left
// after kGiveUpSeconds: the guide never waits for something that cannot come.
class GuideWindow : public BaseWindowWrapper<GuideWindow> {
  public:
    // The interface canvas's reference width.
    static constexpr float kCanvasWidth = 750.0f;
    // Seconds the hand, the cut-out and the bubble take to reach a new place.
    static constexpr float kMoveSeconds = 0.35f;
    static constexpr float kDimSeconds = 0.25f;
    // Seconds a step waits for its window or its target before the guide moves on.
    static constexpr float kGiveUpSeconds = 0.5f;
    // The cut-out around a deck object, and the margin around an interface control, in units.
    static constexpr float kDeckHole = 220.0f;
    static constexpr float kControlMargin = 28.0f;
    // The battle guide points 40 units below its markers.
    static constexpr float kMapHandDrop = 40.0f;

    // The battle guide's targets by step (the map's level marker, the level window's battle
    // button); none while no campaign view gives them.
    static inline std::function<engine::Node*(int step)> battleTargets;

    // The language keys of the bubble, one for each normal step that speaks.
    static std::vector<std::string> BubbleKeys();

    // [0] GuideType: a step has begun; heard while open.
    void SetGuide(const Args& args);

    // What the hand points at; nullptr while it is hidden.
    engine::Node* Target() const;
    bool HandShown() const;
    // The hand's fingertip in canvas units (origin bottom left), where it is now.
    engine::Vec2 HandPoint() const { return handPos_; }
    // The language key of the bubble; empty while the bubble is hidden.
    const std::string& BubbleKey() const { return bubbleKey_; }
    // Taps are held back.
    bool Blocking() const;

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

  private:
    enum class Mode { None, Normal, Map };
    // What a step points at.
    enum class Aim { None, Deck, NewPlaneOK, FirstWorkerRow, SheetClose, Map };

    void ShowNormalStep(int step);
    void ShowMapStep(int step);
    // Starts the move of the hand, the cut-out and the bubble to the step's places.
    void Point(Aim aim, const std::string& bubbleKey, bool block, float handDrop);
    engine::Node* FindTarget() const;
    // The target's point and the cut-out's size in canvas units; false when it is off screen.
    bool Measure(const engine::Node& target, engine::Vec2& point, engine::Vec2& hole) const;
    void WatchStep(float dt);
    void Place(float dt);
    void LayOutDim(engine::Vec2 centre, engine::Vec2 size);
    // Pops the hand in or out and fades the dimming with it, when that changes.
    void ShowHand(bool shown);
    void FadeDim(bool shown);
    engine::Vec2 CanvasSize() const;

    engine::Node* hand = nullptr;
    engine::Node* handImg = nullptr;
    engine::Node* bubble = nullptr;
    engine::ui::Text* txtBubble = nullptr;
    engine::Node* block = nullptr;
    engine::ui::CanvasGroup* dimGroup = nullptr;
    engine::ui::RectTransform* dimParts[4] = {};
    engine::Node* ring = nullptr;

    Mode mode_ = Mode::None;
    int step_ = 0;
    // The step's target, asked for again every frame: a pooled row or a rebuilt deck changes it.
    Aim aim_ = Aim::None;
    engine::Node* target_ = nullptr;
    std::string bubbleKey_;
    float handDrop_ = 0;
    // The move to the new place: where it started and how far along it is.
    engine::Vec2 handFrom_{0.0f}, handPos_{0.0f};
    engine::Vec2 holeFrom_{0.0f}, holePos_{0.0f}, holeSizeFrom_{0.0f}, holeSize_{0.0f};
    engine::Vec2 bubbleFrom_{0.0f}, bubblePos_{0.0f};
    float moveTime_ = 0;
    float missingTime_ = 0;
    float clock_ = 0;
    bool gaveUp_ = false;
    bool handWanted_ = false;
    engine::Tween dimFade_;
};
