/*
 * Maps a shape to a shared mesh by writing everything that affects its geometry into a text key.
 * ForShape picks the key and the builder, and ForKey runs the builder only when the key is new.
 * Kinds that can be stretched are stored at unit size and sized by the returned scale; rounded
 * boxes and outlines are built at full size and return a scale of one.
 */
#include "engine/render/MeshLibrary.h"

#include <utility>

#include "engine/core/Culture.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

std::string Number(float value) {
    return culture::FormatFloat(value);
}

}  // namespace

int MeshLibrary::ForKey(const std::string& key, const std::function<MeshData()>& build) {
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    Entry entry;
    entry.data = build();
    entry.bounds = ComputeBounds(entry.data);
    meshes_.push_back(std::move(entry));
    // Taken after the push, so ids start at 1 and 0 never names a mesh; Get and Bounds subtract
    // the one again.
    int id = static_cast<int>(meshes_.size());
    byKey_.emplace(key, id);
    return id;
}

int MeshLibrary::ForShape(const MeshShape& shape, Vec3& scale) {
    scale = shape.size;
    switch (shape.kind) {
        case MeshKind::Box:
            return ForKey("box", primitives::Box);
        case MeshKind::RoundedBox: {
            // Corners do not scale, so each size is its own mesh.
            scale = Vec3(1.0f);
            int segments = shape.segments > 0 ? shape.segments : 2;
            std::string key = "roundedBox:" + Number(shape.size.x) + "," + Number(shape.size.y) +
                              "," + Number(shape.size.z) + ":" + Number(shape.radius) + ":" +
                              std::to_string(segments);
            return ForKey(
                key, [&] { return primitives::RoundedBox(shape.size, shape.radius, segments); });
        }
        case MeshKind::Cylinder:
        case MeshKind::Cone: {
            int segments = shape.segments > 0 ? shape.segments : 16;
            // A cone is a cylinder with a top of 0, so both kinds use the same keys: a cone and a
            // cylinder with topRadius 0 and equal segments share one mesh.
            float top = shape.topRadius >= 0 ? shape.topRadius
                                             : (shape.kind == MeshKind::Cone ? 0.0f : 1.0f);
            std::string key = "cylinder:" + std::to_string(segments) + ":" + Number(top);
            return ForKey(key, [&] { return primitives::Cylinder(segments, top); });
        }
        case MeshKind::Sphere: {
            int segments = shape.segments > 0 ? shape.segments : 12;
            return ForKey("sphere:" + std::to_string(segments),
                          [&] { return primitives::Sphere(segments); });
        }
        case MeshKind::Wedge:
            return ForKey("wedge", primitives::Wedge);
        case MeshKind::Plane: {
            int segments = shape.segments > 0 ? shape.segments : 1;
            return ForKey("plane:" + std::to_string(segments),
                          [&] { return primitives::Plane(segments); });
        }
        case MeshKind::Outline: {
            // The size is already in the points and the height, so scaling again would apply it
            // twice.
            scale = Vec3(1.0f);
            std::string key = "outline:" + Number(shape.size.x) + "," + Number(shape.size.y) + "," +
                              Number(shape.size.z);
            for (const Vec2& point : shape.points)
                key += ":" + Number(point.x) + "," + Number(point.y);
            return ForKey(key, [&] {
                std::vector<Vec2> scaled;
                for (const Vec2& point : shape.points)
                    scaled.emplace_back(point.x * shape.size.x, point.y * shape.size.z);
                return primitives::Extrusion(scaled, shape.size.y);
            });
        }
    }
    return ForKey("box", primitives::Box);
}

// An unknown id gives an empty mesh. The reference lasts only until a new mesh is added, because a
// growing vector moves its entries.
const MeshData& MeshLibrary::Get(int id) {
    static const MeshData empty;
    return id > 0 && id <= Count() ? meshes_[static_cast<size_t>(id - 1)].data : empty;
}

const MeshBounds& MeshLibrary::Bounds(int id) {
    static const MeshBounds none;
    return id > 0 && id <= Count() ? meshes_[static_cast<size_t>(id - 1)].bounds : none;
}

// Numbering starts at 1 again afterwards, so an id kept from before could name a different mesh.
void MeshLibrary::Reset() {
    meshes_.clear();
    byKey_.clear();
}

}  // namespace engine
