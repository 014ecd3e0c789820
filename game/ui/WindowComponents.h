#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/resources/ComponentRegistry.h"

// Lets layouts carry a window class: registered under its window name, the simple class name.
template <typename T>
void RegisterWindowClass() {
    engine::ComponentRegistry::Register(
        engine::TypeName<T>(), [](const nlohmann::json&) -> std::unique_ptr<engine::Component> {
            return std::make_unique<T>();
        });
}

// WindowInfo, LangProxy and the game's window classes.
void RegisterWindowComponents();
