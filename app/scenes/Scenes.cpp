#include "Scenes.h"

bool BuildScene(const std::string& name, const SceneOptions& options) {
    if (name == "primitives") {
        BuildPrimitivesScene();
        return true;
    }
    if (name == "meshes") {
        BuildMeshesScene(options.count);
        return true;
    }
    return false;
}

const char* SceneNames() {
    return "primitives, meshes";
}
