/*
 * Turns a stack of money into an amount of its currency: GetInfo formats the stack through the
 * currency definition, and PickupItem books it with the inventory manager. Both read the stack
 * size at the time of the call.
 */
#include "game/items/kinds/CurrencyInventoryItem.h"

#include <limits>

#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/CurrencyDefinition.h"

namespace game {

std::unique_ptr<InventoryItemBase> CurrencyInventoryItem::Clone() const {
    auto copy = std::make_unique<CurrencyInventoryItem>();
    copy->SetItemBase(DefinitionOrNull());
    return copy;
}

ItemInfo CurrencyInventoryItem::GetInfo() const {
    ItemInfo info;
    const CurrencyDefinition* currency = Currency();
    // Without a currency definition the bare stack size is shown, so a stack of 50 reads "50".
    const std::string text = currency ? currency->ToString(static_cast<float>(CurrentStackSize()), 0.0f,
                                                           std::numeric_limits<float>::max(), "")
                                      : std::to_string(CurrentStackSize());
    info.push_back({ItemInfoRow("Amount", text, nullptr)});
    return info;
}

bool CurrencyInventoryItem::PickupItem(const std::string&) {
    if (const CurrencyDefinition* currency = Currency())
        if (InventoryManager* manager = InventoryManager::Current())
            manager->AddCurrency(currency->ID, static_cast<float>(CurrentStackSize()));
    // The stack is booked above before the object is given up, and DestroyLater is requested only
    // for an instance.
    if (IsInstance())
        if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(this);
    return true;
}

}  // namespace game
