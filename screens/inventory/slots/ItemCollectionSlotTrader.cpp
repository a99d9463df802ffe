/*
 * Draws a slot of a required-items list: the base repaint runs first, then amount, name and icon
 * are set over it. The amount comes from AvailableCount, which adds the stack in the slot to what
 * the player has.
 */
#include "screens/inventory/slots/ItemCollectionSlotTrader.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

namespace {

void Show(platform::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

// What the player holds of the id: with the home's boxes while at home.
std::uint32_t AtHand(std::uint32_t itemId) {
    // An existing storage answers alone; the bag is asked only without one.
    if (HomeStorageInventory* storage = HomeStorageInventory::Existing()) return storage->GetItemCount(itemId);
    const InventoryManager* bag = InventoryManager::Current();
    // A negative count becomes 0 before the cast, which would turn -1 into 4294967295.
    return bag ? static_cast<std::uint32_t>(std::max(bag->GetItemCount(itemId), 0)) : 0;
}

}  // namespace

std::uint32_t ItemCollectionSlotTrader::AvailableCount() const {
    const std::uint32_t count = AtHand(requiredItemId);
    const InventoryItemBase* held = item();
    // Without an item there is no stack maximum to apply, so the count is returned in full.
    if (!held) return count;
    // Summed in 64 bits so that it cannot wrap before the limit applies. With 15 at hand, 10 in
    // the slot and a maximum of 20, the result is 20.
    const std::uint64_t sum = static_cast<std::uint64_t>(count) + held->CurrentStackSize();
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, held->MaxStackSize()));
}

std::string ItemCollectionSlotTrader::AmountLabel() const {
    return std::to_string(AvailableCount()) + "/" + requiredText;
}

void ItemCollectionSlotTrader::Repaint() {
    ItemCollectionSlot::Repaint();
    if (platform::Text* amount = amountText.Get()) {
        amount->SetText(AmountLabel());
        // The base hides the amount of a stack of 1, so it is switched on again.
        Show(amount, true);
    }
    const InventoryItemBase* held = item();
    platform::Image* image = icon.Get();
    if (held) {
        if (platform::Text* name = itemNameText.Get()) {
            name->SetText(held->NameLocalize());
            Show(name, true);
        }
        if (image) {
            image->sprite = const_cast<platform::Sprite*>(held->ItemIcon());
            Show(image, true);
        }
    } else {
        Show(itemNameText.Get(), false);
        if (image) {
            image->sprite = emptySprite;
            Show(image, !hideIconWhenEmpty && emptySprite);
        }
    }
    // Comes last, so that it overrides a hidden icon from the empty branch.
    if (iconMarker) Show(image, true);
}

}  // namespace game::inventory
