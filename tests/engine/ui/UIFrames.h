#pragma once
#include <functional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"

// Steps the parts of a frame the interface takes part in, as the engine orders them: time,
// input, the interface's pointer handling, then the scene.
inline void UIFrame(engine::Scene& scene, const std::function<void()>& feed = nullptr,
                    float seconds = 1.0f / 60.0f) {
    if (feed) feed();
    engine::Time::Advance(seconds);
    engine::Input::BeginFrame();
    engine::ui::UISystem::Instance().ProcessPointer();
    scene.Update();
}

inline void UITap(engine::Scene& scene, engine::Vec2 down, engine::Vec2 up) {
    UIFrame(scene, [down] { engine::Input::FeedMouseDown(down); });
    UIFrame(scene, [up] { engine::Input::FeedMouseUp(up); });
}
