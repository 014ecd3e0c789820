#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class MeshKind { Box, RoundedBox, Cylinder, Cone, Sphere, Wedge, Plane, Outline };

// What a mesh renderer asks for: a kind and its dimensions.
struct MeshShape {
    MeshKind kind = MeshKind::Box;
    Vec3 size{1.0f};
    int segments = 0;          // 0: the kind's own default
    float radius = 0.2f;       // corner radius of a rounded box
    float topRadius = -1;      // fraction of the bottom radius; below 0: the kind's own default
    std::vector<Vec2> points;  // outline in the XZ plane
};

// Meshes built once and shared by id. Ids stay valid until Reset.
class MeshLibrary {
  public:
    // The shared mesh for `shape`, and the scale that brings it to the shape's size.
    static int ForShape(const MeshShape& shape, Vec3& scale);
    // The mesh stored under `key`, built by `build` the first time.
    static int ForKey(const std::string& key, const std::function<MeshData()>& build);
    static const MeshData& Get(int id);
    static const MeshBounds& Bounds(int id);
    static int Count() { return static_cast<int>(meshes_.size()); }
    static void Reset();

  private:
    struct Entry {
        MeshData data;
        MeshBounds bounds;
    };
    static inline std::vector<Entry> meshes_;
    static inline std::unordered_map<std::string, int> byKey_;
};

}  // namespace engine

// The kinds as templates name them.
ENUM_NAMES(engine::MeshKind, {engine::MeshKind::Box, "box"},
           {engine::MeshKind::RoundedBox, "roundedBox"}, {engine::MeshKind::Cylinder, "cylinder"},
           {engine::MeshKind::Cone, "cone"}, {engine::MeshKind::Sphere, "sphere"},
           {engine::MeshKind::Wedge, "wedge"}, {engine::MeshKind::Plane, "plane"},
           {engine::MeshKind::Outline, "outline"});
