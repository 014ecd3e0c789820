/*
 * Holds one RoutineRunner: starts and stops are forwarded to it, and Update advances the running
 * routines once per call by the frame's delta time.
 */
#include "shell/CoDelegator.h"

#include "engine/core/Time.h"

engine::RoutineHandle CoDelegator::StartRoutine(engine::RoutineStep routine, std::string name) {
    return runner_.Start(std::move(routine), std::move(name));
}

void CoDelegator::StopRoutine(engine::RoutineHandle handle) {
    runner_.Stop(handle);
}
void CoDelegator::StopRoutine(const std::string& name) {
    runner_.Stop(name);
}

void CoDelegator::Update() {
    runner_.Step(engine::Time::DeltaTime());
}
