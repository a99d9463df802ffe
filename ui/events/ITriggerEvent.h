#pragma once
// The tutorial's trigger interface: a trigger name and value that can start a
// step. The UI's named triggers and the game's condition records both carry it.

#include <string>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ITriggerEvent : public virtual framework::IEvent {
public:
    virtual std::string TriggerName() const = 0;
    virtual std::string TriggerValue() const = 0;
};
HF_TYPE(ITriggerEvent, "Survival.Tutorial.ITriggerEvent", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
