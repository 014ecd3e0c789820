#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "ui/WindowEnums.h"

// A window's settings, authored with its layout on the layout's root object.
class WindowInfo : public engine::Component {
  public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    // Seconds of the opening and of the closing animation.
    float animTime = 0.3f;
    // A tap outside the window's content closes it.
    bool closeOnEmpty = false;
    // A dimming mask lies directly behind the window while it is open.
    bool mask = false;
    // Local positions: where the open window stands, and where a sliding window comes from.
    engine::Vec3 defaultPos{0.0f};
    engine::Vec3 openPos{0.0f};
    // Windows are closed in bulk by group.
    int group = 0;

    // The template factory: the fields above by name; enumerations by their value names.
    static std::unique_ptr<engine::Component> FromParams(const nlohmann::json& params);
};
