#pragma once
// Bus events of trips and entries: a run was asked for without enough energy,
// and the player has entered a location's scene.

#include "framework/events/IEvent.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/map/locations/LocationTypes.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The destination is carried by id: the buy-energy popup may keep the event
// past the entity's scene.
struct NeedEnergySpeedUpEvent : framework::IEvent {
    HF_EVENT_BODY(NeedEnergySpeedUpEvent)
    NeedEnergySpeedUpEvent() = default;
    NeedEnergySpeedUpEvent(LocationsId start, LocationsId end)
        : StartLocationId(std::move(start)), EndLocation(std::move(end)) {}
    LocationsId StartLocationId;
    LocationsId EndLocation;
};
HF_TYPE(NeedEnergySpeedUpEvent, "Scripts.Map.NeedEnergySpeedUpEvent", HF_BASES(framework::IEvent), .module = "Game")

struct PlayerEnterLocationEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerEnterLocationEvent)
    PlayerEnterLocationEvent() = default;
    PlayerEnterLocationEvent(Difficulty difficulty, LocationsId location)
        : DifficultyType(difficulty), Location(std::move(location)) {}
    Difficulty DifficultyType = Difficulty::None;
    LocationsId Location;
};
HF_TYPE(PlayerEnterLocationEvent, "Scripts.Map.PlayerEnterLocationEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
