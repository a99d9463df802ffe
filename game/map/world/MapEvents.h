/*
 * Carries single values from MapController to the bus: MoveTo sends the visit count before it
 * writes the model and the move type after, and SelectLocation sends the id of an accepted tap.
 */
#pragma once
// Bus events of the map controller: a location's visit count after a move, the
// player's move type, and a tap on a location.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/map/locations/LocationTypes.h"
#include "game/map/travel/PathRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct VisitCountEventData : framework::IEvent {
    HF_EVENT_BODY(VisitCountEventData)
    VisitCountEventData() = default;
    explicit VisitCountEventData(std::int32_t count) : VisitCount(count) {}
    // The count after the move; an arrival repeats the number already sent at departure.
    std::int32_t VisitCount = 0;
};
HF_TYPE(VisitCountEventData, "Scripts.Map.VisitCountEventData", HF_BASES(framework::IEvent), .module = "Game")

struct MoveTypeEvent : framework::IEvent {
    HF_EVENT_BODY(MoveTypeEvent)
    MoveTypeEvent() = default;
    // The qualified name is needed because the field MoveType hides the enum inside the struct.
    explicit MoveTypeEvent(game::MoveType type) : MoveType(type) {}
    game::MoveType MoveType = game::MoveType::None;
};
HF_TYPE(MoveTypeEvent, "Scripts.Map.MoveTypeEvent", HF_BASES(framework::IEvent), .module = "Game")

struct LocationSelectEvent : framework::IEvent {
    HF_EVENT_BODY(LocationSelectEvent)
    LocationSelectEvent() = default;
    // Takes its own copy, so the event does not depend on the location entity.
    explicit LocationSelectEvent(LocationsId id) : LocationId(std::move(id)) {}
    LocationsId LocationId;
};
HF_TYPE(LocationSelectEvent, "Scripts.Map.LocationSelectEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
