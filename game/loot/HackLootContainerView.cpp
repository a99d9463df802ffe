#include "game/loot/HackLootContainerView.h"

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/loot/BoxTrigger.h"

namespace game {

HackLootContainerView::HackLootContainerView() {
    collectionName = "HackLoot";
    canPutItemsInCollection = false;
}

HackLootContainerView::~HackLootContainerView() = default;

void HackLootContainerView::Bind(BoxTrigger* container) {
    container_ = container;
    if (!container || (container->HackItems().empty() && container->HackPrice != -1)) {
        panelShown_ = false;
        return;
    }
    panelShown_ = true;
    SetHacked(container->HackPrice < 1);
}

bool HackLootContainerView::IsEmpty() const {
    for (const auto& slot : Items())
        if (slot->item()) return false;
    return true;
}

bool HackLootContainerView::IsHacked() const {
    BoxTrigger* container = container_.Get();
    return container && container->HackPrice < 1;
}

void HackLootContainerView::TakeAll() {
    BoxTrigger* container = container_.Get();
    InventoryManager* manager = InventoryManager::Current();
    if (!container || container->HackPrice > 0 || CollectionSize() == 0 || !manager) return;
    for (std::uint32_t i = 0; i < CollectionSize(); ++i) {
        InventoryItemBase* item = Item(i).item();
        if (!item) continue;
        const bool added = manager->AddItem(item, nullptr, collectionName);
        if (ItemWorld* world = ItemWorld::Current(); world && world->EventBus() && !added)
            world->EventBus()->Publish(InventoryFullCondition(true));
        if (added) {
            // The add may already have emptied the slot (the item moved out of it).
            if (Item(i).item() == item) SetItem(i, nullptr, true);
            Item(i).Repaint();
        }
    }
}

}  // namespace game
