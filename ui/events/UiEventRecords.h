#pragma once
// Records that travel on the bus between features that do not know each other:
// the tutorial's named trigger with a value, and the HUD event naming what the
// player pressed. (The save point's two events are the game core's SaveEvents.h.)

#include <memory>
#include <string>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/events/ITriggerEvent.h"

namespace game::events {

struct TriggerPair : ITriggerEvent {
    HF_EVENT_BODY(TriggerPair)
    TriggerPair(std::string triggerName = {}, std::string triggerValue = {})
        : triggerName_(std::move(triggerName)), triggerValue_(std::move(triggerValue)) {}
    std::string TriggerName() const override { return triggerName_; }
    std::string TriggerValue() const override { return triggerValue_; }

private:
    std::string triggerName_;
    std::string triggerValue_;
};
HF_TYPE(TriggerPair, "Tessary.Events.TriggerPair", HF_BASES(ITriggerEvent), .module = "Game")

// The name of a pressed control or HUD moment, with optional data (may be none).
struct NamedData : framework::IEvent {
    HF_EVENT_BODY(NamedData)
    NamedData(std::string name = {}, std::shared_ptr<const void> data = nullptr)
        : Name(std::move(name)), Data(std::move(data)) {}
    std::string Name;
    std::shared_ptr<const void> Data;
};
HF_TYPE(NamedData, "Tessary.Events.NamedData", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::events
