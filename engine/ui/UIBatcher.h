#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine::ui {

// Orders one canvas's quads so that runs with the same texture and clip draw together. A run
// only moves past runs it does not overlap on screen, so the picture stays the same with far
// fewer draw calls (rows of icons and labels: two calls instead of two per row).
class UIBatcher {
  public:
    void Clear();
    // Quads of one graphic keep their order among themselves.
    void BeginElement() { newElement_ = true; }
    void Add(const Vec3 corners[4], const Vec2 uvs[4], const Vec4& color, int texture,
             const Vec4* clip);
    // Appends everything to `list`: in batch order, or as added when `reorder` is false (world
    // canvases, whose quads are not in screen space).
    void Flush(DrawList2D& list, bool reorder);

  private:
    struct Quad {
        Vec3 corners[4];
        Vec2 uv[4];
        Vec4 color;
    };
    struct Run {
        int first = 0, count = 0;
        int texture = 0;
        bool clipped = false;
        Vec4 clip{0.0f};
        Vec2 low{0.0f}, high{0.0f};
        int depth = 0;
        bool SameBatch(const Run& other) const {
            return texture == other.texture && clipped == other.clipped &&
                   (!clipped || clip == other.clip);
        }
    };
    void AssignDepths();

    std::vector<Quad> quads_;
    std::vector<Run> runs_;
    std::vector<int> order_;
    std::vector<std::vector<int>> grid_;
    std::vector<int> seen_;
    bool newElement_ = true;
};

}  // namespace engine::ui
