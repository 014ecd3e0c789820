#pragma once
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"

namespace engine {

// One drawn copy of a mesh. `params` feeds the sea and the stars (wave height, length, speed;
// twinkle speed).
struct InstanceData {
    Mat4 model{1.0f};
    Vec4 color{1.0f};
    Vec4 params{0.0f};
    bool operator==(const InstanceData&) const = default;
};

// Consecutive instances of one mesh drawn with one state: one draw call.
struct MeshBatch {
    int mesh = 0;  // MeshLibrary id
    RenderState state;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

struct SceneLight {
    Vec3 direction{0.3f, -0.8f, 0.5f};  // where the light travels, unit length
    Vec3 color{0.75f};
    Vec3 ambient{0.42f, 0.45f, 0.52f};
};

// What one camera draws into.
struct PassInfo {
    Vec4 viewport{0.0f};  // pixels: x, y, width, height from the bottom left
    bool clearColor = true;
    bool clearDepth = true;
    Vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    Mat4 viewProjection{1.0f};
    Vec3 eye{0.0f};
    SceneLight light;
    float time = 0;  // seconds, for the sea and the stars
};

// Where frames end up: the GL renderer or nothing at all. The renderer decides what to draw
// and in which order; a backend only carries it out.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame(int width, int height) = 0;
    virtual void UploadTexture(int id, const Image& image, bool smooth) = 0;
    // False for a backend that never looks at texture pixels: the renderer then reads none, and
    // textures painted on first read are never painted.
    virtual bool NeedsTexturePixels() const { return true; }
    virtual void BeginPass(const PassInfo& pass) = 0;
    // Batches index into `instances`.
    virtual void DrawMeshes(std::span<const InstanceData> instances,
                            std::span<const MeshBatch> batches) = 0;
    virtual void DrawList(const DrawList2D& list) = 0;
    // After the cameras: the whole screen for the overlay lists.
    virtual void BeginOverlay() = 0;
    virtual void EndFrame() = 0;
    // The pixels of the frame just drawn, rows from the top; false when there are none.
    virtual bool ReadFrame(Image& /*out*/) { return false; }
};

// Draws nothing: headless runs and tests. The renderer still counts what would be drawn.
class NullRenderBackend : public RenderBackend {
  public:
    void BeginFrame(int, int) override {}
    void UploadTexture(int, const Image&, bool) override {}
    bool NeedsTexturePixels() const override { return false; }
    void BeginPass(const PassInfo&) override {}
    void DrawMeshes(std::span<const InstanceData>, std::span<const MeshBatch>) override {}
    void DrawList(const DrawList2D&) override {}
    void BeginOverlay() override {}
    void EndFrame() override {}
};

}  // namespace engine
