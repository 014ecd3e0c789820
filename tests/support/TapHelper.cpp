/*
 * Turns a node into a screen point and plays a pointer tap there, running engine frames as it
 * goes. TapNode takes the point from ScreenPointOf and gives up before feeding any input if there
 * is none or it is off the screen. Otherwise TapAt feeds the events.
 */
#include "support/TapHelper.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

bool ScreenPointOf(const engine::Node& node, engine::Vec2& screen) {
    if (const auto* rect = node.GetComponent<engine::ui::RectTransform>()) {
        // Laid out afresh: the node may have appeared or moved since this frame's layout.
        engine::ui::UISystem::Instance().Update(false);
        return engine::ui::UISystem::Instance().CenterOnScreen(*rect, screen);
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vec3 world = node.Position();
    if (const auto* collider = node.GetComponent<engine::Collider>())
        world = node.TransformPoint(collider->center);
    engine::Vec3 pixels = camera->WorldToScreenPoint(world);
    screen = engine::Vec2(pixels);
    // z tells whether the point is in front of the camera; screen is already written even when the
    // result is false.
    return pixels.z > 0;
}

void TapAt(engine::Engine& engine, engine::Vec2 screen, float frameSeconds) {
    engine::Input::FeedMouseMove(screen);
    engine::Input::FeedMouseDown(screen);
    // The press gets a frame of its own before the release, so a tap at the default step advances
    // the engine by 1/30 s.
    engine.Frame(frameSeconds);
    engine::Input::FeedMouseUp(screen);
    engine.Frame(frameSeconds);
}

bool TapNode(engine::Engine& engine, const engine::Node& node, float frameSeconds) {
    engine::Vec2 screen(0.0f);
    if (!ScreenPointOf(node, screen)) return false;
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::Width()) ||
        screen.y > static_cast<float>(engine::Screen::Height()))
        return false;
    TapAt(engine, screen, frameSeconds);
    return true;
}
