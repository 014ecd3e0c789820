#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class RenderQueue;

// A component that puts meshes into the frame afresh each time (the sea, the stars; mesh
// renderers keep theirs instead). While it is enabled on an active node the renderer asks it,
// once per frame, to submit what it draws.
class Renderable : public Component {
  public:
    virtual void Submit(RenderQueue& queue) const = 0;
    // Every live renderable, in the order they were enabled.
    static const std::vector<Renderable*>& All() { return live_; }
    // When it was last enabled, in the count shared with mesh renderers (NextDrawSequence).
    std::uint64_t Sequence() const { return sequence_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::uint64_t sequence_ = 0;
    static inline std::vector<Renderable*> live_;
};

}  // namespace engine
