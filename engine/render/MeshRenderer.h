#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Component.h"

namespace engine {

// A shared primitive mesh at the node's transform, drawn with a flat-shaded material. While it
// is on, it holds a slot of KeptMeshes and writes it again only when the node moves or the
// mesh or material changes.
class MeshRenderer : public Component {
  public:
    MeshRenderer() { SetShape(MeshShape{}); }
    explicit MeshRenderer(const MeshShape& shape, const Material& material = {});

    void SetShape(const MeshShape& shape);
    const MeshShape& Shape() const { return shape_; }
    // Where the mesh's centre sits relative to the node.
    void SetOffset(const Vec3& offset);
    const Vec3& Offset() const { return offset_; }
    int MeshId() const { return mesh_; }

    const Material& GetMaterial() const { return material_; }
    void SetMaterial(const Material& material);
    void SetColor(const Vec4& color);
    const Vec4& Color() const { return material_.color; }

    // Brings the slots of the renderers that changed up to date; the renderer calls it before
    // drawing.
    static void WriteChanged();

    // The template factory: see engine/templates.md.
    static std::unique_ptr<MeshRenderer> FromParams(const nlohmann::json& params);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override { MarkChanged(); }

  private:
    void MarkChanged();
    void WriteSlot();

    Material material_;
    int slot_ = -1;  // while on
    std::uint64_t sequence_ = 0;
    bool changed_ = false;
    static inline std::vector<MeshRenderer*> changedRenderers_;
    MeshShape shape_;
    Vec3 offset_{0.0f};
    Vec3 meshScale_{1.0f};
    int mesh_ = 0;
};

}  // namespace engine
