#pragma once
// A handler of the string-keyed messenger: a callable bound to a receiver and
// an operation. Two handlers are equal when receiver and operation are the
// same, so a handler made anew for removal finds the registered one. The
// receiver is held weakly; a handler whose receiver has gone is never called.

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/building/messenger/MessengerReceiver.h"

namespace game {

// What the table keeps of every handler, whatever its signature.
class MessengerHandlerBase {
public:
    virtual ~MessengerHandlerBase() = default;
    bool Alive() const { return receiver_.Alive(); }
    bool SameAs(const MessengerHandlerBase& other) const {
        return receiver_.Identity() == other.receiver_.Identity() && operation_ == other.operation_;
    }

protected:
    MessengerHandlerBase() = default;
    MessengerHandlerBase(MessengerReceiver receiver, std::string operation)
        : receiver_(std::move(receiver)), operation_(std::move(operation)) {}

    template <class P>
    static std::string OperationKey(const P& pointer) {
        std::string key(sizeof(P), '\0');
        std::memcpy(key.data(), &pointer, sizeof(P));
        return key;
    }

private:
    MessengerReceiver receiver_;
    std::string operation_;  // the bytes of the member or function pointer
};

template <class Signature>
class MessengerHandler;

template <class Result, class... Args>
class MessengerHandler<Result(Args...)> : public MessengerHandlerBase {
public:
    using Call = std::function<Result(Args...)>;

    // The empty handler.
    MessengerHandler() = default;

    // A receiver, a key naming the operation (any stable address) and the call.
    MessengerHandler(MessengerReceiver receiver, const void* operation, Call call)
        : MessengerHandlerBase(std::move(receiver), OperationKey(operation)), call_(std::move(call)) {}

    // A member of a scene object or of an object shared through shared_ptr.
    template <class R, std::enable_if_t<std::is_base_of_v<platform::Object, R>, int> = 0>
    static MessengerHandler Bind(R& receiver, Result (R::*operation)(Args...)) {
        R* target = &receiver;
        return MessengerHandler(MessengerReceiver::Of(receiver), OperationKey(operation),
                                [target, operation](Args... args) -> Result { return (target->*operation)(args...); });
    }
    template <class R>
    static MessengerHandler Bind(const std::shared_ptr<R>& receiver, Result (R::*operation)(Args...)) {
        R* target = receiver.get();
        return MessengerHandler(MessengerReceiver::Of(receiver), OperationKey(operation),
                                [target, operation](Args... args) -> Result { return (target->*operation)(args...); });
    }
    static MessengerHandler Function(Result (*function)(Args...)) {
        return MessengerHandler(MessengerReceiver{}, OperationKey(function), function);
    }

    bool Empty() const { return !call_; }
    Result operator()(Args... args) const { return call_(args...); }

private:
    MessengerHandler(MessengerReceiver receiver, std::string operation, Call call)
        : MessengerHandlerBase(std::move(receiver), std::move(operation)), call_(std::move(call)) {}

    Call call_;
};

} // namespace game
