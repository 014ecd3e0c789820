/*
 * Keeps one process-wide map from type names to factories, which Register fills and Has and Create
 * search.
 */
#include "engine/resources/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// Built on first use, so Register can run even from another file's static initialisers.
// std::less<> allows lookup by string_view without building a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

// Registering a type again replaces its earlier factory.
void ComponentRegistry::Register(std::string type, Factory factory) {
    Factories()[std::move(type)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view type) {
    return Factories().find(type) != Factories().end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view type,
                                                     const nlohmann::json& params) {
    auto it = Factories().find(type);
    if (it == Factories().end()) {
        Log::Warning("Template component type unknown: " + std::string(type));
        return nullptr;
    }
    return it->second(params);
}

}  // namespace engine
