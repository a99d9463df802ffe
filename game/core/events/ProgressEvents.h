#pragma once
// Bus events of the player's progress that carry little or no data: the energy
// state (the HUD's infinite-energy icon refreshes on it), level-ups, the count
// of blueprints waiting to be learned and the experience boost.
#include <cstdint>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "services/analytics/events/AccrualEvents.h"

namespace game {

struct EnergyStateChangedEvent : framework::IEvent {
    HF_EVENT_BODY(EnergyStateChangedEvent)
};
HF_TYPE(EnergyStateChangedEvent, "Survival.Events.EnergyStateChangedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

struct ExperienceBoostChangedEvent : framework::IEvent {
    HF_EVENT_BODY(ExperienceBoostChangedEvent)
};
HF_TYPE(ExperienceBoostChangedEvent, "Survival.Events.ExperienceBoostChangedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

struct LevelReachedEvent : services::ILevelEvent {
    HF_EVENT_BODY(LevelReachedEvent)
    explicit LevelReachedEvent(std::int32_t level = 0) : Level(level) {}
    std::int32_t GetLevel() const override { return Level; }
    std::int32_t Level;
};
HF_RECORD(LevelReachedEvent, Level)
HF_TYPE(LevelReachedEvent, "Survival.Events.LevelReachedEvent", HF_BASES(services::ILevelEvent), .module = "Game",
        .stableName = "Level Reached")

struct UnlearnedBlueprintsCountEvent : framework::IEvent {
    HF_EVENT_BODY(UnlearnedBlueprintsCountEvent)
    explicit UnlearnedBlueprintsCountEvent(std::int32_t count = 0) : Count(count) {}
    std::int32_t Count;
};
HF_TYPE(UnlearnedBlueprintsCountEvent, "Survival.Events.UnlearnedBlueprintsCountEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
