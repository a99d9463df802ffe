/*
 * Reports items the collection receives by publishing one event per item object on the current
 * world's event bus.
 */
#include "game/items/collections/PlayerInventoryCollection.h"

#include "framework/events/EventManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "platform/runtime/Text.h"

namespace game {

void PlayerInventoryCollection::AnalyticItemReceived(const ItemList& items, std::uint32_t amount,
                                                     const std::string& source) {
    ItemWorld* world = ItemWorld::Current();
    framework::EventManager* bus = world ? world->EventBus() : nullptr;
    // Without a world or its bus the items go unreported, with no error.
    if (!bus) return;
    for (const InventoryItemBase* item : items) {
        if (!item) continue;
        ItemReceivedEvent received;
        // Each event carries the amount of the whole call: two items with amount 5 give two events
        // that both say "5".
        received.Amount = std::to_string(amount);
        received.Durability = platform::FloatToRoundTrip(item->DurabilityPercentage());
        received.ItemName = item->ItemName();
        received.Source = source;
        bus->Publish(received);
    }
}

}  // namespace game
