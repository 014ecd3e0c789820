#pragma once
#include <string>

#include "engine/routines/RoutineRunner.h"
#include "shell/SingletonComponent.h"

// Runs frame-stepped routines for objects that are not scene components. Waits count scaled time.
class CoDelegator : public SingletonComponent<CoDelegator> {
  public:
    engine::RoutineHandle StartRoutine(engine::RoutineStep routine, std::string name = {});
    void StopRoutine(engine::RoutineHandle handle);
    void StopRoutine(const std::string& name);
    bool IsRunning(engine::RoutineHandle handle) const { return runner_.IsRunning(handle); }

  protected:
    void Update() override;

  private:
    engine::RoutineRunner runner_;
};
