#pragma once
// The records the item layer publishes on the game's event bus.

#include <string>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"

namespace game {

// Published after an item was used (a use result of 0 or more).
struct ItemUsedEvent : framework::IEvent {
    HF_EVENT_BODY(ItemUsedEvent)
    std::string ItemName;
};
HF_RECORD(ItemUsedEvent, ItemName)

// Published when items were added to a collection that someone listens to.
struct InventoryChangedSignal : framework::IEvent {
    HF_EVENT_BODY(InventoryChangedSignal)
};

// Published when the player's collections could not take an item.
struct InventoryFullSignal : framework::IEvent {
    HF_EVENT_BODY(InventoryFullSignal)
    std::string ItemName;
    std::string Source;
};
HF_RECORD(InventoryFullSignal, ItemName, Source)

// Published by a player collection for every item object it receives: the
// amount as decimal digits, the remaining durability fraction (0 to 1, a float
// text), the item's name and the source tag of the add.
struct ItemReceivedEvent : framework::IEvent {
    HF_EVENT_BODY(ItemReceivedEvent)
    std::string Amount;
    std::string Durability;
    std::string ItemName;
    std::string Source;
};
HF_RECORD(ItemReceivedEvent, Amount, Durability, ItemName, Source)
// A used item restored energy: the item's name.
struct EnergyRestoredEvent : framework::IEvent {
    HF_EVENT_BODY(EnergyRestoredEvent)
    std::string ItemName;
};
HF_RECORD(EnergyRestoredEvent, ItemName)
HF_TYPE(EnergyRestoredEvent, "game.EnergyRestoredEvent", HF_BASES(framework::IEvent), .module = "Game")

HF_TYPE(ItemReceivedEvent, "game.ItemReceivedEvent", HF_BASES(framework::IEvent))

HF_TYPE(InventoryFullSignal, "game.InventoryFullSignal", HF_BASES(framework::IEvent))
HF_TYPE(ItemUsedEvent, "game.ItemUsedEvent", HF_BASES(framework::IEvent))
HF_TYPE(InventoryChangedSignal, "game.InventoryChangedSignal", HF_BASES(framework::IEvent))

}  // namespace game
