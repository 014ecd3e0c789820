#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

namespace engine::ui {

// The listeners of a button. A listener is a function (removed by the id AddListener returns)
// or a method bound to an object (removed by naming the same object and method again).
// Listeners added or removed while the event runs take effect from the next run.
class ClickEvent {
  public:
    using Listener = std::function<void()>;

    int AddListener(Listener listener);
    template <typename T>
    void AddListener(T* owner, void (T::*method)()) {
        Entry entry = Bound(owner, method);
        entry.call = [owner, method] { (owner->*method)(); };
        entries_.push_back(std::move(entry));
    }
    void RemoveListener(int id);
    template <typename T>
    void RemoveListener(T* owner, void (T::*method)()) {
        Entry probe = Bound(owner, method);
        std::erase_if(entries_, [&](const Entry& entry) { return entry.SameBinding(probe); });
    }
    void RemoveAllListeners() { entries_.clear(); }
    int ListenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke();

  private:
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);
    struct Entry {
        int id = 0;
        const void* owner = nullptr;
        std::type_index ownerType = std::type_index(typeid(void));
        std::array<unsigned char, kMethodBytes> method{};
        Listener call;
        bool SameBinding(const Entry& other) const {
            return owner && owner == other.owner && ownerType == other.ownerType &&
                   method == other.method;
        }
    };
    template <typename T>
    static Entry Bound(T* owner, void (T::*method)()) {
        static_assert(sizeof(method) <= kMethodBytes, "member pointer larger than expected");
        Entry entry;
        entry.owner = owner;
        entry.ownerType = std::type_index(typeid(T));
        std::memcpy(entry.method.data(), &method, sizeof(method));
        return entry;
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine::ui
