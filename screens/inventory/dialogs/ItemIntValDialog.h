/*
 * Declares an amount dialog with two ways in: one takes the item and remembers it, the other shows
 * whatever item was remembered last.
 */
#pragma once
// The amount dialog that also shows the item in a slot view of its own.

#include "screens/inventory/dialogs/IntValDialog.h"

namespace game::inventory {

class ItemCollectionSlotUIBase;

class ItemIntValDialog : public IntValDialog {
    HF_TYPE_BODY(ItemIntValDialog)
public:
    // May be unset: the dialog then works as a plain amount dialog.
    platform::WeakRef<ItemCollectionSlotUIBase> itemSlot;

    void ShowDialog(platform::Transform* caller, const std::string& title, const std::string& description,
                    std::int32_t min, std::int32_t max, Callback yes, Callback no) override;
    void ShowDialog(platform::Transform* caller, const std::string& title, const std::string& description,
                    std::int32_t min, std::int32_t max, InventoryItemBase* item, Callback yes, Callback no) override;
    InventoryItemBase* Item() const { return item_.Get(); }

private:
    // Held weakly, so an open dialog does not keep the item alive and Item() can turn null
    // meanwhile.
    platform::WeakRef<InventoryItemBase> item_;
};
HF_TYPE(ItemIntValDialog, "Tessary.Inventory.UI.Dialogs.ItemIntValDialog", HF_BASES(IntValDialog))
HF_RECORD_DERIVED(ItemIntValDialog, IntValDialog, itemSlot)

}  // namespace game::inventory
