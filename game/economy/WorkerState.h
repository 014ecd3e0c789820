/*
 * Lists the states a worker can be in and pairs each value with its text name through ENUM_NAMES,
 * so a new state needs an entry in the enum and in the name list.
 */
#pragma once
#include "engine/core/EnumNames.h"

// The worker's state machine. Idle is declared and never entered.
enum class WorkerState {
    None = 0,
    Idle = 1,
    MoveToGet = 2,
    WaitGet = 3,
    Get = 4,
    MoveToSubmit = 5,
    MoveBack = 6,
    WaitPlane = 7,
    Submit = 8
};

ENUM_NAMES(WorkerState, {WorkerState::None, "None"}, {WorkerState::Idle, "Idle"},
           {WorkerState::MoveToGet, "MoveToGet"}, {WorkerState::WaitGet, "WaitGet"},
           {WorkerState::Get, "Get"}, {WorkerState::MoveToSubmit, "MoveToSubmit"},
           {WorkerState::MoveBack, "MoveBack"}, {WorkerState::WaitPlane, "WaitPlane"},
           {WorkerState::Submit, "Submit"});
