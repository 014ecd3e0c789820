#pragma once
#include <initializer_list>
#include <utility>

#include "engine/ui/Button.h"

// Each button's handler on `owner` starts (`listen`) or stops listening to its taps; a missing
// button is skipped. One list serves the set-up and the tear-down of a window or a panel.
template <typename W>
void ListenButtons(W* owner, bool listen,
                   std::initializer_list<std::pair<engine::ui::Button*, void (W::*)()>> buttons) {
    for (const auto& [button, handler] : buttons) {
        if (!button) continue;
        if (listen)
            button->onClick.AddListener(owner, handler);
        else
            button->onClick.RemoveListener(owner, handler);
    }
}
