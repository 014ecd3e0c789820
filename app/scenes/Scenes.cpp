/*
 * Maps scene names to the functions that build them, through one table. SceneExists and BuildScene
 * both search it for an exact match, and an unknown name builds nothing.
 */
#include "Scenes.h"

#include <array>
#include <utility>

namespace {

struct SceneEntry {
    const char* name;
    void (*build)(const SceneOptions& options);
};

const std::array<SceneEntry, 5> kScenes{{
    {"primitives", [](const SceneOptions&) { BuildPrimitivesScene(); }},
    {"engine-test", [](const SceneOptions&) { BuildEngineTestScene(); }},
    {"meshes", [](const SceneOptions& options) { BuildMeshesScene(options.count); }},
    {"engine-test-large",
     [](const SceneOptions& options) {
         BuildLargeEngineTestScene(options.count, options.elements);
     }},
    {"prefab", BuildPrefabScene},
}};

}  // namespace

bool SceneExists(const std::string& name) {
    for (const auto& scene : kScenes)
        if (name == scene.name) return true;
    return false;
}

bool BuildScene(const std::string& name, const SceneOptions& options) {
    for (const auto& scene : kScenes)
        if (name == scene.name) {
            scene.build(options);
            return true;
        }
    return false;
}

// This list is written by hand: a scene added to kScenes must be named here too, or the usage and
// error texts will omit it.
const char* SceneNames() {
    return "primitives, engine-test, meshes, engine-test-large, prefab";
}
