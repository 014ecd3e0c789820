/*
 * Connects a component on a node to a slot in KeptMeshes. Setters and node changes only put the
 * renderer on a shared list, once however many changes there are; WriteChanged later goes through
 * that list and writes each slot from the current node matrix, mesh and material. The slot exists
 * only between OnEnable and OnDisable, and changes made outside that time are stored and reach the
 * slot when the renderer is next enabled.
 */
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/KeptMeshes.h"
#include "engine/render/RenderItem.h"
#include "engine/resources/JsonParams.h"
#include "engine/scene/Node.h"

namespace engine {

MeshRenderer::MeshRenderer(const MeshShape& shape, const Material& look) : material_(look) {
    SetShape(shape);
}

void MeshRenderer::SetShape(const MeshShape& shape) {
    shape_ = shape;
    mesh_ = MeshLibrary::ForShape(shape_, meshScale_);
    MarkChanged();
}

void MeshRenderer::SetOffset(const Vec3& offset) {
    offset_ = offset;
    MarkChanged();
}

void MeshRenderer::SetMaterial(const Material& material) {
    material_ = material;
    MarkChanged();
}

void MeshRenderer::SetColor(const Vec4& color) {
    material_.color = color;
    MarkChanged();
}

void MeshRenderer::OnEnable() {
    slot_ = KeptMeshes::Acquire();
    // A fresh number each time it is turned on, so a renderer switched off and on again does not
    // get its old sequence back.
    sequence_ = NextDrawSequence();
    WatchNode(true);
    // Must come after Acquire, because MarkChanged ignores a renderer without a slot.
    MarkChanged();
}

void MeshRenderer::OnDisable() {
    WatchNode(false);
    KeptMeshes::Release(slot_);
    slot_ = -1;
    // Without this, WriteChanged would still visit the renderer and write to slot -1, or follow a
    // dangling pointer once it is destroyed.
    if (changed_) std::erase(changedRenderers_, this);
    changed_ = false;
}

void MeshRenderer::MarkChanged() {
    if (changed_ || slot_ < 0) return;
    changed_ = true;
    changedRenderers_.push_back(this);
}

void MeshRenderer::WriteSlot() {
    const Node& node = GetNode();
    // The node's matrix times the offset and scale of the mesh, written out.
    const Mat4& world = node.LocalToWorld();
    // Scaling the first three columns applies the mesh scale before the node's matrix. The offset
    // is not scaled by it: an offset of (0, 1, 0) on a mesh of height 2 moves it by one node unit,
    // not two.
    Mat4 model(world[0] * meshScale_.x, world[1] * meshScale_.y, world[2] * meshScale_.z,
               world * Vec4(offset_, 1.0f));
    KeptMeshes::Write(slot_,
                      MakeRenderItem(mesh_, material_, model, node.Layer(), Vec4(0.0f), sequence_));
}

void MeshRenderer::WriteChanged() {
    // Reading the node's matrix here is what lets the next move of the node be heard.
    for (MeshRenderer* renderer : changedRenderers_) {
        renderer->changed_ = false;
        renderer->WriteSlot();
    }
    changedRenderers_.clear();
}

std::unique_ptr<MeshRenderer> MeshRenderer::FromParams(const nlohmann::json& params) {
    MeshShape shape;
    std::string kindName = "box";
    params::Read(params, "mesh", kindName);
    if (!TryParseEnum(kindName, shape.kind)) Log::Warning("MeshRenderer mesh unknown: " + kindName);
    params::Read(params, "size", shape.size);
    params::Read(params, "segments", shape.segments);
    params::Read(params, "radius", shape.radius);
    params::Read(params, "topRadius", shape.topRadius);
    if (auto it = params.find("points"); it != params.end()) {
        bool valid = it->is_array();
        if (valid)
            for (const auto& point : *it) {
                Vec2 value;
                if (!point.is_array() || !params::ToVector2(point, value)) {
                    valid = false;
                    break;
                }
                shape.points.push_back(value);
            }
        // One bad entry discards the whole list, as a partial outline would be another shape. An
        // outline then falls through to the box below.
        if (!valid) {
            Log::Warning("Template parameter \"points\" is not a list of [x, z]");
            shape.points.clear();
        }
    }
    if (shape.kind == MeshKind::Outline && shape.points.size() < 3) {
        Log::Warning("MeshRenderer outline needs \"points\"; drawing a box instead");
        shape.kind = MeshKind::Box;
    }

    Material material;
    params::ReadColor(params, "color", material.color);
    RenderState& state = material.state;
    params::Read(params, "transparent", state.transparent);
    bool unlit = false;
    params::Read(params, "unlit", unlit);
    state.shading = unlit ? Shading::Unlit : Shading::Lit;
    // Only a default: a transparent plane shows both faces unless the parameter read next says
    // otherwise.
    state.doubleSided = state.transparent && shape.kind == MeshKind::Plane;
    params::Read(params, "doubleSided", state.doubleSided);
    bool softEdge = false;
    params::Read(params, "softEdge", softEdge);
    // The soft rim is computed from a plane's uv, so other kinds drop the request.
    state.softEdge = softEdge && shape.kind == MeshKind::Plane;

    auto renderer = std::make_unique<MeshRenderer>(shape, material);
    Vec3 offset(0.0f);
    params::Read(params, "offset", offset);
    // The renderer has no slot yet, so this only stores the offset; the first write follows
    // OnEnable.
    renderer->SetOffset(offset);
    return renderer;
}

}  // namespace engine
