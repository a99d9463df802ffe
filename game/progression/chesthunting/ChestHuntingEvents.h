/*
 * Carries the milestones of the chest hunting outward as plain values, so listeners need none of
 * the manager's objects. Start and end are published when hunting switches on or off, completion
 * after the mission's points are counted, a claim for each chest, and expiry when a mission's slot
 * runs out.
 */
#pragma once
// What the chest hunting announces on the game core's bus. The four with an
// outside type name ("Some1" to "Some4") go by it in the analytics and cloud
// settings lists.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct ChestHuntingStartedEvent : framework::IEvent {
    HF_EVENT_BODY(ChestHuntingStartedEvent)
    explicit ChestHuntingStartedEvent(std::string name = {}) : eventName(std::move(name)) {}
    std::string eventName;
};
HF_TYPE(ChestHuntingStartedEvent, "Some1", HF_BASES(framework::IEvent), .module = "Game")

struct ChestHuntingEndedEvent : framework::IEvent {
    HF_EVENT_BODY(ChestHuntingEndedEvent)
    explicit ChestHuntingEndedEvent(std::string name = {}) : eventName(std::move(name)) {}
    // The name the ended event was saved under, which can differ from the document's when the
    // state of another event is wiped.
    std::string eventName;
};
HF_TYPE(ChestHuntingEndedEvent, "Some2", HF_BASES(framework::IEvent), .module = "Game")

struct ChestHuntingMissionCompletedEvent : framework::IEvent {
    HF_EVENT_BODY(ChestHuntingMissionCompletedEvent)
    ChestHuntingMissionCompletedEvent(std::int32_t id = 0, std::int32_t difficultyOf = 0, std::int32_t level = 0,
                                      platform::TimeSpan left = {})
        : missionId(id), difficulty(difficultyOf), Level(level), timeLeft(left) {}
    std::int32_t missionId;
    // The MissionDifficulty value as a number.
    std::int32_t difficulty;
    std::int32_t Level;  // the player's level
    // Runs to the end of the mission's slot, not of the event.
    platform::TimeSpan timeLeft;
};
HF_TYPE(ChestHuntingMissionCompletedEvent, "Some3", HF_BASES(framework::IEvent), .module = "Game")

struct ChestHuntingChestClaimedEvent : framework::IEvent {
    HF_EVENT_BODY(ChestHuntingChestClaimedEvent)
    ChestHuntingChestClaimedEvent(std::int32_t id = 0, std::int32_t day = 0) : Id(id), Day(day) {}
    // Published for chests the player claims; those paid out when the event ends are not announced
    // this way.
    std::int32_t Id;   // the chest
    // Part days are cut off: 36 hours after the start gives 1.
    std::int32_t Day;  // whole days since the event started
};
HF_TYPE(ChestHuntingChestClaimedEvent, "Some4", HF_BASES(framework::IEvent), .module = "Game")

struct ChestHuntingMissionExpiredEvent : framework::IEvent {
    HF_EVENT_BODY(ChestHuntingMissionExpiredEvent)
    ChestHuntingMissionExpiredEvent(std::int32_t id = 0, std::int32_t difficultyOf = 0, bool complete = false)
        : missionId(id), difficulty(difficultyOf), isComplete(complete) {}
    std::int32_t missionId;
    std::int32_t difficulty;
    // Read from the old mission before its replacement is drawn.
    bool isComplete;
};
HF_TYPE(ChestHuntingMissionExpiredEvent, "Survival.ChestHunting.ChestHuntingMissionExpiredEvent",
        HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
