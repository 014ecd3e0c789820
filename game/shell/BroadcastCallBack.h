#pragma once
#include <array>
#include <cstring>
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
        callback.invoke_ = &Call<T>;
        return callback;
    }

    void operator()(const Args& args) const { invoke_(owner_, method_, args); }
    bool operator==(const BroadcastCallBack& other) const {
        return owner_ == other.owner_ && ownerType_ == other.ownerType_ && method_ == other.method_;
    }
    const void* Owner() const { return owner_; }

  private:
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);
    using MethodBytes = std::array<unsigned char, kMethodBytes>;
    BroadcastCallBack() = default;

    // The method back from its bytes, called on its owner. A plain function, so that a handler
    // is copied (as every post copies its list) without a heap allocation.
    template <typename T>
    static void Call(const void* owner, const MethodBytes& bytes, const Args& args) {
        void (T::*method)(const Args&);
        std::memcpy(&method, bytes.data(), sizeof(method));
        (static_cast<T*>(const_cast<void*>(owner))->*method)(args);
    }

    const void* owner_ = nullptr;
    std::type_index ownerType_ = std::type_index(typeid(void));
    MethodBytes method_{};
    void (*invoke_)(const void*, const MethodBytes&, const Args&) = nullptr;
};
