#pragma once
// A non-owning handle that reads as empty once its target is destroyed.

#include <atomic>
#include <memory>

#include "platform/runtime/Object.h"

namespace platform {

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target)
        : target_(target), token_(target ? static_cast<const Object*>(target)->LivenessToken() : nullptr) {}
    WeakRef(T& target) : WeakRef(&target) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& other) : WeakRef(other.Get()) {}

    // The target while it lives, else nullptr.
    T* Get() const { return Alive() ? target_ : nullptr; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // True when this handle was never set or its target has died.
    bool Expired() const { return !Alive(); }
    void Reset() { target_ = nullptr; token_.reset(); }

    // Identity of the target as set, whether or not it still lives: used for
    // matching (for example unsubscribe) without touching the object.
    const void* Address() const { return target_; }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.target_ == b.target_; }

private:
    bool Alive() const { return token_ && token_->load(std::memory_order_acquire); }

    T* target_ = nullptr;
    std::shared_ptr<std::atomic<bool>> token_;
};

} // namespace platform
