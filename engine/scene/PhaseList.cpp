/*
 * Keeps one phase's entries ordered by sequence while components join and leave, even in the
 * middle of a pass. Outside a pass, joins are appended and removals leave null holes, with flags
 * recording both; Tidy settles them before ForEach starts walking. During a pass the list stays
 * sorted, so Find can locate places by binary search.
 */
#include "engine/scene/PhaseList.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace engine {

std::size_t PhaseList::Find(std::uint64_t sequence) const {
    auto it = std::lower_bound(
        entries_.begin(), entries_.end(), sequence,
        [](const Entry& entry, std::uint64_t value) { return entry.sequence < value; });
    return static_cast<std::size_t>(it - entries_.begin());
}

void PhaseList::Insert(Component* component) {
    if (component->phases_ & bit_) return;
    component->phases_ |= bit_;
    const std::uint64_t sequence = component->sequence_;
    if (!visiting_) {
        if (!entries_.empty() && entries_.back().sequence >= sequence) unsorted_ = true;
        entries_.push_back({sequence, component});
        return;
    }
    std::size_t at = Find(sequence);
    if (at < entries_.size() && entries_[at].sequence == sequence) {
        entries_[at].component = component;  // left earlier in this pass
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), {sequence, component});
    // An insert at or before the cursor pushes the entry being visited up by one. With the cursor
    // at 3, an insert at 3 moves that entry to 4; without this step it would be visited twice.
    if (at <= cursor_) ++cursor_;
}

void PhaseList::Remove(Component* component) {
    if (!(component->phases_ & bit_)) return;
    component->phases_ &= static_cast<std::uint8_t>(~bit_);
    holes_ = true;
    if (unsorted_) {
        // Binary search needs sorted entries, so an unsorted list is scanned whole.
        for (Entry& entry : entries_)
            if (entry.component == component) entry.component = nullptr;
        return;
    }
    std::size_t at = Find(component->sequence_);
    // A component left and joined again outside a pass has a hole before its entry.
    for (; at < entries_.size() && entries_[at].sequence == component->sequence_; ++at)
        if (entries_[at].component == component) entries_[at].component = nullptr;
}

void PhaseList::Tidy() {
    if (holes_) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.component == nullptr; });
        holes_ = false;
    }
    if (unsorted_) {
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.sequence < b.sequence; });
        unsorted_ = false;
    }
}

}  // namespace engine
