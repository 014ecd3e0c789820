#include "engine/ui/ClickEvent.h"

namespace engine::ui {

int ClickEvent::AddListener(Listener listener) {
    Entry entry;
    entry.id = nextId_++;
    entry.call = std::move(listener);
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

void ClickEvent::RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id != 0 && entry.id == id; });
}

void ClickEvent::Invoke() {
    // A copy, so that listeners may change the list (or destroy the button) while it runs.
    std::vector<Listener> calls;
    calls.reserve(entries_.size());
    for (const auto& entry : entries_)
        calls.push_back(entry.call);
    for (auto& call : calls)
        if (call) call();
}

}  // namespace engine::ui
