#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Camera;

// What the last frame drew (or, with the null backend, would have drawn).
struct RenderStats {
    int passes = 0;       // cameras drawn
    int passesBuilt = 0;  // of those, built afresh rather than patched from the last frame
    int drawCalls = 0;    // mesh batches plus 2-D commands
    int meshBatches = 0;
    int instances = 0;  // meshes drawn, over all passes
    long long triangles = 0;
    int listCommands = 0;  // 2-D draw commands
    int textureUploads = 0;
    int submitted = 0;  // meshes submitted before culling
};

// Draws each frame: every enabled camera by depth (its opaque meshes, its transparent meshes,
// then the 2-D lists placed in the world), then the overlay lists over the whole screen.
class Renderer {
  public:
    using BackendFactory = std::function<std::unique_ptr<RenderBackend>()>;

    explicit Renderer(std::unique_ptr<RenderBackend> backend);

    // The renderer of the running engine; nullptr outside one.
    static Renderer* Current() { return current_.get(); }
    // Which backend engines made from now on draw with; none gives the null backend.
    static void SetBackendFactory(BackendFactory factory) { factory_ = std::move(factory); }
    static void Install();
    static void Uninstall() { current_.reset(); }

    void RenderFrame();
    const RenderStats& LastFrame() const { return stats_; }
    RenderBackend& Backend() { return *backend_; }

  private:
    void UploadChangedTextures();
    void DrawPass(const Camera& camera, const SceneLight& light, float time);
    void CountMeshes(const std::vector<MeshBatch>& batches);
    void DrawLists(const std::vector<const DrawList2D*>& lists);

    std::unique_ptr<RenderBackend> backend_;
    RenderQueue queue_;
    std::vector<const DrawList2D*> lists_;
    std::vector<const Camera*> cameras_;
    std::unordered_map<int, unsigned> uploadedVersions_;
    unsigned textureGeneration_ = 0;
    RenderStats stats_;

    static inline std::unique_ptr<Renderer> current_;
    static inline BackendFactory factory_;
};

}  // namespace engine
