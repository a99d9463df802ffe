/*
 * Runs the base amount dialog, then paints the remembered item into the dialog's own slot view.
 * The overload that takes an item stores it, puts both texts through FormatWithItem and ends in
 * the other overload.
 */
#include "screens/inventory/dialogs/ItemIntValDialog.h"

#include "game/items/InventoryItemBase.h"
#include "screens/inventory/dialogs/ConfirmationDialog.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"

namespace game::inventory {

void ItemIntValDialog::ShowDialog(platform::Transform* caller, const std::string& title,
                                  const std::string& description, std::int32_t min, std::int32_t max, Callback yes,
                                  Callback no) {
    IntValDialog::ShowDialog(caller, title, description, min, max, std::move(yes), std::move(no));
    ItemCollectionSlotUIBase* slot = itemSlot.Get();
    // Without a live item the slot is left alone; a call without an item argument reuses the one
    // stored last.
    if (slot && item_) {
        slot->item(item_.Get());
        slot->Repaint();
    }
}

void ItemIntValDialog::ShowDialog(platform::Transform* caller, const std::string& title,
                                  const std::string& description, std::int32_t min, std::int32_t max,
                                  InventoryItemBase* item, Callback yes, Callback no) {
    // Stored before the call below, which reads item_ to fill the slot.
    item_ = item;
    ShowDialog(caller, FormatWithItem(title, item), FormatWithItem(description, item), min, max, std::move(yes),
               std::move(no));
}

}  // namespace game::inventory
