#pragma once
// Bus events of the world map's waves.

#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The player's trip has ended.
struct PlayerWaveEndingEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerWaveEndingEvent)
    PlayerWaveEndingEvent() = default;
    PlayerWaveEndingEvent(std::string start, std::string end)
        : StartLocationId(std::move(start)), EndLocationId(std::move(end)) {}
    std::string StartLocationId;
    std::string EndLocationId;
};
HF_TYPE(PlayerWaveEndingEvent, "Scripts.Map.PlayerWaveEndingEvent", HF_BASES(framework::IEvent), .module = "Game")

// A trip under way was given a new end time (the player switched to a faster move).
struct PlayerSpeedUpMovementEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerSpeedUpMovementEvent)
};
HF_TYPE(PlayerSpeedUpMovementEvent, "Scripts.Map.PlayerSpeedUpMovementEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// Ends the running wave of the id now; an id with no running wave is ignored.
struct EndWaveCommandEvent : framework::IEvent {
    HF_EVENT_BODY(EndWaveCommandEvent)
    EndWaveCommandEvent() = default;
    explicit EndWaveCommandEvent(std::string id) : WaveEntity(std::move(id)) {}
    std::string WaveEntity;
};
HF_TYPE(EndWaveCommandEvent, "Scripts.Map.EndWaveCommandEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
