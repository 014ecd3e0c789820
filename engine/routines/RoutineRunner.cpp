/*
 * Keeps a list of step functions and calls each one when its wait is over. Start runs the first
 * step at once, Step runs the due ones each frame, and Apply records what a step asked for.
 * Stopping marks an entry, and Step erases the marked ones at its end. A step may grow the list,
 * so routines are found again by id after it returns.
 */
#include "engine/routines/RoutineRunner.h"

#include <algorithm>

namespace engine {

RoutineWait RoutineRunner::RunStep(Entry& entry) {
    // The step may start routines, which can move `entry`: hold the function itself alive (its
    // captured state is the routine's state) while it runs.
    std::shared_ptr<RoutineStep> step = entry.step;
    // An empty step function counts as finished rather than being called.
    return step && *step ? (*step)() : RoutineWait::Done();
}

void RoutineRunner::Apply(Entry& entry, RoutineWait wait) {
    switch (wait.kind) {
        case RoutineWait::Kind::Done:
            entry.stopped = true;
            break;
        case RoutineWait::Kind::NextFrame:
            entry.waitingForFrame = true;
            entry.waitLeft = 0;
            break;
        case RoutineWait::Kind::Seconds:
            entry.waitingForFrame = false;
            // Seconds(0) is due at the following Step, as NextFrame is.
            entry.waitLeft = wait.seconds;
            break;
    }
}

RoutineHandle RoutineRunner::Start(RoutineStep step, std::string name) {
    // Ids count up from 1, which leaves 0 for the handle that is not valid.
    int id = nextId_++;
    routines_.push_back(Entry{id, std::move(name), std::make_shared<RoutineStep>(std::move(step)),
                              0, false, false});
    RoutineWait wait = RunStep(routines_.back());
    // Find the entry again: the first step may have started other routines.
    for (auto& entry : routines_)
        if (entry.id == id) {
            // A step that stopped its own routine stays stopped, whatever wait it returned.
            if (!entry.stopped) Apply(entry, wait);
            break;
        }
    return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& entry : routines_)
        if (entry.id == handle.id) entry.stopped = true;
}

void RoutineRunner::Stop(const std::string& name) {
    for (auto& entry : routines_)
        if (entry.name == name) entry.stopped = true;
}

void RoutineRunner::StopAll() {
    for (auto& entry : routines_)
        entry.stopped = true;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    for (const auto& entry : routines_)
        if (entry.id == handle.id) return !entry.stopped;
    return false;
}

int RoutineRunner::RunningCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [](const Entry& e) { return !e.stopped; }));
}

void RoutineRunner::Step(float deltaTime) {
    // Routines started during this step wait for the next frame.
    std::vector<int> ids;
    ids.reserve(routines_.size());
    for (const auto& entry : routines_)
        if (!entry.stopped) ids.push_back(entry.id);

    for (int id : ids) {
        auto it = std::find_if(routines_.begin(), routines_.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == routines_.end() || it->stopped) continue;
        if (it->waitingForFrame) {
            it->waitingForFrame = false;
        } else {
            it->waitLeft -= deltaTime;
            // Seconds(0.5) with frames of 0.2 leaves 0.3, 0.1, then -0.1, so the step runs on the
            // third frame. The overshoot is not carried into the next wait.
            if (it->waitLeft > 1e-6f) continue;  // float steps may leave a crumb
        }
        RoutineWait wait = RunStep(*it);
        it = std::find_if(routines_.begin(), routines_.end(),
                          [id](const Entry& e) { return e.id == id; });
        if (it != routines_.end() && !it->stopped) Apply(*it, wait);
    }
    // Erasing waits until the loop is done, so stopping a routine from a step moves no entries.
    std::erase_if(routines_, [](const Entry& e) { return e.stopped; });
}

}  // namespace engine
