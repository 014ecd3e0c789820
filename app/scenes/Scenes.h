#pragma once
#include <string>

// Engine scenes outside the game: a look at the renderer, and the load for its benchmark.
struct SceneOptions {
    int count = 2000;  // meshes in the benchmark scene
};

bool SceneExists(const std::string& name);
// Builds the scene called `name` into the current engine; false for an unknown name.
bool BuildScene(const std::string& name, const SceneOptions& options);
const char* SceneNames();

void BuildPrimitivesScene();
void BuildMeshesScene(int count);
