#pragma once
// The companion's announcements on the game core's bus, and the move command
// the player's errands send to the companion's body.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/events/IEvent.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ICompanion;

// A live companion was set.
struct CompanionCreatedEvent : framework::IEvent {
    HF_EVENT_BODY(CompanionCreatedEvent)
    explicit CompanionCreatedEvent(std::shared_ptr<ICompanion> c = nullptr) : companion(std::move(c)) {}
    std::shared_ptr<ICompanion> companion;
};
HF_TYPE(CompanionCreatedEvent, "Survival.Companions.CompanionCreatedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// The live companion was replaced or cleared (it is the one being dropped).
struct CompanionDestroyedEvent : framework::IEvent {
    HF_EVENT_BODY(CompanionDestroyedEvent)
    explicit CompanionDestroyedEvent(std::shared_ptr<ICompanion> c = nullptr) : companion(std::move(c)) {}
    std::shared_ptr<ICompanion> companion;
};
HF_TYPE(CompanionDestroyedEvent, "Survival.Companions.CompanionDestroyedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// An entity was made current.
struct CompanionActivatedEvent : framework::IEvent {
    HF_EVENT_BODY(CompanionActivatedEvent)
    bool companionWasActive = true;
};
HF_TYPE(CompanionActivatedEvent, "Survival.Companions.CompanionActivatedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// An errand charges part of the companion's lifetime (ms).
struct ConsumeCompanionTimeEvent : framework::IEvent {
    HF_EVENT_BODY(ConsumeCompanionTimeEvent)
    ConsumeCompanionTimeEvent(std::int64_t consume = 0, std::int64_t minRemaining = 0)
        : Consume(consume), MinRemaining(minRemaining) {}
    std::int64_t Consume = 0;
    std::int64_t MinRemaining = 0;
};
HF_TYPE(ConsumeCompanionTimeEvent, "Survival.Companions.ConsumeCompanionTimeEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// The companion died from a hit (analytics "Pet Death").
struct CompanionKilledEvent : framework::IEvent {
    HF_EVENT_BODY(CompanionKilledEvent)
    static constexpr const char* kAnalyticsName = "Pet Death";
    explicit CompanionKilledEvent(std::string source = {}) : Source(std::move(source)) {}
    std::string Source;
};
HF_TYPE(CompanionKilledEvent, "Survival.Companions.CompanionKilledEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// A companion errand finished (analytics "Pet Loot").
struct CompanionInteractionDoneEvent : framework::IEvent {
    HF_EVENT_BODY(CompanionInteractionDoneEvent)
    static constexpr const char* kAnalyticsName = "Pet Loot";
};
HF_TYPE(CompanionInteractionDoneEvent, "Survival.Companions.CompanionInteractionDoneEvent",
        HF_BASES(framework::IEvent), .module = "Game")

// Sends the companion's body to a point; the callback runs once it is there
// (also after a warp), at most once. Dropped while it appears, is dead or
// already walks to a point.
struct CompanionMoveCommand : framework::IEvent {
    HF_EVENT_BODY(CompanionMoveCommand)
    CompanionMoveCommand(platform::Vector3 point = {}, std::function<void()> callback = {})
        : Point(point), Callback(std::move(callback)) {}
    platform::Vector3 Point;
    std::function<void()> Callback;
};
HF_TYPE(CompanionMoveCommand, "Survival.Companions.CompanionMoveCommand", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
