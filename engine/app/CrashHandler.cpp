/*
 * Runs the registered hook from the std::terminate handler, then passes on to the handler
 * installed before it, or aborts.
 */
#include "engine/app/CrashHandler.h"

#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
std::terminate_handler previous = nullptr;
bool running = false;

[[noreturn]] void OnTerminate() {
    if (!running && Hook()) {
        // Set before the hook runs, so a failure inside the hook cannot start it again.
        running = true;
        Log::Error("The game is stopping after an unhandled failure");
        Hook()();
    }
    if (previous) previous();
    std::abort();
}

}  // namespace

void CrashHandler::SetHook(std::function<void()> hook) {
    Hook() = std::move(hook);
    // Installed only once: a second install would store OnTerminate as its own predecessor and
    // recurse without end.
    if (!previous) previous = std::set_terminate(OnTerminate);
}

void CrashHandler::ClearHook() {
    Hook() = nullptr;
}

}  // namespace engine
