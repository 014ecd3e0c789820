/*
 * Builds the two-camera rig, starts the game around it and turns simulated mouse input into frames
 * for the camera tests. The constructor puts tables and rig in place before the game starts; after
 * that, each mouse step feeds one event and runs one frame.
 */
#include "CameraFixture.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "boot/GameStart.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "rewards/GuideMgr.h"

using engine::Camera;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

CameraRig CameraRig::Build(engine::Scene& scene) {
    CameraRig rig;
    rig.root = scene.CreateNode("CameraRoot");
    Node* deck = scene.CreateNode("DeckCamera", rig.root);
    deck->SetTag("MainCamera");
    deck->SetEulerAngles(Vec3(60, -60, 0));
    // Needs the angles set above, since it reads Forward(). Dividing by Forward().y makes the
    // offset's height exactly kHeight: pitched 60 degrees, the camera sits 37.5 / sin 60, about
    // 43.3 units, back along its view line through kGroundPoint.
    deck->SetPosition(kGroundPoint + deck->Forward() * (kHeight / deck->Forward().y));
    rig.deck = deck->AddComponent<Camera>();
    rig.deck->orthographic = true;
    rig.overlay = scene.CreateNode("DeckOverlayCamera", deck)->AddComponent<Camera>();
    rig.overlay->orthographic = true;
    rig.overlay->depth = 1;

    Node* map = scene.CreateNode("MapCamera", rig.root);
    map->SetPosition(Vec3(0, 100, 0));
    rig.map = map->AddComponent<Camera>();
    rig.mapOverlay = scene.CreateNode("MapOverlayCamera", map)->AddComponent<Camera>();
    rig.mapOverlay->depth = 1;
    return rig;
}

CameraFixture::CameraFixture() {
    // Without the recursive option this copies only the files directly inside refdata; a failed
    // copy throws.
    std::filesystem::copy(FLIGHTDECK_ASSETS_DIR "/refdata", assets_.File("refdata"));
    rig_ = CameraRig::Build(GetScene());
    GuideMgr::Instance().SetIsGuide(false);
    StartGame();
    RunFrames(1);
}

Vec2 CameraFixture::Middle() {
    return Vec2(engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f);
}

Node* CameraFixture::MakeNode(const char* name, Vec3 position, Vec3 angles) {
    Node* node = GetScene().CreateNode(name);
    node->SetPosition(position);
    node->SetEulerAngles(angles);
    return node;
}

// Checks each axis separately, so a failure names the axis and the others are still checked.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void CameraFixture::Press(Vec2 pixels) {
    engine::Input::FeedMouseDown(pixels);
    RunFrames(1);
}

void CameraFixture::MoveTo(Vec2 pixels) {
    engine::Input::FeedMouseMove(pixels);
    RunFrames(1);
}

void CameraFixture::Release(Vec2 pixels) {
    engine::Input::FeedMouseUp(pixels);
    RunFrames(1);
}

// The whole distance arrives in one frame, and releasing at `to` adds no further movement.
void CameraFixture::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    Release(to);
}
