#pragma once
#include <string_view>
#include <vector>

// The start-up order of the managers and the order of their frame steps, in one place.
struct ManagerStep {
    const char* manager;
    void (*run)();  // nullptr: the game has no such manager; the step keeps its place
};

// Init calls in start-up order (the sound player's music start is the third step).
const std::vector<ManagerStep>& ManagerInitOrder();
// Frame steps, in order, once start-up has finished.
const std::vector<ManagerStep>& ManagerFrameOrder();
// Steps run after every object of the frame has been stepped.
const std::vector<ManagerStep>& ManagerLateFrameOrder();

// Runs the Init steps of the named managers only, in the table's order (harnesses that start a
// part of the game, such as the economy's tests and benchmarks).
void RunManagerInits(const std::vector<std::string_view>& managers);
