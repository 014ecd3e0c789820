/*
 * Checks a runner that advances routines, which are plain functions called again for each step.
 * What a step returns says when the next one is due: after some seconds, in the next frame, or not
 * at all. Start runs the first step at once, and Step, called once per frame with the elapsed
 * time, runs those that are due.
 */
#include "engine/routines/RoutineRunner.h"

#include <gtest/gtest.h>

using engine::RoutineRunner;
using engine::RoutineWait;

namespace {

// A routine that counts its steps and waits `wait` seconds between them, `steps` times.
engine::RoutineStep Counting(int& count, float wait, int steps) {
    // The counter is captured by reference, so it must outlive the last step of the routine.
    return [&count, wait, steps]() {
        ++count;
        return count < steps ? RoutineWait::Seconds(wait) : RoutineWait::Done();
    };
}

}  // namespace

TEST(RoutineRunner, WaitsCountScaledSecondsAcrossFrames) {
    RoutineRunner runner;
    int count = 0;
    runner.Start(Counting(count, 0.1f, 3));
    EXPECT_EQ(count, 1);  // the first step runs on start
    int frames = 0;
    // The limit on frames keeps a routine that never finishes from hanging the test.
    while (runner.RunningCount() > 0 && frames < 100) {
        runner.Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(frames, 12);  // two waits of six frames each, no lost frame to rounding
}

TEST(RoutineRunner, StoppedByHandleOrName) {
    RoutineRunner runner;
    int a = 0, b = 0, c = 0;
    auto first = runner.Start(Counting(a, 0, 100));
    runner.Start(Counting(b, 0, 100), "named");
    runner.Start(Counting(c, 0, 100), "named");
    runner.Stop(first);
    runner.Stop("named");
    runner.Step(0.1f);
    // Each routine ran once, inside Start. Had one survived its Stop, the Step would have raised
    // the sum above 3.
    EXPECT_EQ(a + b + c, 3);
    EXPECT_FALSE(runner.IsRunning(first));
}

TEST(RoutineRunner, RoutinesStartedInsideAStepWaitForTheNextFrame) {
    RoutineRunner runner;
    int inner = 0;
    bool spawned = false;
    // The first call, made by Start, only waits, so the inner routine is started by the second
    // call, in the middle of a Step.
    runner.Start([&]() {
        if (!spawned) {
            spawned = true;
            return RoutineWait::NextFrame();
        }
        runner.Start([&]() {
            ++inner;
            return RoutineWait::NextFrame();
        });
        return RoutineWait::Done();
    });
    runner.Step(0.016f);
    // A value of 2 would mean the same Step had also picked up the new routine.
    EXPECT_EQ(inner, 1);  // its own first step, run by Start
    runner.Step(0.016f);
    EXPECT_EQ(inner, 2);
}

TEST(RoutineRunner, ARoutineMayStopItself) {
    RoutineRunner runner;
    engine::RoutineHandle self;
    int steps = 0;
    self = runner.Start([&]() {
        ++steps;
        // The first step runs before Start has returned the handle, so the routine can stop itself
        // from the second step on at the earliest.
        if (steps == 2) runner.Stop(self);
        return RoutineWait::NextFrame();
    });
    for (int i = 0; i < 5; ++i)
        runner.Step(0.016f);
    // The stop outweighs the NextFrame returned right after it: the three remaining frames add no
    // steps.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(runner.RunningCount(), 0);
}
