/*
 * Defines three bus messages that describe battle pass progress by value. They carry names and
 * numbers instead of entity pointers, so a handler can keep one without depending on the lifetime
 * of a season, level or reward. Their constructors take a value for each field, and the numbers
 * have no defaults of their own.
 */
#pragma once
// What the battle pass announces on the bus: a level completed, a reward
// granted (a stash payout too, with no season and level 0), the premium track
// opened.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct BattlePassLevelReachedEvent : framework::IEvent {
    HF_EVENT_BODY(BattlePassLevelReachedEvent)
    BattlePassLevelReachedEvent(std::string battlePassName, std::int32_t level)
        : BattlePassName(std::move(battlePassName)), Level(level) {}
    // Taken by value and moved in: a caller that passes a named string keeps its own copy, and a
    // temporary is not copied.
    std::string BattlePassName;
    std::int32_t Level;
};
HF_TYPE(BattlePassLevelReachedEvent, "Survival.BattlePass.BattlePassLevelReachedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

struct BattlePassRewardCollectedEvent : framework::IEvent {
    HF_EVENT_BODY(BattlePassRewardCollectedEvent)
    BattlePassRewardCollectedEvent(std::string battlePassName, std::string itemName, std::int32_t level,
                                   std::int32_t count)
        : BattlePassName(std::move(battlePassName)), ItemName(std::move(itemName)), Level(level), Count(count) {}
    std::string BattlePassName;
    // The item's name as text, not its numeric catalogue id.
    std::string ItemName;
    // Level precedes Count in the constructor and both are int32, so swapped arguments would
    // compile without an error.
    std::int32_t Level;
    std::int32_t Count;
};
HF_TYPE(BattlePassRewardCollectedEvent, "Survival.BattlePass.BattlePassRewardCollectedEvent",
        HF_BASES(framework::IEvent), .module = "Game")

struct BattlePassPremiumActivatedEvent : framework::IEvent {
    HF_EVENT_BODY(BattlePassPremiumActivatedEvent)
    BattlePassPremiumActivatedEvent(std::string battlePassName, std::int32_t level)
        : BattlePassName(std::move(battlePassName)), Level(level) {}
    std::string BattlePassName;
    std::int32_t Level;
};
HF_TYPE(BattlePassPremiumActivatedEvent, "Survival.BattlePass.BattlePassPremiumActivatedEvent",
        HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
