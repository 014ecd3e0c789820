#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// An event of a battle or campaign model that its views subscribe to. A subscription belongs to
// an owner and is removed by naming the owner. The handlers run on a copy of the list: one added
// or removed while the event runs takes effect from its next run.
template <typename... A>
class ModelEvent {
  public:
    void Add(const void* owner, std::function<void(A...)> handler) {
        handlers_.emplace_back(owner, std::move(handler));
    }
    void Remove(const void* owner) {
        std::erase_if(handlers_, [owner](const auto& entry) { return entry.first == owner; });
    }
    void Raise(A... args) const {
        if (handlers_.empty()) return;
        auto copy = handlers_;
        for (const auto& entry : copy)
            entry.second(args...);
    }
    size_t Count() const { return handlers_.size(); }

  private:
    std::vector<std::pair<const void*, std::function<void(A...)>>> handlers_;
};
