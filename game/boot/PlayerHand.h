#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

// A player's finger on the deck: brings a world-space button into the middle of the screen by
// dragging the deck, as a player does, then taps it. Every press, move and release goes through
// engine::Input, one step a frame; the game sees nothing else. Content follows a drag by a
// different share of the finger's travel across and along the screen: the hand learns both
// shares from its own drags and stops dragging where the camera meets its limits.
class PlayerHand {
  public:
    enum class Result { Busy, Tapped, Unreachable };

    // Starts on a button, asked afresh each frame (objects come and go with the deck).
    void Reach(std::function<engine::Node*()> button);
    // One frame: feeds the input events of the next one. Tapped on the frame after the release
    // (the button has had its click); Unreachable when the button cannot be seen or stays
    // covered.
    Result Step();
    bool Idle() const { return stage_ == Stage::Idle; }
    // Lets go at once (a held pointer is released).
    void Cancel();

    // Where a button's middle lies on the screen in pixels, origin bottom left; false when it
    // cannot be seen.
    static bool ScreenPointOf(const engine::Node& button, engine::Vec2& screen);
    // The screen rectangle (pixels, origin bottom left: left, bottom, right, top) round a
    // button's four corners as last laid out; false when a corner cannot be seen.
    static bool ScreenRectOf(const engine::Node& button, engine::Vec4& rect);

  private:
    enum class Stage { Idle, Look, Press, Drag, Release, Settle, TapDown, TapUp, Tapped };

    Result Look();
    // Plans a drag that moves the button from `point` towards the middle; false when none helps.
    bool PlanDrag(engine::Vec2 point);
    // Finds a press and a release `drag` apart that both miss the interface; false when none.
    bool PlanPath(engine::Vec2 drag);
    void LearnFromDrag(engine::Vec2 before, engine::Vec2 after);
    bool InSafeArea(engine::Vec2 point) const;
    bool OnButton(const engine::Node& button, engine::Vec2 point) const;
    // The button stands on an interface drawn over the screen (a window's), not in the scene.
    static bool OnOverlay(const engine::Node& button);
    static bool CameraSettled();
    static bool TargetAtLimit();

    std::function<engine::Node*()> button_;
    Stage stage_ = Stage::Idle;
    int frames_ = 0;  // in the current stage
    int drags_ = 0;
    engine::Vec2 from_{0.0f}, to_{0.0f};  // the drag's finger path
    engine::Vec2 pointBefore_{0.0f};      // the button before the drag
    engine::Vec2 tapAt_{0.0f};
    // Screen travel of the content per pixel of finger travel, across and along the screen.
    engine::Vec2 follow_{1.0f, 0.4f};
    // The camera stopped following on that axis at the last drag (a limit).
    bool stuckX_ = false, stuckY_ = false;
};
