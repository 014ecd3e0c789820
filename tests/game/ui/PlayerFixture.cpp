/*
 * Turns a node or a scene point into a pixel on the screen and feeds a press and a release there
 * through the engine's input. Both kinds of tap end in TapPixel, which runs frames so the game can
 * answer before the test looks at it. Sounds and haptics are counted from the calls the audio
 * recorder has kept, so the counts grow until ClearSounds empties it.
 */
#include "PlayerFixture.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "ui/BaseWindow.h"

PlayerFixture::PlayerFixture(bool guideDone) : GameFixture(guideDone) {
    // Settling comes before clearing, so sounds made while the game starts are not counted in the
    // test.
    Settle(0.1f);
    ClearSounds();
}

void PlayerFixture::Settle(float seconds) {
    // Rounded, so 0.4 seconds gives 24 frames whatever the float error; zero seconds still runs
    // one frame.
    RunFrames(std::max(1, static_cast<int>(std::lround(seconds * 60))));
}

void PlayerFixture::TapOn(engine::Node* node) {
    // A failed ASSERT leaves only this function: the calling test goes on without the tap.
    ASSERT_NE(node, nullptr);
    auto* rect = node->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr) << node->Path();
    // A world canvas's rectangle lies in the scene: its centre is seen through the camera.
    engine::Vec2 pixel;
    ASSERT_TRUE(engine::ui::UISystem::Instance().CenterOnScreen(*rect, pixel))
        << node->Path() << " is not in front of the camera";
    TapPixel(pixel);
}

void PlayerFixture::TapWorld(const engine::Vec3& point) {
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    engine::Vec3 pixel = camera->WorldToScreenPoint(point);
    ASSERT_GT(pixel.z, 0) << "the point is behind the camera";
    TapPixel(engine::Vec2(pixel));
}

void PlayerFixture::TapPixel(engine::Vec2 pixel) {
    engine::Input::FeedMouseDown(pixel);
    // Press and release each get a frame of their own.
    RunFrames(1);
    engine::Input::FeedMouseUp(pixel);
    RunFrames(1);
    Settle();
}

engine::Node* PlayerFixture::NodeOf(const BaseWindow& window, std::string_view path) {
    engine::Node* node = window.GetNode().Find(path);
    EXPECT_NE(node, nullptr) << window.WindowName() << " has no " << path;
    return node;
}

std::vector<engine::ui::Text*> PlayerFixture::VisibleTexts(const BaseWindow& window) {
    std::vector<engine::ui::Text*> shown;
    for (auto* text : window.GetNode().GetComponentsInChildren<engine::ui::Text>())
        if (text->GetNode().ActiveInHierarchy() && !text->GetText().empty()) shown.push_back(text);
    return shown;
}

int PlayerFixture::Plays(const std::string& name) const {
    int plays = 0;
    for (const auto& call : engine::Audio::Recorder()->CallsOf(engine::AudioCall::Kind::OneShot))
        if (call.clip == "Sound/" + name) ++plays;
    return plays;
}

int PlayerFixture::Haptics() const {
    return static_cast<int>(
        engine::Audio::Recorder()->CallsOf(engine::AudioCall::Kind::LightTap).size());
}
