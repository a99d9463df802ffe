#pragma once
// Bus events of a raid location's noise: a wave's threshold was passed (its
// position in the location's wave list; published before its enemies are
// made), and a neighbour wall was wrecked (its unique id).

#include <cstdint>
#include <string>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct RaidWaveSpawnedEvent : framework::IEvent {
    HF_EVENT_BODY(RaidWaveSpawnedEvent)
    explicit RaidWaveSpawnedEvent(std::int32_t waveIndex = 0) : WaveIndex(waveIndex) {}
    std::int32_t WaveIndex = 0;
};
HF_TYPE(RaidWaveSpawnedEvent, "Noise.Events.RaidWaveSpawnedEvent", HF_BASES(framework::IEvent), .module = "Game")

struct WallDestroyedEvent : framework::IEvent {
    HF_EVENT_BODY(WallDestroyedEvent)
    explicit WallDestroyedEvent(std::string uniqueId = {}) : UniqueId(std::move(uniqueId)) {}
    std::string UniqueId;
};
HF_TYPE(WallDestroyedEvent, "Noise.Events.WallDestroyedEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
