#pragma once
#include <functional>

#include "shell/Provided.h"

// Starts the game again in place over the store as it stands, as a new start of the program
// would: for progress brought in from elsewhere. The start-up provides it; without it nothing
// happens.
class GameRestarter : public Provided<GameRestarter> {
  public:
    virtual ~GameRestarter() = default;
    // At the end of this frame; `afterStart` runs once the new game has started.
    virtual void Restart(std::function<void()> /*afterStart*/) {}
};
