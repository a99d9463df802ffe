#pragma once
// A callable that names its target weakly: an Object and one of its member
// functions. Two delegates are equal when they name the same target and the same
// method, so unsubscribing matches what subscribing added. Once the target is
// destroyed the delegate reads as dead and owners prune it; calling a dead
// delegate throws NullReferenceError.
//
//   Delegate<void(int)> d(this, &Inventory::OnCoins);
//   auto s = Delegate<void(int)>::FromFunction(&LogCoins);  // no target
//
// The free-function form has no target (HasTarget() is false); the event bus
// refuses it because nothing could ever unsubscribe it by owner.

#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/runtime/Errors.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

template <class F>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Signature = R(Args...);

    Delegate() = default;

    // The method may belong to a base class of the target's type.
    template <class T, class C>
    requires std::is_base_of_v<C, T> Delegate(T* target, R (C::*method)(Args...)) { Bind<T, C>(target, method); }
    template <class T, class C>
    requires std::is_base_of_v<C, T> Delegate(T* target, R (C::*method)(Args...) const) { Bind<T, C>(target, method); }
    template <class T, class C>
    requires std::is_base_of_v<C, T> Delegate(T& target, R (C::*method)(Args...)) : Delegate(&target, method) {}
    template <class T, class C>
    requires std::is_base_of_v<C, T> Delegate(T& target, R (C::*method)(Args...) const) : Delegate(&target, method) {}

    static Delegate FromFunction(R (*function)(Args...)) {
        Delegate d;
        d.function_ = function;
        return d;
    }

    // False for a default-constructed delegate.
    bool IsSet() const { return call_ != nullptr || function_ != nullptr; }
    // True for the member-function form.
    bool HasTarget() const { return call_ != nullptr; }
    // A free function never dies; a member delegate lives while its target does.
    bool IsAlive() const { return function_ != nullptr || (call_ != nullptr && static_cast<bool>(target_)); }

    // The target while it lives, else nullptr.
    Object* Target() const { return target_.Get(); }
    // The target's address as bound, alive or not: what owners match on.
    const void* TargetAddress() const { return target_.Address(); }

    R operator()(Args... args) const {
        if (function_) return function_(std::forward<Args>(args)...);
        if (!call_) throw NullReferenceError("Delegate is not set");
        if (!target_) throw NullReferenceError("Delegate target has been destroyed");
        return call_(object_, method_, std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.function_ == b.function_ && a.call_ == b.call_ && a.target_.Address() == b.target_.Address() &&
               std::memcmp(a.method_, b.method_, sizeof(a.method_)) == 0;
    }

private:
    // Member-function pointers are stored as bytes; their size is fixed by the
    // ABI, and the trampoline restores the exact type.
    static constexpr std::size_t kMethodSize = 2 * sizeof(void*);
    using Trampoline = R (*)(void* object, const unsigned char* method, Args&&... args);

    template <class T, class C, class M>
    void Bind(T* target, M method) {
        static_assert(std::is_base_of_v<Object, T>, "a delegate target must be an Object");
        static_assert(sizeof(M) <= kMethodSize, "unexpected member-function pointer size");
        if (!target || !method) throw ArgumentError("Delegate needs a target and a method");
        target_ = WeakRef<Object>(static_cast<Object*>(target));
        object_ = static_cast<void*>(static_cast<C*>(target));
        std::memcpy(method_, &method, sizeof(M));
        call_ = &Call<C, M>;
    }

    template <class T, class M>
    static R Call(void* object, const unsigned char* method, Args&&... args) {
        M m;
        std::memcpy(&m, method, sizeof(M));
        return (static_cast<T*>(object)->*m)(std::forward<Args>(args)...);
    }

    WeakRef<Object> target_;
    void* object_ = nullptr;
    unsigned char method_[kMethodSize] = {};
    Trampoline call_ = nullptr;  // one per (class, method type): part of the identity
    R (*function_)(Args...) = nullptr;
};

}  // namespace platform
