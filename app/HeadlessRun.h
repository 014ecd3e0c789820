#pragma once
#include "CommandLine.h"

// The real start-up and `frames` frames at a fixed step, then the game's own quit. Returns the
// process exit status.
int RunHeadless(const CommandLine& line);
