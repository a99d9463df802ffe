#pragma once
// The string-keyed messenger: a handler registered under an event name is
// called by every broadcast of that name, in the order of registration, with
// the broadcast's arguments. The four classes differ only in the number of
// arguments a handler takes; all share the running engine's table.
//
// A broadcast calls a snapshot of the handlers taken when it starts, so
// handlers may add, remove and broadcast; a handler removed meanwhile is still
// called, but one whose receiver was destroyed meanwhile is skipped. A failing
// handler ends the broadcast and reaches the sender, except in the plain
// broadcast of EventMessengerArg1, which logs it and goes on.

#include <exception>
#include <functional>
#include <string_view>

#include "game/building/messenger/EventMessengerTable.h"
#include "platform/runtime/Log.h"

namespace game {

template <bool LogsHandlerFailures, class... Args>
class BasicEventMessenger {
public:
    template <class Result>
    static void AddListener(std::string_view eventType, const MessengerHandler<Result(Args...)>& handler) {
        EventMessengerTable::Current().AddListener(eventType, handler);
    }
    // Without a table (none made yet, or the engine going down) there is
    // nothing to remove.
    template <class Result>
    static void RemoveListener(std::string_view eventType, const MessengerHandler<Result(Args...)>& handler) {
        if (EventMessengerTable* table = EventMessengerTable::Find()) table->RemoveListener(eventType, handler);
    }

    static void Broadcast(std::string_view eventType, Args... args) {
        BroadcastWithMode(eventType, args..., EventMessengerTable::Current().DefaultMode());
    }
    static void BroadcastWithMode(std::string_view eventType, Args... args, MessengerMode mode) {
        EventMessengerTable& table = EventMessengerTable::Current();
        table.CheckBroadcast(eventType, mode);
        for (const auto& handler : table.GetHandlers<void(Args...)>(eventType)) {
            if (!handler->Alive()) continue;
            if constexpr (LogsHandlerFailures) {
                try {
                    (*handler)(args...);
                } catch (const std::exception& error) {
                    platform::Log::Exception(error);
                }
            } else {
                (*handler)(args...);
            }
        }
    }

    // Result handlers: each result goes to returnCall before the next handler
    // runs. Broadcast<int>(name, args..., returnCall).
    template <class Result>
    static void Broadcast(std::string_view eventType, Args... args, const std::function<void(Result)>& returnCall) {
        BroadcastWithMode<Result>(eventType, args..., returnCall, EventMessengerTable::Current().DefaultMode());
    }
    template <class Result>
    static void BroadcastWithMode(std::string_view eventType, Args... args, const std::function<void(Result)>& returnCall,
                                  MessengerMode mode) {
        EventMessengerTable& table = EventMessengerTable::Current();
        table.CheckBroadcast(eventType, mode);
        for (const auto& handler : table.GetHandlers<Result(Args...)>(eventType)) {
            if (!handler->Alive()) continue;
            returnCall((*handler)(args...));
        }
    }
};

class EventMessenger : public BasicEventMessenger<false> {};

template <class T>
class EventMessengerArg1 : public BasicEventMessenger<true, T> {};

template <class T, class U>
class EventMessengerArg2 : public BasicEventMessenger<false, T, U> {};

template <class T, class U, class V>
class EventMessengerArg3 : public BasicEventMessenger<false, T, U, V> {};

} // namespace game
