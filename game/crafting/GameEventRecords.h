#pragma once
// The small records by which parts of the game announce what the player did,
// published on the game's event bus and read mostly by the analytics binding.
// That binding reads members by name through each record's field list, so the
// members named ItemName, ItemID, Amount, Day, BlueprintId and Value are part
// of its contract and keep these spellings; the other names are free.
//
// Records of the item layer (ItemUsedEvent, InventoryFullSignal,
// ItemReceivedEvent) live in game/items/ItemEvents.h, the currency change in
// game/core/events/CurrencyEvents.h.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/loot/lootbox/LootboxEvents.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

#define HF_TEXT_RECORD(Type, Member)         \
    struct Type : framework::IEvent {        \
        HF_EVENT_BODY(Type)                  \
        std::string Member;                  \
    };                                       \
    HF_RECORD(Type, Member)                  \
    HF_TYPE(Type, "game." #Type, HF_BASES(framework::IEvent), .module = "Game")

#define HF_SIGNAL_RECORD(Type)        \
    struct Type : framework::IEvent { \
        HF_EVENT_BODY(Type)           \
    };                                \
    HF_TYPE(Type, "game." #Type, HF_BASES(framework::IEvent), .module = "Game")

// The item description was opened for an item.
HF_TEXT_RECORD(ItemDescriptionShownEvent, Name)
// A mechanism finished its production: its blueprint's result item name.
HF_TEXT_RECORD(MechanismFinishedEvent, ResultName)
HF_SIGNAL_RECORD(BlueprintLearnedSignal)
// A blueprint was passed on to the crafting hints: its result item name.
HF_TEXT_RECORD(BlueprintCraftRequestedEvent, ItemID)
// A blueprint's details were shown: its result item name.
HF_TEXT_RECORD(BlueprintViewedEvent, ItemID)
HF_SIGNAL_RECORD(PointsResetEvent)
HF_TEXT_RECORD(ItemDeletedEvent, ItemName)
HF_TEXT_RECORD(ItemStackSplitEvent, ItemName)
HF_SIGNAL_RECORD(TerminalCodeRejectedEvent)
HF_SIGNAL_RECORD(TerminalCodeAcceptedEvent)
HF_SIGNAL_RECORD(TerminalLockedOutEvent)
HF_TEXT_RECORD(BuildingMoveStartedEvent, Name)
HF_TEXT_RECORD(BuildingCreatedEvent, Name)
HF_TEXT_RECORD(RotatePointSignal, Name)
HF_TEXT_RECORD(BuildingBlueprintChosenEvent, ResultName)
HF_TEXT_RECORD(BuildingCategoryEvent, InventoryType)

#undef HF_TEXT_RECORD
#undef HF_SIGNAL_RECORD

// The player paid to call off a raider attack on the base.
struct RaiderAttackCancelledEvent : framework::IEvent {
    HF_EVENT_BODY(RaiderAttackCancelledEvent)
    std::int32_t GoldPaid = 0;
};
HF_RECORD(RaiderAttackCancelledEvent, GoldPaid)
HF_TYPE(RaiderAttackCancelledEvent, "game.RaiderAttackCancelledEvent", HF_BASES(framework::IEvent), .module = "Game")

struct ReputationPurchaseEvent : framework::IEvent {
    HF_EVENT_BODY(ReputationPurchaseEvent)
    ReputationPurchaseEvent(std::string itemName, std::int32_t reputationCost)
        : ItemName(std::move(itemName)), ReputationCost(reputationCost) {}
    std::string ItemName;
    std::int32_t ReputationCost;
};
HF_RECORD(ReputationPurchaseEvent, ItemName, ReputationCost)
HF_TYPE(ReputationPurchaseEvent, "game.ReputationPurchaseEvent", HF_BASES(framework::IEvent), .module = "Game")

// A mechanism handed out an item object: the object's name and its blueprint's result name.
struct MechanismItemEvent : framework::IEvent {
    HF_EVENT_BODY(MechanismItemEvent)
    std::string ItemID;
    std::string ResultName;
};
HF_RECORD(MechanismItemEvent, ItemID, ResultName)
HF_TYPE(MechanismItemEvent, "game.MechanismItemEvent", HF_BASES(framework::IEvent), .module = "Game")

// An exchange with a quest giver or trader was done.
struct ExchangeDoneSignal : framework::IEvent {
    HF_EVENT_BODY(ExchangeDoneSignal)
    std::int32_t BlueprintId = 0;
    std::string NpcName;
    std::string ResultItemName;
    std::string RequiredItemName;
};
HF_RECORD(ExchangeDoneSignal, BlueprintId, NpcName, ResultItemName, RequiredItemName)
HF_TYPE(ExchangeDoneSignal, "game.ExchangeDoneSignal", HF_BASES(framework::IEvent), .module = "Game")

// A daily reward day can be claimed.
struct DailyRewardDayEvent : framework::IEvent {
    HF_EVENT_BODY(DailyRewardDayEvent)
    std::int32_t Day = 0;
};
HF_RECORD(DailyRewardDayEvent, Day)
HF_TYPE(DailyRewardDayEvent, "game.DailyRewardDayEvent", HF_BASES(framework::IEvent), .module = "Game")

// A building item's name and level.
#define HF_NAME_LEVEL_RECORD(Type)    \
    struct Type : framework::IEvent { \
        HF_EVENT_BODY(Type)           \
        std::string Name;             \
        std::int32_t Level = 0;       \
    };                                \
    HF_RECORD(Type, Name, Level)      \
    HF_TYPE(Type, "game." #Type, HF_BASES(framework::IEvent), .module = "Game")

// A placed building item was dismantled (after its refund): its blueprint name and level.
HF_NAME_LEVEL_RECORD(BuildingDismantledEvent)
// A placed item was improved: the new item object's name and the new level.
HF_NAME_LEVEL_RECORD(BuildingImprovedEvent)

#undef HF_NAME_LEVEL_RECORD

} // namespace game
