#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex2D {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Vec4 color{1.0f};
};

// A run of triangles with one texture and one scissor rectangle.
struct DrawCommand2D {
    int texture = 0;  // TextureRegistry id; 0 draws plain colour
    bool clipped = false;
    Vec4 clip{0.0f};  // scissor in screen pixels: left, bottom, right, top
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Textured, coloured triangles drawn in order: the interface's output, the renderer's input.
// `projection` maps vertex positions to clip space (screen pixels for overlay canvases, the
// camera's view-projection for canvases in the world).
struct DrawList2D {
    Mat4 projection{1.0f};
    bool depthTest = false;
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand2D> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Vec3 corners[4], const Vec2 uvs[4], const Vec4& color, int texture,
                 const Vec4* clip = nullptr);
    // `count` quads at once: `corners(quad, out)` gives the four vertices of each in AddQuad's
    // order, written once, straight into the list.
    template <typename Corners>
    void AddQuads(std::size_t count, int texture, Corners&& corners, const Vec4* clip = nullptr) {
        AddQuadIndices(count, texture, clip);
        const std::size_t first = vertices.size();
        vertices.resize(first + 4 * count);
        Vertex2D* quad = vertices.data() + first;
        for (std::size_t i = 0; i < count; ++i, quad += 4)
            corners(i, quad);
    }

  private:
    // The triangles of `count` quads whose vertices come next, in the run they belong to.
    void AddQuadIndices(std::size_t count, int texture, const Vec4* clip);
};

// Where the renderer gets 2-D geometry each frame: overlay lists after all cameras, and world
// lists inside the pass of each camera (given its view-projection and its layer mask). Several
// producers (the interface, particles, trails) add their collectors.
class DrawListSources {
  public:
    using OverlayCollector = std::function<void(std::vector<const DrawList2D*>& out)>;
    using WorldCollector = std::function<void(const Mat4& viewProjection, std::uint32_t layerMask,
                                              std::vector<const DrawList2D*>& out)>;
    static int AddOverlayCollector(OverlayCollector collector);
    static int AddWorldCollector(WorldCollector collector);
    static void Remove(int id);
    static void CollectOverlay(std::vector<const DrawList2D*>& out);
    static void CollectWorld(const Mat4& viewProjection, std::uint32_t layerMask,
                             std::vector<const DrawList2D*>& out);

  private:
    struct Entry {
        int id;
        OverlayCollector overlay;
        WorldCollector world;
    };
    static inline std::vector<Entry> entries_;
    static inline int nextId_ = 1;
};

}  // namespace engine
