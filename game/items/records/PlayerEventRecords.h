#pragma once
// What the player character publishes for other features and the analytics:
// auto mode, death, fights, level, radiation, revival, starvation, stealth and
// survival time. The analytics read the members by name through the field
// lists: names and members keep their spellings ("Retriet" included). The
// drone count change is PlayerDronesEvent (game/core/events/CurrencyEvents.h).
//
// PlayerAutoPlayEvent and PlayerStealthEvent are single objects owned by their
// publisher and refilled on each occasion: a subscriber copies what it keeps.

#include <cstdint>
#include <string>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// What the analytics read of a level record.
class IAnalyticsLevelEvent : public virtual framework::IEvent {
public:
    virtual std::int32_t GetLevel() const = 0;
};
HF_TYPE(IAnalyticsLevelEvent, "game.IAnalyticsLevelEvent", HF_BASES(framework::IEvent), .module = "Game")

struct PlayerAutoPlayEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerAutoPlayEvent)
    static constexpr const char* kStart = "Start";
    static constexpr const char* kFinish = "FINISH";

    std::string Duration;
    std::string Reason;
    std::string State;

    // Auto mode starts at nowMs (the time service's milliseconds).
    void MarkStart(std::int64_t nowMs);
    // Auto mode stops for reason ("Player", "NothingToCollect", "Death", "InventoryFull").
    void MarkStop(const std::string& reason, std::int64_t nowMs);

private:
    std::int64_t startMs_ = 0;
};
HF_RECORD(PlayerAutoPlayEvent, Duration, Reason, State)
HF_TYPE(PlayerAutoPlayEvent, "game.PlayerAutoPlayEvent", HF_BASES(framework::IEvent), .module = "Game")

// The source of the hit that left the player below 1 health.
struct PlayerDeathEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerDeathEvent)
    std::string Source;
};
HF_RECORD(PlayerDeathEvent, Source)
HF_TYPE(PlayerDeathEvent, "game.PlayerDeathEvent", HF_BASES(framework::IEvent), .module = "Game")

struct PlayerFightResultEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerFightResultEvent)
    static constexpr const char* kVictory = "Victory";
    static constexpr const char* kDefeat = "Defeat";
    static constexpr const char* kRetreat = "Retriet";
    std::string Source;
    std::string Result;
    std::int32_t RawDamage = 0;
    std::int32_t TakenDamage = 0;
};
HF_RECORD(PlayerFightResultEvent, Source, Result, RawDamage, TakenDamage)
HF_TYPE(PlayerFightResultEvent, "game.PlayerFightResultEvent", HF_BASES(framework::IEvent), .module = "Game")

struct PlayerLevelUp : IAnalyticsLevelEvent {
    HF_EVENT_BODY(PlayerLevelUp)
    explicit PlayerLevelUp(std::int32_t level = 0) : Level(level) {}
    std::int32_t GetLevel() const override { return Level; }
    std::int32_t Level;
};
HF_RECORD(PlayerLevelUp, Level)
HF_TYPE(PlayerLevelUp, "game.PlayerLevelUp", HF_BASES(IAnalyticsLevelEvent), .module = "Game")

struct PlayerRadiationEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerRadiationEvent)
    float Radiation = 0.0f;
};
HF_RECORD(PlayerRadiationEvent, Radiation)
HF_TYPE(PlayerRadiationEvent, "game.PlayerRadiationEvent", HF_BASES(framework::IEvent), .module = "Game")

struct PlayerReviveEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerReviveEvent)
    static constexpr const char* kUsingDrones = "UsingDrones";
    static constexpr const char* kWithoutDrones = "WithoutDrones";
    std::string With;
};
HF_RECORD(PlayerReviveEvent, With)
HF_TYPE(PlayerReviveEvent, "game.PlayerReviveEvent", HF_BASES(framework::IEvent), .module = "Game")

// Hunger ("Food") or water ("WATER") reached 0 or left it; Duration is the time since its previous such change.
struct PlayerStarvationEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerStarvationEvent)
    static constexpr const char* kFood = "Food";
    static constexpr const char* kWater = "WATER";
    std::string Duration;
    std::string StatName;
};
HF_RECORD(PlayerStarvationEvent, Duration, StatName)
HF_TYPE(PlayerStarvationEvent, "game.PlayerStarvationEvent", HF_BASES(framework::IEvent), .module = "Game")

struct PlayerStealthEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerStealthEvent)
    bool IsSneaking = false;
};
HF_RECORD(PlayerStealthEvent, IsSneaking)
HF_TYPE(PlayerStealthEvent, "game.PlayerStealthEvent", HF_BASES(framework::IEvent), .module = "Game")

// Whole seconds since the last respawn, in decimal.
struct PlayerSurviveTime : framework::IEvent {
    HF_EVENT_BODY(PlayerSurviveTime)
    std::string SurviveTime;
};
HF_RECORD(PlayerSurviveTime, SurviveTime)
HF_TYPE(PlayerSurviveTime, "game.PlayerSurviveTime", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
