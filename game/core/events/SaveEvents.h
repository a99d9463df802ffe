#pragma once
// The two bus events of a save point, both published by the SaveController:
// SaveRequestedEvent (which only the controller answers), then BeforeSaveEvent,
// on which every saver writes its pending state into the stores before the
// framework's saved data and the PrefsStore snapshot are written.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct SaveRequestedEvent : framework::IEvent {
    HF_EVENT_BODY(SaveRequestedEvent)
};
HF_TYPE(SaveRequestedEvent, "Survival.CoreLogic.SaveRequestedEvent", HF_BASES(framework::IEvent), .module = "Game")

struct BeforeSaveEvent : framework::IEvent {
    HF_EVENT_BODY(BeforeSaveEvent)
};
HF_TYPE(BeforeSaveEvent, "Survival.CoreLogic.BeforeSaveEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
