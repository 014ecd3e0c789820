/*
 * Keeps a shared list of the watching components, each knowing its own slot so that it can leave
 * without a search.
 */
#include "engine/ui/WatchedFields.h"

#include "engine/scene/Component.h"

namespace engine::ui {

WatchedFields::~WatchedFields() {
    StopWatching();
}

void WatchedFields::StartWatching(Component& owner) {
    if (index_ >= 0) return;
    owner_ = &owner;
    index_ = static_cast<int>(watched_.size());
    watched_.push_back(this);
    // Takes the starting values; the result is ignored, so starting to watch stamps nothing.
    Look();
}

void WatchedFields::StopWatching() {
    if (index_ < 0) return;
    // The last entry fills the gap. When this is itself the last, the line below rewrites its own
    // index, so index_ is reset only afterwards.
    WatchedFields* last = watched_.back();
    watched_[static_cast<std::size_t>(index_)] = last;
    last->index_ = index_;
    watched_.pop_back();
    index_ = -1;
}

void WatchedFields::LookAll() {
    for (WatchedFields* watched : watched_)
        if (watched->Look()) watched->owner_->NoteChanged();
}

}  // namespace engine::ui
