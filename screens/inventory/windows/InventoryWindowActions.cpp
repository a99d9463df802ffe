// The bag window's action bar and its shown and hidden steps.
#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/IBlueprintCategories.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemTypes.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "ui/general/TessaryLogger.h"
#include "screens/inventory/dialogs/ConfirmationDialog.h"
#include "screens/inventory/mechanisms/RepairWindow.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {
namespace {

bool IsPlaceable(const InventoryItemBase& item) {
    const ItemNameCategory category = item.ItemNameCategory();
    return category == ItemNameCategory::Furniture || category == ItemNameCategory::Building;
}

void Show(platform::Button* button, bool on) {
    // ActiveSelf is the button's own flag, whatever its parents do, so the comparison also holds
    // while the bag is hidden. SetActive is skipped when nothing would change, and an unset button
    // is ignored.
    if (button && button->GetGameObject().ActiveSelf() != on) button->GetGameObject().SetActive(on);
}

bool IsRepairKit(const InventoryItemBase& item) {
    return std::find(std::begin(InventoryWindow::kRepairKits), std::end(InventoryWindow::kRepairKits), item.ID()) !=
           std::end(InventoryWindow::kRepairKits);
}

void Interactable(platform::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

// The selection is not stored anywhere in the window: each call asks the tagged slots anew, so the
// result can change between two calls and is null when no toggle is on.
ItemCollectionSlot* InventoryWindow::SelectedSlot() const {
    for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(kSlotTag)) {
        auto* slot = object ? object->GetComponent<ItemCollectionSlot>() : nullptr;
        if (slot && slot->IsSelected()) return slot;
    }
    return nullptr;
}

void InventoryWindow::UpdateActionBar() {
    platform::Button* use = useButton.Get();
    platform::Button* place = placeButton.Get();
    ItemCollectionSlot* selected = SelectedSlot();
    InventoryItemBase* item = selected ? selected->item() : nullptr;
    // Use and place take turns in the bar, so both must be set before either is swapped. A
    // furniture item shows place and hides use; an empty selection is not placeable, so use is
    // shown but disabled.
    if (use && place) {
        const bool placeable = item && IsPlaceable(*item);
        Show(place, placeable);
        Show(use, !placeable);
        // A kit is no consumable of its own: its use opens the scene's kit window.
        const bool kitWindow = item && IsRepairKit(*item) && RepairWindow::Current();
        Interactable(use, item && !placeable && (kitWindow || item->CanUse()));
    }
    // A single item cannot be divided, so split needs a stack of at least 2.
    Interactable(splitButton.Get(), item && item->CurrentStackSize() > 1);
    Interactable(dropButton.Get(), item != nullptr);
    // The tutorial switches decide whether these two are visible, apart from whether they can be
    // pressed: drop may be shown yet disabled because nothing is selected.
    Show(shopButton.Get(), shopEnabled);
    Show(dropButton.Get(), itemDropEnabled);
}

void InventoryWindow::UseSelected() {
    if (ItemCollectionSlot* slot = SelectedSlot()) {
        if (InventoryItemBase* item = slot->item(); item && IsRepairKit(*item)) {
            if (RepairWindow* repair = RepairWindow::Current())
                repair->Open(*item);
            else
                general::TessaryLogger::LogVerbose("No repair window in this scene for the repair kit", this);
        }
        slot->UseFromWindow();
    }
    // Reached without a selection as well. The bar is worked out again afterwards because a use
    // can change the stack or empty the slot.
    InventoryChanged.Invoke();
    UpdateActionBar();
}

void InventoryWindow::PlaceSelected() {
    ItemCollectionSlot* slot = SelectedSlot();
    InventoryItemBase* item = slot ? slot->item() : nullptr;
    if (!item || !IsPlaceable(*item)) return;
    const BlueprintEntity* blueprint = PlacementBlueprintOf(*item);
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    // Both are checked before anything changes, so a failed attempt leaves the bag open and just
    // logs which of the two was absent.
    if (!blueprint || !assistant) {
        general::TessaryLogger::LogVerbose(blueprint ? "No building mode in this scene" : "No blueprint places this item",
                                           this);
        return;
    }
    assistant->StartBuilding(blueprint);
    // The building mode takes the screen: the open windows make way.
    if (GameManager* manager = GameManager::Instance(); manager && manager->InventoryController())
        manager->InventoryController()->HideAllWindows();
    // Hidden directly as well, so the bag closes even when there is no manager or inventory
    // controller to do it.
    if (windows::UIWindow* own = window.Get()) own->Hide();
}

// Looks for a blueprint whose results contain the item's ID, in the category that fits the item.
// The construction kind is tested too, so a blueprint in the right category but of another kind is
// passed over. The first match in the catalogue's order is returned, and null stands for no
// catalogue or no match.
const BlueprintEntity* InventoryWindow::PlacementBlueprintOf(const InventoryItemBase& item) {
    IBlueprintCategories* catalogue = IBlueprintCategories::Current();
    if (!catalogue) return nullptr;
    // Anything that is not furniture is treated as a building, so callers should test IsPlaceable
    // first, as PlaceSelected does.
    const bool furniture = item.ItemNameCategory() == ItemNameCategory::Furniture;
    for (const BlueprintEntity* blueprint : catalogue->CategoryBlueprints(furniture ? "Furniture" : "Building")) {
        const ConstructionType kind = blueprint->Config().ConstructionType;
        const bool fits = furniture ? kind == ConstructionType::Furniture || kind == ConstructionType::FurnitureCompleted
                                    : kind == ConstructionType::Floor || kind == ConstructionType::Construction;
        if (!fits) continue;
        for (const ItemAmount& result : blueprint->ResultItems.Items)
            if (result.ItemId() == item.ID()) return blueprint;
    }
    return nullptr;
}

void InventoryWindow::SplitSelected() {
    ItemCollectionSlot* slot = SelectedSlot();
    // No selection is an ordinary case and passes silently, while a selected slot without an item
    // is logged.
    if (!slot) return;
    if (!slot->item()) {
        platform::Log::Warning("[Handled] (!item)", this);
        return;
    }
    slot->TriggerUnstack(slot->itemCollection(), -1);
}

void InventoryWindow::DropSelected() {
    if (!itemDropEnabled) return;
    ItemCollectionSlot* slot = SelectedSlot();
    if (!slot || GameWindows::Current().IsExchangeCollection(slot->itemCollection())) return;
    InventoryItemBase* item = slot->item();
    ItemCollectionBase* collection = slot->itemCollection();
    if (!item || !collection) return;
    // The dialog is answered later, when the slot view may already be gone; the weak reference
    // then yields null and nothing is removed.
    platform::WeakRef<ItemCollectionSlot> dropped(slot);
    // Shared by the direct and the confirmed drop. It asks the slot for its item at the moment it
    // runs, since an item pointer taken earlier could be stale by then, and returns false when
    // there is nothing to remove.
    auto removeAndDeselect = [dropped] {
        ItemCollectionSlot* view = dropped.Get();
        InventoryItemBase* held = view ? view->item() : nullptr;
        if (!held || !view->itemCollection()) return false;
        view->itemCollection()->RemoveItem(*held);
        if (platform::Toggle* own = view->toggle.Get())
            if (platform::ToggleGroup* group = own->Group()) group->SetAllTogglesOff();
        view->Repaint();
        return true;
    };
    // With confirmation turned off the item goes at once, and neither ItemDeletedEvent nor
    // InventoryChanged is raised on this path.
    if (!InventorySettingsManager::Current().confirmDrop) {
        removeAndDeselect();
        return;
    }
    ConfirmationDialog* dialog = InventoryUIManager::ConfirmDialog();
    // Without a dialog the item is kept: a drop that needs consent is not carried out unasked.
    if (!dialog) {
        platform::Log::Error(ItemCollectionSlotUI::kNoDropDialogError, this);
        return;
    }
    const LangDatabase& messages = InventoryUIManager::GetMessages();
    platform::WeakRef<InventoryWindow> self(this);
    // Copied now, because the item itself may no longer exist when the player answers.
    const std::string name = item->ObjectName();
    dialog->ShowDialog(
        &GetTransform(), messages.deleteConfirmation.title(), messages.deleteConfirmation.message(), item,
        [self, name, removeAndDeselect](ConfirmationDialog&) {
            if (framework::EventManager* bus = ItemWorld::Current() ? ItemWorld::Current()->EventBus() : nullptr) {
                ItemDeletedEvent deleted;
                deleted.ItemName = name;
                bus->Publish(deleted);
            }
            if (!removeAndDeselect()) return;
            // Raised after a real removal, and through the weak reference because the window can
            // be destroyed while the dialog is open.
            if (InventoryWindow* owner = self.Get()) owner->InventoryChanged.Invoke();
        },
        [](ConfirmationDialog&) {});
}

void InventoryWindow::OpenShop() {
    // Gated like the button until the bunker tutorial's flag stands.
    if (!shopEnabled) return;
    ShopController* shop = ShopController::Instance();
    // Tested before the windows are hidden, so a scene without a shop leaves the bag on screen.
    if (!shop) {
        general::TessaryLogger::LogVerbose("No shop in this scene", this);
        return;
    }
    shop->OpenShopAtCategory(kShopCategory);
    if (GameManager* manager = GameManager::Instance(); manager && manager->InventoryController())
        manager->InventoryController()->HideAllWindows();
}

void InventoryWindow::BindButtons() {
    // Buttons left unset are skipped. Start calls this once; a second call would add the handlers
    // again and run them twice per press.
    auto bind = [this](platform::Button* button, void (InventoryWindow::*handler)()) {
        if (button) button->onClick.AddListener(platform::SceneEvent<>::Listener(this, handler));
    };
    bind(useButton.Get(), &InventoryWindow::UseSelected);
    bind(placeButton.Get(), &InventoryWindow::PlaceSelected);
    bind(splitButton.Get(), &InventoryWindow::SplitSelected);
    bind(dropButton.Get(), &InventoryWindow::DropSelected);
    bind(shopButton.Get(), &InventoryWindow::OpenShop);
}

void InventoryWindow::OnShown() {
    NamedEventRegistry::StartListening("PlayerDamageTaken", *this, [] {});
    if (platform::Button* use = useButton.Get()) {
        // A known starting state for the bar: use visible but disabled, place hidden.
        // UpdateActionBar then corrects it, but touches these two just when both are set, so a bag
        // with no place button keeps use disabled.
        Show(use, true);
        Interactable(use, false);
    }
    Show(placeButton.Get(), false);
    UpdateActionBar();
}

void InventoryWindow::OnHidden() {
    // Pairs with the StartListening in OnShown, under the same event name and owner.
    NamedEventRegistry::StopListening("PlayerDamageTaken", *this);
    if (GameManager* manager = GameManager::Instance())
        if (manager->HasSection(typeid(GameManagerInventoryController)))
            manager->GetSection<GameManagerInventoryController>()->SaveAll();
    // Sent once the containers are saved and before the location is written.
    RaiseChanged();
    if (LocationSaveManager* saves = LocationSaveManager::Instance()) saves->SaveLocation();
}

}  // namespace game::inventory
