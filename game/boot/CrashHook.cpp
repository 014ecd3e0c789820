/*
 * Ties the crash handler's save hook to this component's creation and destruction.
 */
#include "boot/CrashHook.h"

#include "engine/app/CrashHandler.h"
#include "shell/LocalSave.h"

void CrashHook::OnCreate() {
    engine::CrashHandler::SetHook([] { LocalSave::SaveAll(); });
}

void CrashHook::OnDestroy() {
    engine::CrashHandler::ClearHook();
}
