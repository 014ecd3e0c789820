/*
 * Lists the states of a deck plane and pairs each with its name as text. Landing has the highest
 * number although a plane starts with it, so the numbers do not give the order of play.
 */
#pragma once
#include "engine/core/EnumNames.h"

// The plane's state machine, from its landing to its take-off.
enum class PlaneState {
    None = 0,
    WaitLine = 1,
    MoveLine = 2,
    WaitPlace = 3,
    MoveToStay = 4,
    WaitStuff = 5,
    MoveToReady = 6,
    ReadyFly = 7,
    Fly = 8,
    Landing = 9
};

ENUM_NAMES(PlaneState, {PlaneState::None, "None"}, {PlaneState::WaitLine, "WaitLine"},
           {PlaneState::MoveLine, "MoveLine"}, {PlaneState::WaitPlace, "WaitPlace"},
           {PlaneState::MoveToStay, "MoveToStay"}, {PlaneState::WaitStuff, "WaitStuff"},
           {PlaneState::MoveToReady, "MoveToReady"}, {PlaneState::ReadyFly, "ReadyFly"},
           {PlaneState::Fly, "Fly"}, {PlaneState::Landing, "Landing"});
