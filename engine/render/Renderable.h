#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class RenderQueue;

// A component that puts meshes into the frame. While it is enabled on an active node the
// renderer asks it, once per frame, to submit what it draws.
class Renderable : public Component {
  public:
    virtual void Submit(RenderQueue& queue) const = 0;
    // Every live renderable, in the order they were enabled.
    static const std::vector<Renderable*>& All() { return live_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline std::vector<Renderable*> live_;
};

}  // namespace engine
