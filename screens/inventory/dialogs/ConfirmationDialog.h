#pragma once
// A yes-or-no question, such as before dropping an item. The item form puts
// the item's localised name ({0}) and description ({1}) into the texts.

#include <functional>
#include <string>

#include "screens/inventory/dialogs/InventoryUIDialogBase.h"

namespace game {
class InventoryItemBase;
}

namespace game::inventory {

class ConfirmationDialog : public InventoryUIDialogBase {
    HF_TYPE_BODY(ConfirmationDialog)
public:
    using Callback = std::function<void(ConfirmationDialog&)>;

    void ShowDialog(platform::Transform* caller, const std::string& title, const std::string& description,
                    Callback yes, Callback no);
    void ShowDialog(platform::Transform* caller, const std::string& title, const std::string& description,
                    InventoryItemBase* item, Callback yes, Callback no);
    void OnYesButtonClicked() override;
    void OnNoButtonClicked() override;

    InventoryItemBase* Item() const { return item_.Get(); }
    const std::string& ItemName() const { return itemName_; }

private:
    void Answer(Callback& callback);

    Callback yesCallback_;
    Callback noCallback_;
    platform::WeakRef<InventoryItemBase> item_;
    std::string itemName_;
};
HF_TYPE(ConfirmationDialog, "Tessary.Inventory.UI.Dialogs.ConfirmationDialog", HF_BASES(InventoryUIDialogBase))
HF_RECORD_DERIVED(ConfirmationDialog, InventoryUIDialogBase)

// Fills {0} with the item's localised name and {1} with its description; a
// text that is not a valid format is kept as it is.
std::string FormatWithItem(const std::string& text, const InventoryItemBase* item);

}  // namespace game::inventory
