#pragma once
#include "engine/scene/Component.h"

// Keeps its object (a label or a sign in the scene) turned the way the main camera looks. It
// turns after every object has moved this frame, so it also follows a camera turned this frame.
class LookAtCamera : public engine::Component {
  protected:
    void LateUpdate() override;
};
