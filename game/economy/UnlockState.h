#pragma once
#include "engine/core/EnumNames.h"

// State of a world or a line. WaitUnlock is the next one to buy, shown with its price.
enum class UnlockState { Lock = 0, WaitUnlock = 1, Unlock = 2 };

ENUM_NAMES(UnlockState, {UnlockState::Lock, "Lock"}, {UnlockState::WaitUnlock, "WaitUnlock"},
           {UnlockState::Unlock, "Unlock"});
