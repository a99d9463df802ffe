#pragma once
// A craft was refused for missing ingredients while its result would have fitted.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BlueprintEntity;

struct CraftResourcesMissingEvent : framework::IEvent {
    HF_EVENT_BODY(CraftResourcesMissingEvent)
    explicit CraftResourcesMissingEvent(const BlueprintEntity* blueprint = nullptr) : Blueprint(blueprint) {}
    // The catalogue's entity; it lives as long as the catalogue.
    const BlueprintEntity* Blueprint;
};
HF_TYPE(CraftResourcesMissingEvent, "Survival.Events.CraftResourcesMissingEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
