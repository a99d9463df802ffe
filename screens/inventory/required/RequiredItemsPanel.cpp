/*
 * Lists the items a pending interactable asks for beside what the player holds, and hands them
 * over on confirmation. Refresh rebuilds the text and the button state when the panel is enabled,
 * when its window is shown and when a confirmation is turned down. Confirm checks again, takes the
 * items, clears the pending interactable and completes it. Counting and taking both prefer the
 * home storage and fall back to the inventory, and the two must keep agreeing on that.
 */
#include "screens/inventory/required/RequiredItemsPanel.h"

#include <algorithm>
#include <map>

#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/locations/interactables/InteractableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

namespace {

// Rows of one id add up, so that two rows of 2 ask for 4.
std::map<std::uint32_t, std::uint32_t> Asked(const std::vector<ItemAmountRow>& rows) {
    // The map also sorts the list by item id, and rows with an amount of 0 are left out.
    std::map<std::uint32_t, std::uint32_t> asked;
    for (const ItemAmountRow& row : rows)
        if (row.Amount > 0) asked[row.ItemId] += row.Amount;
    return asked;
}

// An existing home storage is the only place counted, even if the inventory holds the item too.
// With neither, the count is 0.
std::uint32_t Held(std::uint32_t itemId) {
    if (HomeStorageInventory* storage = HomeStorageInventory::Existing()) return storage->GetItemCount(itemId);
    const InventoryManager* inventory = InventoryManager::Current();
    return inventory ? inventory->GetItemCount(itemId, false) : 0;
}

// An item without a configuration is shown by its number, such as #17.
std::string NameOf(std::uint32_t itemId) {
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items ? items->TryGetItemConfig(itemId) : nullptr;
    return item ? item->NameLocalize() : "#" + std::to_string(itemId);
}

}  // namespace

InteractableObject* RequiredItemsPanel::CurrentInteractable() const {
    const InventoryManager* inventory = InventoryManager::Current();
    return inventory ? inventory->pendingInteractable.Get() : nullptr;
}

// An empty list counts as fulfilled.
bool RequiredItemsPanel::HasAllItems() const {
    for (const auto& [id, amount] : Asked(requiredItems))
        if (Held(id) < amount) return false;
    return true;
}

std::string RequiredItemsPanel::ListText() const {
    std::string text;
    for (const auto& [id, amount] : Asked(requiredItems)) {
        if (!text.empty()) text += "\n";
        // The held amount is capped at the amount asked: holding 7 of 5 reads 5 / 5, holding 3
        // reads 3 / 5.
        text += NameOf(id) + "  " + std::to_string(std::min(Held(id), amount)) + " / " + std::to_string(amount);
    }
    return text;
}

void RequiredItemsPanel::Refresh() {
    if (platform::Text* text = listText.Get()) text->SetText(ListText());
    if (platform::Button* button = confirmButton.Get()) button->SetInteractable(HasAllItems());
}

// Checked again here because the holdings may have changed since the button was enabled. If so,
// nothing is taken and the panel is refreshed.
void RequiredItemsPanel::Confirm() {
    InteractableObject* target = CurrentInteractable();
    if (!target || !HasAllItems()) {
        Refresh();
        return;
    }
    HomeStorageInventory* storage = HomeStorageInventory::Existing();
    InventoryManager* inventory = InventoryManager::Current();
    for (const auto& [id, amount] : Asked(requiredItems)) {
        // The two calls are read differently: the storage's result is taken as the amount missing,
        // the inventory's as the amount removed. If 4 of 5 are taken, the storage gives 1 and the
        // inventory gives 4, so 5 - 4 = 1.
        const std::uint32_t shortfall = storage ? storage->RemoveItem(id, amount, false)
                                        : inventory ? amount - inventory->RemoveItem(id, amount, false)
                                                    : amount;
        if (shortfall > 0)
            platform::Log::Error(std::string(kLogTag) + " " + std::to_string(shortfall) + " of item " +
                                 std::to_string(id) + " could not be taken");
    }
    // Cleared before CompleteRequirements, so that an interactable set as pending during that call
    // is not wiped. The target was fetched earlier and is still at hand.
    if (inventory) inventory->pendingInteractable.Reset();
    platform::Log::Info(std::string(kLogTag) + " Items handed over to " + target->GetGameObject().Name());
    target->CompleteRequirements();
    if (windows::UIWindow* shown = window.Get()) shown->Hide();
}

// Takes nothing and leaves the pending interactable in place, so the panel can be shown for it
// again.
void RequiredItemsPanel::Close() {
    if (windows::UIWindow* shown = window.Get()) shown->Hide();
}

void RequiredItemsPanel::OnEnable() {
    if (platform::Button* button = confirmButton.Get()) button->onClick.AddListener({this, &RequiredItemsPanel::Confirm});
    if (platform::Button* button = closeButton.Get()) button->onClick.AddListener({this, &RequiredItemsPanel::Close});
    // Holdings can change while the window is hidden, so each showing refreshes the panel.
    if (windows::UIWindow* shown = window.Get()) shown->AddOnShow({this, &RequiredItemsPanel::Refresh});
    Refresh();
}

// Mirrors OnEnable, so that enabling the panel again does not make one click confirm twice.
void RequiredItemsPanel::OnDisable() {
    if (platform::Button* button = confirmButton.Get())
        button->onClick.RemoveListener({this, &RequiredItemsPanel::Confirm});
    if (platform::Button* button = closeButton.Get()) button->onClick.RemoveListener({this, &RequiredItemsPanel::Close});
    if (windows::UIWindow* shown = window.Get()) shown->RemoveOnShow({this, &RequiredItemsPanel::Refresh});
}

}  // namespace game::inventory
