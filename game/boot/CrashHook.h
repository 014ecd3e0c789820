#pragma once
#include "engine/scene/Component.h"

// Flushes the store when the platform reports a crash; registers itself when created.
class CrashHook : public engine::Component {
  protected:
    void OnCreate() override;
    void OnDestroy() override;
};
