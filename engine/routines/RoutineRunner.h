#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a routine step asks for before its next step.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Done };
    Kind kind = Kind::NextFrame;
    float seconds = 0;

    static RoutineWait NextFrame() { return {Kind::NextFrame, 0}; }
    static RoutineWait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static RoutineWait Done() { return {Kind::Done, 0}; }
};

// A routine is a step function called once per frame (or after its wait) that keeps its own state
// in what it captures; it ends when a step returns Done.
using RoutineStep = std::function<RoutineWait()>;

struct RoutineHandle {
    int id = 0;
    bool Valid() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Runs routines once per frame. Waits count scaled game time. A routine's first step runs when it
// is started.
class RoutineRunner {
  public:
    RoutineHandle Start(RoutineStep step, std::string name = {});
    void Stop(RoutineHandle handle);
    // Stops every routine started under that name.
    void Stop(const std::string& name);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const;

    // Advances every routine by one frame of `deltaTime` scaled seconds.
    void Step(float deltaTime);

  private:
    struct Entry {
        int id;
        std::string name;
        std::shared_ptr<RoutineStep> step;
        float waitLeft;
        bool waitingForFrame;
        bool stopped;
    };
    static RoutineWait RunStep(Entry& entry);
    void Apply(Entry& entry, RoutineWait wait);

    std::vector<Entry> routines_;
    int nextId_ = 1;
};

}  // namespace engine
