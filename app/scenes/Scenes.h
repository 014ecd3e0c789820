#pragma once
#include <string>

#include "engine/core/Math.h"

// Engine scenes outside the game: a look at the renderer, and the load for its benchmark.
struct SceneOptions {
    int count = 2000;    // meshes in the benchmark scenes
    int elements = 500;  // extra interface elements in the large test scene
};

bool SceneExists(const std::string& name);
// Builds the scene called `name` into the current engine; false for an unknown name.
bool BuildScene(const std::string& name, const SceneOptions& options);
const char* SceneNames();

namespace engine {
class Camera;
}

// Pieces shared by the scenes.
void BuildSeaAndPrimitives();
engine::Camera* AddDeckCamera(const engine::Vec3& position, const engine::Vec3& target, float size);
void AddMeshField(int count, const engine::Vec3& center, float spacing);

void BuildPrimitivesScene();
void BuildEngineTestScene();
// The test scene scaled up: `meshes` meshes in all and `elements` more interface elements.
void BuildLargeEngineTestScene(int meshes, int elements);
// What the engine test scene shows where, for checks of its screenshots: JSON.
std::string EngineTestProbes();
// The first line of the scene programs' save files (saves of their own, apart from the game's).
inline constexpr const char* kScenesSaveFormat = "flightdeck-scenes 1";
// The save key of the number the browser test keeps across a reload.
inline constexpr const char* kRememberedKey = "EngineTestRemembered";
// Taps on the engine test scene's button so far.
int EngineTestClicks();
void BuildMeshesScene(int count);
