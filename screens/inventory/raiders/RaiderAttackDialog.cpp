/*
 * Turns the raiders' stolen records into items of a private collection and shows them in a window.
 * The building assistant calls ShowIfAny through a hook set in Awake; showing the window then
 * triggers OnShown, which builds the list and updates the raid state. The dialog creates the
 * listed items itself, so it also destroys them, before a new list is filled and when it is
 * destroyed.
 */
#include "screens/inventory/raiders/RaiderAttackDialog.h"

#include <string>
#include <vector>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryItemUtility.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

RaiderAttackDialog::RaiderAttackDialog() : stolen_(std::make_unique<ItemCollectionBase>()) {}

RaiderAttackDialog::~RaiderAttackDialog() = default;

void RaiderAttackDialog::Awake() {
    // The collection is display only: dragging and using are switched off, and its flags and size
    // are set before its own Awake runs.
    stolen_->collectionName = kCollectionName;
    stolen_->ignoreGridBounds = true;
    stolen_->canDragItems = false;
    stolen_->canUseItems = false;
    stolen_->InitialCollectionSize(slots);
    stolen_->Awake();
    if (auto* window = GetComponent<windows::UIWindow>()) window->AddOnShow({this, &RaiderAttackDialog::OnShown});
    if (platform::Button* button = closeButton.Get())
        button->onClick.AddListener(platform::Delegate<void()>(this, &RaiderAttackDialog::Close));
    // The assistant of the home wakes before the home's windows and asks when it starts.
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) {
        // The hook is stored in the assistant, so it holds a weak reference and does nothing once
        // the dialog is gone.
        platform::WeakRef<RaiderAttackDialog> self(this);
        assistant->hooks.showRaiderAttackIfAny = [self] {
            if (RaiderAttackDialog* dialog = self.Get()) dialog->ShowIfAny();
        };
    }
}

void RaiderAttackDialog::OnDestroy() {
    if (auto* window = GetComponent<windows::UIWindow>()) window->RemoveOnShow({this, &RaiderAttackDialog::OnShown});
    if (platform::Button* button = closeButton.Get())
        button->onClick.RemoveListener(platform::Delegate<void()>(this, &RaiderAttackDialog::Close));
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) assistant->hooks.showRaiderAttackIfAny = nullptr;
    ClearItems();
}

bool RaiderAttackDialog::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    return GetGameObject().ActiveInHierarchy();
}

// With a window, OnShown arrives through the show listener added in Awake; without one it has to
// be called directly. A false result means there was no manager or nothing stolen.
bool RaiderAttackDialog::ShowIfAny() {
    GameManager* manager = GameManager::Instance();
    if (!manager || manager->Raiders().StolenItems().empty()) return false;
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Show();
    else
        OnShown();
    return true;
}

void RaiderAttackDialog::Close() {
    if (auto* window = GetComponent<windows::UIWindow>()) window->Hide();
}

// The item pointers are gathered first because clearing empties the slots that hold them. They are
// destroyed only after the collection has let go of them, so no slot is left pointing at a
// destroyed item.
void RaiderAttackDialog::ClearItems() {
    std::vector<InventoryItemBase*> shown;
    for (std::uint32_t slot = 0; slot < stolen_->CollectionSize(); ++slot)
        if (InventoryItemBase* item = stolen_->Item(slot).item()) shown.push_back(item);
    stolen_->Clear(true);
    if (ItemWorld* world = ItemWorld::Current())
        for (InventoryItemBase* item : shown) world->Destroy(item);
}

void RaiderAttackDialog::OnShown() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerRaiderController& raiders = manager->Raiders();
    // Read before the status changes below, because both the title and the change from 60 to 70
    // depend on it.
    const bool fresh = raiders.RaiderStatus() == kRaided;
    if (platform::Text* text = titleText.Get())
        text->SetText(platform::LocalizationManager::GetTranslation(fresh ? kFreshTitle : kOlderTitle));
    // The view is bound only when it does not already show this collection, so repeated showings
    // do not bind it again.
    if (auto* view = GetComponentInChildren<ItemCollectionView>(true); view && view->Collection() != stolen_.get())
        view->Bind(*stolen_);
    // A copy, so the records stay valid whatever later calls do to the raiders' own list. When it
    // is empty, the items from the previous showing are kept.
    const std::vector<RaiderItemRecord> records = raiders.StolenItems();
    if (!records.empty()) {
        ClearItems();
        for (const RaiderItemRecord& record : records) {
            InventoryItemBase* item =
                InventoryItemUtility::CreateItem(ItemAmount(static_cast<std::uint32_t>(record.Id), record.Amount));
            // An unknown id is logged and skipped without taking a slot, so the remaining stacks
            // still follow each other without a gap.
            if (!item) {
                platform::Log::Warning("[Raiders] the stolen item " + std::to_string(record.Id) + " is unknown", this);
                continue;
            }
            item->CurrentDurability = record.Durability;
            // The list shows every stolen stack, past the slots it starts with.
            if (stolen_->FindFirstEmptySlot() < 0) stolen_->AddSlots(1, false);
            // Starting from the default 6 slots, eight stacks fill slots 0 to 5, then the seventh
            // and the eighth each add one slot, which gives 8.
            stolen_->SetItem(static_cast<std::uint32_t>(stolen_->FindFirstEmptySlot()), item, true);
        }
    }
    if (fresh) raiders.SetRaiderStatus(kRaidSeen);
    // This comes last, after the list is built, and runs even when there were no records.
    raiders.ResetRaiders();
}

}  // namespace game::inventory
