#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

#include "shell/Args.h"

// A message handler: one method bound to one object. Two handlers are equal when they bind the
// same method to the same object, so a handler built afresh finds the one registered earlier.
class BroadcastCallBack {
  public:
    template <typename T>
    static BroadcastCallBack Bind(T* owner, void (T::*method)(const Args&)) {
        static_assert(sizeof(method) <= kMethodBytes, "member pointer larger than expected");
        BroadcastCallBack callback;
        callback.owner_ = owner;
        callback.ownerType_ = std::type_index(typeid(T));
        std::memcpy(callback.method_.data(), &method, sizeof(method));
        callback.invoke_ = [owner, method](const Args& args) { (owner->*method)(args); };
        return callback;
    }

    void operator()(const Args& args) const { invoke_(args); }
    bool operator==(const BroadcastCallBack& other) const {
        return owner_ == other.owner_ && ownerType_ == other.ownerType_ && method_ == other.method_;
    }
    const void* Owner() const { return owner_; }

  private:
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);
    BroadcastCallBack() = default;

    const void* owner_ = nullptr;
    std::type_index ownerType_ = std::type_index(typeid(void));
    std::array<unsigned char, kMethodBytes> method_{};
    std::function<void(const Args&)> invoke_;
};
