#pragma once
#include "engine/scene/Component.h"

// Keeps a world canvas at one size on the screen however far it stands from the main camera
// and whatever the phone's shape: one of its units spans `unitsPerUnit` units of the 750-unit
// screen width. It scales after every object and the camera have moved this frame.
class ScreenSizeProxy : public engine::Component {
  public:
    float unitsPerUnit = 1.0f;

  protected:
    void LateUpdate() override;
};
