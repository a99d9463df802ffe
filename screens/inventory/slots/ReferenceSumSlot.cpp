/*
 * Draws a slot that stands for an item kind rather than for one stack, and uses that kind from
 * what the player owns. The held item supplies only the id; the inventory manager supplies the
 * count and the real item to use. Nothing is cached between repaints except the chosen material's
 * name, so a use ends with a repaint that counts again.
 */
#include "screens/inventory/slots/ReferenceSumSlot.h"

#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventorySettingsManager.h"

namespace game::inventory {

void ReferenceSumSlot::Awake() {
    ItemCollectionSlot::Awake();
    useCustomUpdate = false;
}

void ReferenceSumSlot::Repaint() {
    // The base draws first, because the amount text and icon colour set below must replace what it
    // drew.
    ItemCollectionSlot::Repaint();
    const InventorySettingsDatabase& settings = InventorySettingsManager::Current();
    InventoryItemBase* held = item();
    std::uint32_t count = 0;
    if (held) {
        InventoryManager* manager = InventoryManager::Current();
        count = manager ? manager->GetItemCount(held->ID(), false) : 0;
    }
    if (platform::Text* label = amountText.Get()) label->SetText(held ? std::to_string(count) : std::string());
    // An empty slot counts as available, so it gets the normal material and a white icon, with an
    // empty text instead of "0".
    const bool available = !held || count != 0;
    iconMaterial_ = available ? settings.normalIconMaterial : settings.unavailableIconMaterial;
    if (platform::Image* image = icon.Get()) image->color = available ? platform::Color{1, 1, 1, 1} : UnavailableTint();
}

void ReferenceSumSlot::TriggerUse() {
    InventoryItemBase* held = item();
    ItemCollectionBase* collection = itemCollection();
    if (!held || !MayUse(*held)) return;
    InventoryManager* manager = InventoryManager::Current();
    InventoryItemBase* real = manager ? manager->Find(held->ID(), false) : nullptr;
    if (!real) return;
    const std::uint32_t id = held->ID();
    platform::WeakRef<InventoryItemBase> used(real);
    // Owner and slot are noted before the use, which may destroy the item or move it elsewhere.
    platform::WeakRef<ItemCollectionBase> owner(real->ItemCollection);
    const std::uint32_t ownerSlot = real->ItemIndex;
    if (real->Use() >= 0 && owner && ownerSlot < owner->CollectionSize()) owner->Item(ownerSlot).Repaint();
    // The id is passed separately because the reference is empty when the use destroyed the item.
    if (collection->useReferences) collection->NotifyReferenceUsed(used.Get(), id, index(), 1);
    Repaint();
}

}  // namespace game::inventory
