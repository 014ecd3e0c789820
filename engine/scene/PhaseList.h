#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components one phase of the frame loop visits, in the order they were added to the scene.
// Components join and leave as they are enabled and disabled, also while the list is being
// visited: one that joins ahead of the visit is visited in the same pass, one that leaves is not
// visited any more. Joins outside a pass are appended and sorted at the next pass, so that a
// subtree turned on costs one sort, not one insertion each.
class PhaseList {
  public:
    // `bit` marks membership in Component::phases_.
    explicit PhaseList(std::uint8_t bit) : bit_(bit) {}

    void Insert(Component* component);
    void Remove(Component* component);
    bool Empty() const { return entries_.empty(); }

    // Calls visit(component) for each member in order whose sequence is below `limit`.
    template <typename Visit>
    void ForEach(std::uint64_t limit, Visit visit);

  private:
    struct Entry {
        std::uint64_t sequence;
        Component* component;  // nullptr once removed, until the next tidy
    };
    void Tidy();
    std::size_t Find(std::uint64_t sequence) const;

    std::uint8_t bit_;
    std::vector<Entry> entries_;
    bool holes_ = false;
    bool unsorted_ = false;
    bool visiting_ = false;
    std::size_t cursor_ = 0;
};

template <typename Visit>
void PhaseList::ForEach(std::uint64_t limit, Visit visit) {
    Tidy();
    visiting_ = true;
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
        const Entry entry = entries_[cursor_];
        if (entry.component && entry.sequence < limit) visit(entry.component);
    }
    visiting_ = false;
}

}  // namespace engine
