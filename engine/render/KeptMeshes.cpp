/*
 * Hands out numbered slots for render items and keeps the written ones sorted for drawing. Write
 * and Release only note what changed, in a pending list and two flags; the sorting waits until
 * Order calls Tidy, so many changes cost one pass. Each write also goes into a log whose positions
 * count from the first write ever made.
 */
#include "engine/render/KeptMeshes.h"

#include <algorithm>

namespace engine {

int KeptMeshes::Acquire() {
    std::uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    slots_[slot] = Slot{};
    slots_[slot].live = true;
    return static_cast<int>(slot);
}

void KeptMeshes::Write(int index, const RenderItem& item) {
    auto slot = static_cast<std::uint32_t>(index);
    Slot& kept = slots_[slot];
    if (kept.place == Place::Unwritten) {
        kept.place = Place::Pending;
        pending_.push_back(slot);
    } else if (kept.place == Place::Ordered && kept.item.sortKey != item.sortKey) {
        // A new sort key may move the slot, so the whole order is sorted again; any other change
        // keeps its place.
        reorder_ = true;
    }
    kept.item = item;
    writes_.push_back(slot);
}

void KeptMeshes::Release(int index) {
    auto slot = static_cast<std::uint32_t>(index);
    Slot& kept = slots_[slot];
    if (kept.place == Place::Pending) std::erase(pending_, slot);
    if (kept.place == Place::Ordered) holes_ = true;
    kept.live = false;
    kept.place = Place::Unwritten;
    // The slot is not free yet: if it were acquired again now, it would be live and Tidy would
    // leave its old entry in the order.
    releasedThisFrame_.push_back(slot);
}

const std::vector<std::uint32_t>& KeptMeshes::Order() {
    Tidy();
    return order_;
}

void KeptMeshes::Tidy() {
    if (!holes_ && !reorder_ && pending_.empty() && releasedThisFrame_.empty()) return;
    auto before = [](std::uint32_t a, std::uint32_t b) {
        return slots_[a].item.DrawsBefore(slots_[b].item);
    };
    if (holes_) std::erase_if(order_, [](std::uint32_t slot) { return !slots_[slot].live; });
    for (std::uint32_t slot : pending_)
        slots_[slot].place = Place::Ordered;
    if (reorder_) {
        order_.insert(order_.end(), pending_.begin(), pending_.end());
        std::sort(order_.begin(), order_.end(), before);
    } else if (!pending_.empty()) {
        // The order is still sorted here, so sorting just the newcomers and merging them in is
        // enough.
        std::sort(pending_.begin(), pending_.end(), before);
        merged_.resize(order_.size() + pending_.size());
        std::merge(order_.begin(), order_.end(), pending_.begin(), pending_.end(), merged_.begin(),
                   before);
        order_.swap(merged_);
    }
    pending_.clear();
    // Only now can released slots serve again: until the order was tidy they stood in it.
    free_.insert(free_.end(), releasedThisFrame_.begin(), releasedThisFrame_.end());
    releasedThisFrame_.clear();
    holes_ = reorder_ = false;
    ++orderVersion_;
}

bool KeptMeshes::WritesSince(std::uint64_t since, std::span<const std::uint32_t>& out) {
    if (since < writesBase_) return false;
    std::size_t first = static_cast<std::size_t>(since - writesBase_);
    // With a base of 100 and five logged writes, a reader at 103 gets the last two. The span
    // points into the log, so it must be used before the next write or trim.
    out = std::span<const std::uint32_t>(writes_).subspan(std::min(first, writes_.size()));
    return true;
}

void KeptMeshes::ForgetWritesBefore(std::uint64_t count) {
    if (count <= writesBase_) return;
    std::size_t drop = std::min(static_cast<std::size_t>(count - writesBase_), writes_.size());
    writes_.erase(writes_.begin(), writes_.begin() + static_cast<std::ptrdiff_t>(drop));
    // The base grows by what was dropped, which leaves WriteCount unchanged.
    writesBase_ += drop;
}

}  // namespace engine
