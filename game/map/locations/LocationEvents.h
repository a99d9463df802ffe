#pragma once
// The map has opened at the location the player may enter (IsEnter false), or
// the player has entered a location (IsEnter true). Id is none when the map
// opens with no enterable location.

#include <optional>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct OpenSceneLocationEvent : framework::IEvent {
    HF_EVENT_BODY(OpenSceneLocationEvent)
    OpenSceneLocationEvent() = default;
    OpenSceneLocationEvent(std::optional<std::string> id, bool isEnter) : Id(std::move(id)), IsEnter(isEnter) {}
    std::optional<std::string> Id;
    bool IsEnter = false;
};
HF_TYPE(OpenSceneLocationEvent, "Survival.Events.OpenSceneLocationEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
