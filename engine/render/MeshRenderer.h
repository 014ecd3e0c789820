#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Renderable.h"

namespace engine {

// A shared primitive mesh at the node's transform, drawn with a flat-shaded material.
class MeshRenderer : public Renderable {
  public:
    MeshRenderer() { SetShape(MeshShape{}); }
    explicit MeshRenderer(const MeshShape& shape, const Material& material = {});

    void SetShape(const MeshShape& shape);
    const MeshShape& Shape() const { return shape_; }
    // Where the mesh's centre sits relative to the node.
    void SetOffset(const Vec3& offset);
    const Vec3& Offset() const { return offset_; }
    int MeshId() const { return mesh_; }

    Material material;
    void SetColor(const Vec4& color) { material.color = color; }
    const Vec4& Color() const { return material.color; }

    void Submit(RenderQueue& queue) const override;

    // The template factory: see engine/templates.md.
    static std::unique_ptr<MeshRenderer> FromParams(const nlohmann::json& params);

  private:
    void RefreshLocal();

    MeshShape shape_;
    Vec3 offset_{0.0f};
    Vec3 meshScale_{1.0f};
    Mat4 local_{1.0f};
    int mesh_ = 0;
};

}  // namespace engine
