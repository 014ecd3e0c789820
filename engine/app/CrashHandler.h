#pragma once
#include <functional>

namespace engine {

// Last words before the process dies of an unhandled failure (std::terminate). Memory faults are
// left alone on purpose: a store image written from damaged memory could replace a good save.
class CrashHandler {
  public:
    // The hook runs at most once, then the process aborts as it would have.
    static void SetHook(std::function<void()> hook);
    static void ClearHook();
};

}  // namespace engine
