#pragma once
// One registration on the event bus: a weak reference to the subscriber and the
// identity of the method through which the event reaches it.
//
// A registration is live while its target exists; the bus never keeps the target
// alive. A registration matches a handler when it names the very same target
// object and the same method (see TypedSubscription::Matches).

#include <atomic>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "framework/events/IEvent.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

// How the bus calls a registration from its own array: a function that puts
// the object and the method (kept as bytes) back together. The bus copies it
// into its slots, so that a delivery does not load the registration itself.
struct DirectCall {
    static constexpr std::size_t kMethodSize = 2 * sizeof(void*);
    using Invoker = void (*)(const DirectCall& call, const IEvent& event);

    Invoker invoke = nullptr;
    void* object = nullptr;
    alignas(void*) unsigned char method[kMethodSize] = {};
};

class EventSubscription {
public:
    virtual ~EventSubscription() = default;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    bool IsLive() const { return alive_->load(std::memory_order_acquire); }
    // The target's liveness flag, which the bus keeps beside the registration so
    // that a delivery checks it without loading the registration itself. Valid
    // while this registration exists (it holds the target's token).
    const std::atomic<bool>* LivenessFlag() const { return alive_; }
    // The target while it lives, else nullptr.
    platform::Object* Target() const { return target_.Get(); }

    // Calls the method on the target with the event when the target is live;
    // does nothing otherwise. Exceptions of the method pass through.
    void Execute(const IEvent& event) const {
        if (IsLive()) Invoke(event);
    }
    // Calls the method; the caller has just seen the target live.
    void ExecuteLive(const IEvent& event) const { Invoke(event); }
    // The same call for the bus's slots (valid while this registration exists).
    const DirectCall& Direct() const { return direct_; }

    // Identifies the handler's signature, so the bus can compare handlers of one
    // signature without a checked cast.
    virtual const void* HandlerKind() const = 0;

    // Set by a delivery that found the target gone; the list drops it afterwards.
    bool FoundDead() const { return foundDead_; }
    void MarkFoundDead() { foundDead_ = true; }

protected:
    explicit EventSubscription(platform::Object* target)
        : target_(target), alive_(target ? target->LivenessToken().get() : &kNeverLive) {
        direct_.invoke = &CallThrough;
        direct_.object = this;
    }

    virtual void Invoke(const IEvent& event) const = 0;

    // Unless a subclass knows a shorter way, the direct call goes through Invoke.
    DirectCall direct_;

private:
    static void CallThrough(const DirectCall& call, const IEvent& event) {
        static_cast<const EventSubscription*>(call.object)->Invoke(event);
    }

private:
    // What a registration made for an already destroyed target watches.
    static inline const std::atomic<bool> kNeverLive{false};

    platform::WeakRef<platform::Object> target_;
    const std::atomic<bool>* alive_;
    bool foundDead_ = false;
};

namespace detail {

// A bus handler for events of type T: takes the event as a T.
template <class T>
class TypedSubscription : public EventSubscription {
public:
    using Handler = platform::Delegate<void(const T&)>;

    explicit TypedSubscription(Handler handler)
        : EventSubscription(handler.Target()), handler_(std::move(handler)) {}

    const Handler& GetHandler() const { return handler_; }

    static const void* Kind() { return &kKind; }
    const void* HandlerKind() const override { return Kind(); }

    // The same target object (identity) and the same method, while live.
    bool Matches(const Handler& handler) const { return IsLive() && handler_ == handler; }

protected:
    void Invoke(const IEvent& event) const override { handler_(Cast(event)); }

    // The bus only hands over events assignable to T. A plain downcast serves
    // single inheritance. Through a virtual or shared IEvent base the checked cast
    // is needed; its result lies at a fixed distance from the IEvent part for a
    // given complete type, so it is worked out once per complete type and reused.
    const T& Cast(const IEvent& event) const {
        if constexpr (std::is_same_v<T, IEvent>) {
            return event;
        } else if constexpr (requires { static_cast<const T&>(event); }) {
            return static_cast<const T&>(event);
        } else {
            const std::type_info& complete = typeid(event);
            const auto* from = reinterpret_cast<const unsigned char*>(&event);
            if (castFor_ != &complete) {
                const T& cast = dynamic_cast<const T&>(event);
                castOffset_ = reinterpret_cast<const unsigned char*>(&cast) - from;
                castFor_ = &complete;
                return cast;
            }
            return *reinterpret_cast<const T*>(from + castOffset_);
        }
    }

private:
    static constexpr char kKind = 0;

    Handler handler_;
    mutable const std::type_info* castFor_ = nullptr;
    mutable std::ptrdiff_t castOffset_ = 0;
};

// Whether the bus hands an event over to a handler taking T by a plain cast
// (then it may call the handler's method from its own slot).
template <class T>
inline constexpr bool kPlainCast =
    std::is_same_v<T, IEvent> || requires(const IEvent& event) { static_cast<const T&>(event); };

// The same registration made from a target and a method of a known class: it
// calls the method directly instead of through the delegate, which has already
// been found live by the bus. Matching still goes by the delegate.
template <class T, class D>
class MethodSubscription final : public TypedSubscription<T> {
public:
    using Method = void (D::*)(const T&);

    MethodSubscription(typename TypedSubscription<T>::Handler handler, D* object, Method method)
        : TypedSubscription<T>(std::move(handler)), object_(object), method_(method) {
        if constexpr (kPlainCast<T>) {
            static_assert(sizeof(Method) <= DirectCall::kMethodSize, "unexpected member-function pointer size");
            this->direct_.invoke = &CallMethod;
            this->direct_.object = object;
            std::memcpy(this->direct_.method, &method, sizeof(Method));
        }
    }

private:
    void Invoke(const IEvent& event) const override { (object_->*method_)(this->Cast(event)); }

    static void CallMethod(const DirectCall& call, const IEvent& event) {
        Method method;
        std::memcpy(&method, call.method, sizeof(Method));
        D* object = static_cast<D*>(call.object);
        if constexpr (std::is_same_v<T, IEvent>)
            (object->*method)(event);
        else
            (object->*method)(static_cast<const T&>(event));
    }

    D* object_;
    Method method_;
};

// The class and the event type of a handler method.
template <class M>
struct MethodOf;
template <class D, class U>
struct MethodOf<void (D::*)(const U&)> {
    using Class = D;
    using Event = U;
};

// The registration of a method named at compile time: the bus's slot calls it
// through one function made for this method, with no member-function pointer
// in between. Matching still goes by the delegate, so it is the same
// registration as a MethodSubscription of that method.
template <auto Method>
class BoundMethodSubscription final : public TypedSubscription<typename MethodOf<decltype(Method)>::Event> {
public:
    using T = typename MethodOf<decltype(Method)>::Event;
    using D = typename MethodOf<decltype(Method)>::Class;

    BoundMethodSubscription(typename TypedSubscription<T>::Handler handler, D* object)
        : TypedSubscription<T>(std::move(handler)), object_(object) {
        if constexpr (kPlainCast<T>) {
            this->direct_.invoke = &CallMethod;
            this->direct_.object = object;
        }
    }

private:
    void Invoke(const IEvent& event) const override { (object_->*Method)(this->Cast(event)); }

    static void CallMethod(const DirectCall& call, const IEvent& event) {
        D* object = static_cast<D*>(call.object);
        if constexpr (std::is_same_v<T, IEvent>)
            (object->*Method)(event);
        else
            (object->*Method)(static_cast<const T&>(event));
    }

    D* object_;
};

} // namespace detail
} // namespace framework
