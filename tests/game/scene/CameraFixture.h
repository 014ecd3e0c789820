#pragma once
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/ui/WindowFixture.h"
#include "scene/CameraMgr.h"

// The camera rig as the deck scene carries it: a root; the deck camera (child 0, orthographic,
// tagged "MainCamera") looking down at the deck at (60, -60, 0) with the overlay camera under
// it; the map camera (child 1, perspective) with the map overlay camera under it.
struct CameraRig {
    engine::Node* root = nullptr;
    engine::Camera* deck = nullptr;
    engine::Camera* overlay = nullptr;
    engine::Camera* map = nullptr;
    engine::Camera* mapOverlay = nullptr;

    static CameraRig Build(engine::Scene& scene);
    // The deck camera's default ground point and its height above the deck.
    static constexpr engine::Vec3 kGroundPoint{-5.0f, 0.0f, 22.0f};
    static constexpr float kHeight = 37.5f;
};

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f);

// The game started over the game's tables and the test window layouts (the deck window and the
// top bar are open, as in play) with the rig in the scene and the guide already done. Input goes
// through engine::Input and the frames.
class CameraFixture : public WindowFixture {
  protected:
    CameraFixture();

    CameraMgr& Cameras() { return CameraMgr::Instance(); }
    engine::Vec3 DeckPosition() const { return rig_.deck->GetNode().Position(); }

    // Mouse steps, each followed by one frame.
    void Press(engine::Vec2 pixels);
    void MoveTo(engine::Vec2 pixels);
    void Release(engine::Vec2 pixels);
    // Press, move in one frame, release.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    // Frames of 1/60 s until the camera has eased to its target and the zoom has ended.
    void Settle() { RunSeconds(2.0f); }

    // The middle of the screen in pixels (the test windows' panels lie there).
    static engine::Vec2 Middle();
    // A bare object in the scene, where a view would have one.
    engine::Node* MakeNode(const char* name, engine::Vec3 position,
                           engine::Vec3 angles = engine::Vec3(0.0f));

    CameraRig rig_;
};
