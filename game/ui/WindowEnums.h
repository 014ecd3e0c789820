#pragma once
#include "engine/core/EnumNames.h"

// The layer a window is drawn in, back to front.
enum class WindowType { Normal = 0, Modal = 1, Tips = 2, System = 3 };

// How a window comes in and goes away.
enum class OpenAnimType {
    None = 0,
    Position = 1,
    Scale = 2,
    Alpha = 3,
    ScaleAndAlpha = 4,
    Custom = 5
};

ENUM_NAMES(WindowType, {WindowType::Normal, "Normal"}, {WindowType::Modal, "Modal"},
           {WindowType::Tips, "Tips"}, {WindowType::System, "System"});
ENUM_NAMES(OpenAnimType, {OpenAnimType::None, "None"}, {OpenAnimType::Position, "Position"},
           {OpenAnimType::Scale, "Scale"}, {OpenAnimType::Alpha, "Alpha"},
           {OpenAnimType::ScaleAndAlpha, "ScaleAndAlpha"}, {OpenAnimType::Custom, "Custom"});
