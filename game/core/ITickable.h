#pragma once
// Something the game core ticks every frame with the game clock's time, and the
// two bus events by which it joins and leaves the tick.

#include <cstdint>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ITickable {
public:
    virtual ~ITickable() = default;
    // now: the game clock's current time in Unix milliseconds, one reading per frame.
    virtual void Tick(std::int64_t now) = 0;

protected:
    ITickable() = default;
};
HF_TYPE(ITickable, "Survival.CoreLogic.ITickable", HF_NO_BASES, .module = "Game")

struct RegisterTickableEvent : framework::IEvent {
    HF_EVENT_BODY(RegisterTickableEvent)
    explicit RegisterTickableEvent(ITickable* t = nullptr) : tickable(t) {}
    ITickable* tickable = nullptr;
};
HF_TYPE(RegisterTickableEvent, "Survival.CoreLogic.RegisterTickableEvent", HF_BASES(framework::IEvent),
        .module = "Game")

struct UnregisterTickableEvent : framework::IEvent {
    HF_EVENT_BODY(UnregisterTickableEvent)
    explicit UnregisterTickableEvent(ITickable* t = nullptr) : tickable(t) {}
    ITickable* tickable = nullptr;
};
HF_TYPE(UnregisterTickableEvent, "Survival.CoreLogic.UnregisterTickableEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
