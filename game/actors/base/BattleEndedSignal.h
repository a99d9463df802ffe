#pragma once
// The end of one fight between the player and a character, for the analytics
// layer ("Player FightResult"): a creature died ("Victory"), the player died
// ("Defeat"), or a hunter gave the player up ("Retriet").

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct BattleEndedSignal : framework::IEvent {
    HF_EVENT_BODY(BattleEndedSignal)
    static constexpr const char* kEventName = "Player FightResult";
    static constexpr const char* kVictory = "Victory";
    static constexpr const char* kDefeat = "Defeat";
    static constexpr const char* kRetreat = "Retriet";

    BattleEndedSignal() = default;
    BattleEndedSignal(std::string enemyName, std::string result, std::int32_t attempted, std::int32_t dealt)
        : EnemyName(std::move(enemyName)), Result(std::move(result)), DamageAttempted(attempted), DamageDealt(dealt) {}

    std::string EnemyName;
    std::string Result;
    std::string Details;  // no publisher fills it
    std::int32_t DamageAttempted = 0;
    std::int32_t DamageDealt = 0;
};
HF_RECORD(BattleEndedSignal, EnemyName, Result, Details, DamageAttempted, DamageDealt)
HF_TYPE(BattleEndedSignal, "Survival.Events.BattleEndedSignal", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
