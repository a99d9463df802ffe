#pragma once
// The records the item layer publishes on the game's event bus.

#include <string>

#include "framework/events/IEvent.h"

namespace game {

// Published after an item was used (a use result of 0 or more).
struct ItemUsedEvent : framework::IEvent {
    HF_EVENT_BODY(ItemUsedEvent)
    std::string ItemName;
};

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

HF_TYPE(InventoryFullSignal, "game.InventoryFullSignal", HF_BASES(framework::IEvent))
HF_TYPE(ItemUsedEvent, "game.ItemUsedEvent", HF_BASES(framework::IEvent))
HF_TYPE(InventoryChangedSignal, "game.InventoryChangedSignal", HF_BASES(framework::IEvent))

}  // namespace game
