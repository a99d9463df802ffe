/*
 * Asks a yes-or-no question and hands the answer to one of two stored callbacks. The item form
 * fills the texts first, then opens through the plain form and remembers the item. Both buttons go
 * through Answer, which runs the chosen callback before hiding the window.
 */
#include "screens/inventory/dialogs/ConfirmationDialog.h"

#include "game/items/InventoryItemBase.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/ui/widgets/Text.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

std::string FormatWithItem(const std::string& text, const InventoryItemBase* item) {
    if (!item) return text;
    // Texts come from callers, so a malformed one falls back to its raw form instead of stopping
    // the dialog. "Drop {0}?" with an item named Rope becomes "Drop Rope?".
    try {
        return platform::Format(text, item->NameLocalize(), item->Description());
    } catch (const platform::FormatError&) {
        return text;
    }
}

void ConfirmationDialog::ShowDialog(platform::Transform* caller, const std::string& title,
                                    const std::string& description, Callback yes, Callback no) {
    SetEnabled(false);
    if (windows::UIWindow* own = Window()) own->Show();
    yesCallback_ = std::move(yes);
    noCallback_ = std::move(no);
    SetLabel(titleText.Get(), title);
    SetLabel(descriptionText.Get(), description);
    NotifyDialogShown(caller);
}

void ConfirmationDialog::ShowDialog(platform::Transform* caller, const std::string& title,
                                    const std::string& description, InventoryItemBase* item, Callback yes,
                                    Callback no) {
    ShowDialog(caller, FormatWithItem(title, item), FormatWithItem(description, item), std::move(yes), std::move(no));
    item_ = item;
    // The item is held weakly, so its name is copied to stay readable after the item is gone.
    itemName_ = item ? item->ItemName() : std::string();
}

void ConfirmationDialog::Answer(Callback& callback) {
    // Ignores clicks that arrive once the window is hidden, so a closed question is not answered
    // again.
    if (!IsVisible()) return;
    SetEnabled(true);
    // A copy: the answer may open this dialog again with new callbacks.
    Callback answer = callback;
    if (answer) answer(*this);
    if (windows::UIWindow* own = Window()) own->Hide();
}

void ConfirmationDialog::OnYesButtonClicked() { Answer(yesCallback_); }
void ConfirmationDialog::OnNoButtonClicked() { Answer(noCallback_); }

}  // namespace game::inventory
