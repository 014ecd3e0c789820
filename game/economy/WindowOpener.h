#pragma once
#include <string>

#include "shell/Provided.h"

// Opens a window by name for the models whose steps open one. WindowMgr provides it; without it
// no window opens.
class WindowOpener : public Provided<WindowOpener> {
  public:
    virtual ~WindowOpener() = default;
    virtual void Open(const std::string& /*windowName*/) {}
};
