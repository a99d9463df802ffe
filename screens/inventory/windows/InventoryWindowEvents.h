#pragma once
// Bus records of the bag window: one field-less event per timed buff, raised
// when that buff starts or ends (the timed effect icons follow them).

#include "framework/events/EventManager.h"
#include "platform/runtime/TypeInfo.h"

namespace game::inventory {

struct DamageColdWeaponsBuffChanged : framework::IEvent {
    HF_EVENT_BODY(DamageColdWeaponsBuffChanged)
};
HF_TYPE(DamageColdWeaponsBuffChanged, "game.DamageColdWeaponsBuffChanged", HF_BASES(framework::IEvent), .module = "Game")

struct ResistanceDamageBuffChanged : framework::IEvent {
    HF_EVENT_BODY(ResistanceDamageBuffChanged)
};
HF_TYPE(ResistanceDamageBuffChanged, "game.ResistanceDamageBuffChanged", HF_BASES(framework::IEvent), .module = "Game")

struct InvisibleGenomBuffChanged : framework::IEvent {
    HF_EVENT_BODY(InvisibleGenomBuffChanged)
};
HF_TYPE(InvisibleGenomBuffChanged, "game.InvisibleGenomBuffChanged", HF_BASES(framework::IEvent), .module = "Game")

struct HealthRegeneratorBuffChanged : framework::IEvent {
    HF_EVENT_BODY(HealthRegeneratorBuffChanged)
};
HF_TYPE(HealthRegeneratorBuffChanged, "game.HealthRegeneratorBuffChanged", HF_BASES(framework::IEvent), .module = "Game")

struct SpeedAcceleratorBuffChanged : framework::IEvent {
    HF_EVENT_BODY(SpeedAcceleratorBuffChanged)
};
HF_TYPE(SpeedAcceleratorBuffChanged, "game.SpeedAcceleratorBuffChanged", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::inventory
