#pragma once
#include <utility>

#include "shell/Send.h"

// Each handler on `owner` starts (`listen`) or stops hearing its message. One table serves the
// set-up and the tear-down of a window or a panel.
template <typename T, size_t N>
void ListenMessages(T* owner, bool listen,
                    const std::pair<SendType, void (T::*)(const Args&)> (&handlers)[N]) {
    for (const auto& [type, handler] : handlers) {
        if (listen)
            Send::RegisterMsg(type, owner, handler);
        else
            Send::UnregisterMsg(type, owner, handler);
    }
}
