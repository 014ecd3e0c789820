#pragma once
#include <string>

#include "engine/app/AppSettings.h"
#include "engine/core/Math.h"

// Engine scenes outside the game: a look at the renderer, and the load for its benchmark.
struct SceneOptions {
    int count = 2000;    // meshes in the benchmark scenes
    int elements = 500;  // extra interface elements in the large test scene
    // The template viewer: which template, with its stations filled in, and the view.
    std::string prefab = "Prefab/World/World_1";
    bool items = false;
    bool hasLook = false;
    engine::Vec3 look{0.0f};             // the ground point in the middle of the view
    float zoom = 0;                      // orthographic half height; 0 picks one for the template
    engine::Vec2 angles{60.0f, -60.0f};  // pitch and yaw of the camera in degrees
    // The battle and the chart filled in (--items): which carrier model and which level.
    int world = 1;
    int level = 25;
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
// The engine scenes keep saves of their own, apart from the game's.
inline const engine::AppSettings kScenesSettings{"Flightdeck", "flightdeck-scenes",
                                                 "flightdeck-scenes 1"};
// The save key of the number the browser test keeps across a reload.
inline constexpr const char* kRememberedKey = "EngineTestRemembered";
// Taps on the engine test scene's button so far.
int EngineTestClicks();
void BuildMeshesScene(int count);
void BuildPrefabScene(const SceneOptions& options);
