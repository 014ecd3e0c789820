#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine {

// Draw lists for effects drawn in the world (particles, trails): one list per camera pass, kept
// until the frame is drawn, given back by Reset each frame.
class WorldDrawLists {
  public:
    // A cleared list projected by `viewProjection`, depth-tested against the scene.
    DrawList2D& Next(const Mat4& viewProjection);
    void Reset() { used_ = 0; }

  private:
    std::vector<std::unique_ptr<DrawList2D>> lists_;
    size_t used_ = 0;
};

// The camera's right, up and forward world axes recovered from its view-projection (planes of
// equal depth are parallel to the view plane for both projections).
struct ViewAxes {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};
ViewAxes AxesOf(const Mat4& viewProjection);

// A soft round dot (white, alpha falling to the rim) for particles; made on first use.
int SoftDotTexture();
// For a new engine, whose texture registry starts empty.
void ForgetSoftDotTexture();

}  // namespace engine
