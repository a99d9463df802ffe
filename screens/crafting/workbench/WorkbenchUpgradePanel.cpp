/*
 * Runs the upgrade side of the workbench window: it picks the next upgrade from the saved level,
 * shows its required items in the slots, and takes payment in items or gold. Show is the central
 * step, as it rebuilds the level list, resolves upgrade_ and repaints slots and buttons. Item
 * changes go through OnItemsChanged, which raises OnNeedReSave and then calls Show again with the
 * stored category and record. Pay settles the price, publishes the upgrade on the event bus and
 * raises OnUpgrade; the panel itself does not raise the saved level. Bind has to supply the slot
 * collection before items can be placed.
 */
#include "screens/crafting/workbench/WorkbenchUpgradePanel.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/WorkbenchUpgradedEvent.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/crafting/workbench/WorkbenchIngredientSlot.h"
#include "screens/crafting/workbench/WorkbenchTimeText.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/events/UiEventRecords.h"

namespace game {

namespace {

void SetShown(const platform::WeakRef<platform::Button>& button, bool on) {
    if (platform::Button* target = button.Get()) target->GetGameObject().SetActive(on);
}

void SetInteractable(const platform::WeakRef<platform::Button>& button, bool on) {
    if (platform::Button* target = button.Get()) target->SetInteractable(on);
}

// Used after a stack size was changed in place, where the item stays in its slot and no SetItem
// call takes place.
void Repaint(ItemCollectionBase& collection, std::uint32_t slot) {
    collection.counterDirty = true;
    collection.Item(slot).Repaint();
}

// Callers first take the item out of its slot, or pass one that was never put into a slot here, so
// no slot is left pointing at it.
void DestroyItem(InventoryItemBase* item) {
    if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(item);
}

} // namespace

// A bus set on the panel wins over the one of GameCore; the result is null when neither exists,
// and callers check for that.
framework::EventManager* WorkbenchUpgradePanel::Bus() const {
    if (bus) return bus;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

GameManagerCurrencyController* WorkbenchUpgradePanel::Currency() const {
    if (currency) return currency;
    GameManager* manager = GameManager::Instance();
    return manager ? &manager->Currency() : nullptr;
}

void WorkbenchUpgradePanel::Bind(ItemCollectionBase* upgradeSlots) {
    // Already enabled: the listeners move to the new collection.
    const bool listening = listening_;
    // The old connections are dropped before slots_ changes. OnEnable connects to whatever slots_
    // holds, so it runs again only after the switch.
    if (listening) OnDisable();
    slots_ = upgradeSlots;
    if (auto* view = slotsView.Get(); view && upgradeSlots && view->Collection() != upgradeSlots)
        view->Bind(*upgradeSlots);
    if (listening) OnEnable();
}

void WorkbenchUpgradePanel::OnEnable() {
    // A second call would otherwise add the button listeners and collection connections twice, and
    // one change would be handled twice.
    if (listening_) return;
    listening_ = true;
    using Listener = platform::SceneEvent<>::Listener;
    if (auto* b = backButton.Get()) b->onClick.AddListener(Listener(this, &WorkbenchUpgradePanel::OnBackClicked));
    if (auto* b = resourceButton.Get())
        b->onClick.AddListener(Listener(this, &WorkbenchUpgradePanel::PayWithResources));
    if (auto* b = goldButton.Get()) b->onClick.AddListener(Listener(this, &WorkbenchUpgradePanel::PayWithGold));
    if (auto* b = fillButton.Get()) b->onClick.AddListener(Listener(this, &WorkbenchUpgradePanel::FillFromStorage));
    // Without a collection the buttons still work and listening_ stays true, so a later Bind goes
    // through OnDisable and OnEnable and connects the collection then.
    if (!slots_) return;
    // The collection's events differ in their arguments, but all lead to the same full refresh, so
    // each lambda drops its arguments.
    auto changed = [this] { OnItemsChanged(); };
    enabled_.push_back(slots_->OnAddedItem.Connect([changed](const ItemList&, std::uint32_t, bool) { changed(); }));
    enabled_.push_back(slots_->OnSwappedItems.Connect(
        [changed](ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t) { changed(); }));
    enabled_.push_back(slots_->OnMergedSlots.Connect(
        [changed](ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t) { changed(); }));
    enabled_.push_back(
        slots_->OnDroppedItem.Connect([changed](InventoryItemBase*, std::uint32_t, platform::Object*) { changed(); }));
    enabled_.push_back(slots_->OnUsedItem.Connect(
        [changed](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { changed(); }));
    enabled_.push_back(slots_->OnSetItem.Connect([changed](std::uint32_t, InventoryItemBase*) { changed(); }));
    enabled_.push_back(slots_->OnRemovedItem.Connect(
        [changed](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { changed(); }));
}

void WorkbenchUpgradePanel::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    using Listener = platform::SceneEvent<>::Listener;
    if (auto* b = backButton.Get()) b->onClick.RemoveListener(Listener(this, &WorkbenchUpgradePanel::OnBackClicked));
    if (auto* b = resourceButton.Get())
        b->onClick.RemoveListener(Listener(this, &WorkbenchUpgradePanel::PayWithResources));
    if (auto* b = goldButton.Get()) b->onClick.RemoveListener(Listener(this, &WorkbenchUpgradePanel::PayWithGold));
    if (auto* b = fillButton.Get()) b->onClick.RemoveListener(Listener(this, &WorkbenchUpgradePanel::FillFromStorage));
    enabled_.clear();
}

// ---- showing --------------------------------------------------------------------------------

void WorkbenchUpgradePanel::Show(const ICraftingCategory* categoryUpgrade, const WorkbenchSaveData& saveData) {
    // The category is kept as a pointer and must outlive its use here, while the save record is
    // copied. OnItemsChanged and Pay pass saveData_ itself, so the copy below can be a
    // self-assignment.
    category_ = categoryUpgrade;
    if (platform::GameObject* root = panelRoot.Get()) root->SetActive(true);
    saveData_ = saveData;
    FillLevels();
    upgrade_ = nullptr;
    if (category_) {
        const auto& upgrades = category_->UpgradeBlueprints().Entities;
        // The current level is the index of the next upgrade: at level 2, upgrades[2] leads to
        // level 3. A negative level counts as 0, as the cast would turn it into a huge index. A
        // level past the end leaves upgrade_ null, which the other methods read as nothing left to
        // upgrade.
        const auto level = static_cast<std::size_t>(std::max(0, saveData_.WorkbenchLevel));
        if (level < upgrades.size()) upgrade_ = upgrades[level];
    }
    ShowSlots();
    ShowButtons();
}

void WorkbenchUpgradePanel::Hide() {
    if (platform::GameObject* root = panelRoot.Get()) root->SetActive(false);
}

void WorkbenchUpgradePanel::FillLevels() {
    platform::RectTransform* rect = levelContainer.Get();
    if (!rect) return;
    platform::Transform* container = &rect->GetTransform();
    // Detaching each child is what lowers ChildCount, so the loop ends no matter when Destroy
    // takes effect. Rows are taken from the end, and the list is emptied even when there is no
    // category to fill it from.
    while (container->ChildCount() > 0) {
        platform::GameObject& old = container->GetChild(container->ChildCount() - 1)->GetGameObject();
        old.GetTransform().SetParent(nullptr, false);
        old.SetActive(false);
        platform::Destroy(old);
    }
    const WorkbenchUpgradeLevelTab* original = levelTabTemplate.Get();
    if (!original || !category_) return;
    for (const BlueprintEntity* entry : category_->UpgradeBlueprints().Entities) {
        if (!entry) continue;
        WorkbenchUpgradeLevelTab& tab = platform::Instantiate(*original, container);
        // The template may be inactive in the scene, and its copy would then start inactive too.
        tab.GetGameObject().SetActive(true);
        tab.Initialize(*entry, saveData_.WorkbenchLevel);
    }
}

// Gives null while the view shows another collection, or when the slot's view is not a
// WorkbenchIngredientSlot, so callers test each result.
WorkbenchIngredientSlot* WorkbenchUpgradePanel::SlotView(std::size_t i) const {
    inventory::ItemCollectionView* view = slotsView.Get();
    if (!view || !slots_ || view->Collection() != slots_) return nullptr;
    return dynamic_cast<WorkbenchIngredientSlot*>(view->ViewOf(static_cast<std::uint32_t>(i)));
}

void WorkbenchUpgradePanel::ShowSlots() {
    if (!slots_) return;
    // All slots are reset and hidden first, since the previous upgrade may have had more rows:
    // going from three rows to two, the third slot has to disappear.
    for (std::size_t i = 0; i < slots_->CollectionSize(); ++i)
        if (WorkbenchIngredientSlot* view = SlotView(i)) {
            view->DefaultItem = nullptr;
            view->needCount = 0;
            view->SetActive(false);
        }
    if (!upgrade_) return;
    const auto& rows = upgrade_->RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        WorkbenchIngredientSlot* view = SlotView(i);
        if (!view) continue;
        // If the item lookup throws, the definition stays null, and the row's slot is still shown
        // with its amount.
        const IItemBase* definition = nullptr;
        try {
            definition = &rows[i].item();
        } catch (const std::exception& error) {
            platform::Log::Exception(error);
        }
        view->SetActive(true);
        view->SetDefault(definition, rows[i].Amount());
        view->SetDescribable(true);
    }
}

void WorkbenchUpgradePanel::ShowButtons() {
    if (!upgrade_) {
        // The highest level: nothing more to pay or fill.
        SetShown(resourceButton, false);
        SetShown(goldButton, false);
        SetShown(fillButton, false);
        return;
    }
    // The resource and fill buttons exclude each other: a complete set offers payment, an
    // incomplete one offers filling. The fill button stays visible but greyed out when storage has
    // nothing useful.
    const bool complete = IsComplete();
    SetInteractable(resourceButton, true);
    SetShown(resourceButton, complete);
    SetInteractable(fillButton, CanFillFromStorage());
    SetShown(fillButton, !complete);
    // Gold is offered whether or not the items are complete; the balance is checked in Pay, when
    // the button is pressed.
    SetShown(goldButton, true);
    SetInteractable(goldButton, true);
    if (platform::Text* text = priceText.Get())
        text->SetText(WorkbenchTerm(kBuyTerm, std::to_string(upgrade_->Config().WorkbenchUpgradeCount)));
}

// ---- rules ----------------------------------------------------------------------------------

bool WorkbenchUpgradePanel::IsComplete() const {
    if (!upgrade_ || !slots_) return false;
    // Row i is compared with slot i alone, so the right items in the wrong slots do not count. A
    // row without a slot makes the upgrade incomplete, and an upgrade with no rows is complete at
    // once.
    const auto& rows = upgrade_->RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= slots_->CollectionSize()) return false;
        const InventoryItemBase* item = slots_->Item(static_cast<std::uint32_t>(i)).item();
        // Exactly the amount: more is not complete either.
        if (!item || item->ID() != rows[i].ItemId() || item->CurrentStackSize() != rows[i].Amount()) return false;
    }
    return true;
}

bool WorkbenchUpgradePanel::CanFillFromStorage() const {
    if (!upgrade_ || !slots_) return false;
    auto* storage = inventory::HomeStorageInventory::Existing();
    if (!storage) return false;
    // One item in storage for one short row is enough: with 10 needed, 4 placed and 1 stored the
    // button is enabled, although filling will not complete the row.
    for (const ItemAmount& row : upgrade_->RequiredItems.Items)
        if (slots_->GetItemCount(row.ItemId()) < row.Amount() && storage->HasItems(row.ItemId(), 1, false)) return true;
    return false;
}

// ---- items ----------------------------------------------------------------------------------

void WorkbenchUpgradePanel::OnItemsChanged() {
    // Listeners are told first, then Show resolves the upgrade again and repaints, which also
    // switches between the resource and fill buttons.
    OnNeedReSave();
    Show(category_, saveData_);
}

void WorkbenchUpgradePanel::AddItem(InventoryItemBase& item) {
    if (!upgrade_ || !slots_) return;
    const auto& rows = upgrade_->RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size() && i < slots_->CollectionSize(); ++i) {
        // The first row asking for this item decides: after it the method returns, so a later row
        // with the same item is not tried.
        if (rows[i].ItemId() != item.ID()) continue;
        const auto slot = static_cast<std::uint32_t>(i);
        const std::uint32_t need = rows[i].Amount();
        const std::uint32_t tapped = item.CurrentStackSize();
        // The source collection and index are read before anything moves, because moving the item
        // may change them.
        ItemCollectionBase* from = item.ItemCollection;
        const std::uint32_t fromSlot = item.ItemIndex;
        if (InventoryItemBase* placed = slots_->Item(slot).item()) {
            // A slot at or above its amount takes nothing more.
            if (placed->CurrentStackSize() >= need) return;
            const std::uint32_t missing = need - placed->CurrentStackSize();
            // With 10 needed and 4 placed, 6 are missing: a tapped stack of 9 keeps 3 and the slot
            // reaches 10, while a stack of 5 is used up and the slot reaches 9.
            if (tapped > missing) {
                item.CurrentStackSize(tapped - missing);
                if (from) Repaint(*from, fromSlot);
                placed->CurrentStackSize(need);
            } else {
                if (from) from->SetItem(fromSlot, nullptr);
                placed->CurrentStackSize(placed->CurrentStackSize() + tapped);
                DestroyItem(&item);
            }
            Repaint(*slots_, slot);
        } else if (tapped > need) {
            // The controller is fetched before the stack is reduced, so returning without one
            // loses no items. With 15 tapped and 10 needed, the source keeps 5 and a new stack of
            // 10 goes into the slot.
            ItemController* controller = ItemController::Controller();
            if (!controller) return;
            item.CurrentStackSize(tapped - need);
            if (from) Repaint(*from, fromSlot);
            InventoryItemBase& part = controller->InstantiateItemView(item.ID());
            part.CurrentStackSize(need);
            slots_->SetItem(slot, &part);
        } else {
            // The whole stack moves, so the old slot is emptied first and the item never sits in
            // two slots.
            if (from) from->SetItem(fromSlot, nullptr);
            slots_->SetItem(slot, &item);
        }
        OnItemsChanged();
        return;
    }
}

void WorkbenchUpgradePanel::SetUpgradeItem(std::uint32_t itemIndex, InventoryItemBase& item) {
    if (!upgrade_ || !slots_) return;
    const auto& rows = upgrade_->RequiredItems.Items;
    // A drop counts only on the slot whose own row asks for this item; unlike AddItem, no other
    // slot is searched.
    if (itemIndex >= rows.size() || itemIndex >= slots_->CollectionSize() || rows[itemIndex].ItemId() != item.ID())
        return;
    InventoryManager* manager = InventoryManager::Current();
    if (!manager) return;
    const std::uint32_t need = rows[itemIndex].Amount();
    // Read before the manager takes anything, since that may shrink or use up the dropped stack.
    // From here on the item serves only for its id.
    const std::uint32_t dropped = item.CurrentStackSize();
    InventoryItemBase* placed = slots_->Item(itemIndex).item();
    if (!placed) {
        InventoryItemBase* taken = manager->TakeItem(item.ID(), std::min(dropped, need), false);
        if (!taken) return;
        slots_->SetItem(itemIndex, taken);
    } else {
        const std::uint32_t held = placed->CurrentStackSize();
        if (held >= need) return;
        // The slot grows by what the inventory actually gave up.
        const std::uint32_t wanted = std::min(dropped, need - held);
        const std::uint32_t removed = manager->RemoveItem(item.ID(), wanted, false);
        if (removed == 0) return;
        placed->CurrentStackSize(held + removed);
        Repaint(*slots_, itemIndex);
    }
    OnItemsChanged();
}

void WorkbenchUpgradePanel::HighlightTargetSlots(const InventoryItemBase& item) {
    if (!upgrade_) return;
    const auto& rows = upgrade_->RequiredItems.Items;
    // Slots of the other rows are set to false in the same pass, so a highlight left from an
    // earlier item goes out.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (WorkbenchIngredientSlot* view = SlotView(i)) view->SetHighlight(rows[i].ItemId() == item.ID());
}

void WorkbenchUpgradePanel::ClearHighlights() {
    if (!slots_) return;
    // Covers the whole collection and not just the current rows, so it also works when there is no
    // upgrade.
    for (std::size_t i = 0; i < slots_->CollectionSize(); ++i)
        if (WorkbenchIngredientSlot* view = SlotView(i)) view->SetHighlight(false);
}

void WorkbenchUpgradePanel::FillFromStorage() {
    if (!upgrade_ || !slots_) return;
    auto* storage = inventory::HomeStorageInventory::Existing();
    if (!storage) return;
    const auto& rows = upgrade_->RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size() && i < slots_->CollectionSize(); ++i) {
        const auto slot = static_cast<std::uint32_t>(i);
        const std::uint32_t id = rows[i].ItemId();
        InventoryItemBase* placed = slots_->Item(slot).item();
        // A slot holding a different item is left alone; filling neither replaces nor returns it.
        if (placed && placed->ID() != id) continue;
        const std::uint32_t available = storage->GetItemCount(id);
        const std::uint32_t held = slots_->GetItemCount(id);
        if (available == 0 || held >= rows[i].Amount()) continue;
        // Takes the smaller of stock and shortfall: with 3 stored, 10 needed and 4 held, min(3, 6)
        // takes 3 and the slot ends at 7.
        InventoryItemBase* taken = storage->TakeItem(id, std::min(available, rows[i].Amount() - held), false);
        if (!taken) continue;
        if (placed) {
            // The taken stack is merged into the placed one and then destroyed, so its amount must
            // be added first.
            placed->CurrentStackSize(placed->CurrentStackSize() + taken->CurrentStackSize());
            DestroyItem(taken);
            Repaint(*slots_, slot);
        } else {
            slots_->SetItem(slot, taken);
        }
    }
    // Runs even when nothing was moved, so a press always asks for a save and repaints.
    OnItemsChanged();
}

// ---- paying ---------------------------------------------------------------------------------

void WorkbenchUpgradePanel::ConsumeAll() {
    if (!slots_) return;
    for (std::uint32_t slot = 0; slot < slots_->CollectionSize(); ++slot) {
        InventoryItemBase* item = slots_->Item(slot).item();
        if (!item) continue;
        // The slot is emptied before the item is given up for destruction, so the repaint below
        // finds no item in it.
        slots_->SetItem(slot, nullptr);
        DestroyItem(item);
    }
    slots_->RepaintWindow();
    OnItemsChanged();
}

void WorkbenchUpgradePanel::ReturnAll() {
    InventoryManager* manager = InventoryManager::Current();
    if (!slots_ || !manager) return;
    for (std::uint32_t slot = 0; slot < slots_->CollectionSize(); ++slot) {
        InventoryItemBase* item = slots_->Item(slot).item();
        // An item the inventory has no room for stays in its upgrade slot.
        if (!item || !manager->CanAddItem(*item)) continue;
        slots_->SetItem(slot, nullptr);
        // The slot was cleared before the handover; if the inventory still refuses the item, it
        // goes back where it was.
        if (!manager->AddItem(item, nullptr, "")) slots_->SetItem(slot, item);
    }
    OnItemsChanged();
}

void WorkbenchUpgradePanel::Publish(const char* currencyName) {
    framework::EventManager* target = Bus();
    // Without a bus or an upgrade the event is skipped, and Pay carries on regardless.
    if (!target || !upgrade_) return;
    target->Publish(WorkbenchUpgradedEvent(saveData_.WorkbenchLevel + 1,
                                           category_ ? category_->Config().CategoryId : std::string(), currencyName,
                                           saveData_.NameWorkbench));
}

void WorkbenchUpgradePanel::Pay(bool isGold) {
    if (!upgrade_) return;
    if (isGold) {
        GameManagerCurrencyController* gold = Currency();
        const std::int32_t price = upgrade_->Config().WorkbenchUpgradeCount;
        if (!gold) return;
        // A balance equal to the price is enough: 50 gold pays a price of 50. With less, the shop
        // opens and neither gold, items nor level is touched.
        if (gold->Gold() < price) {
            if (shopOpener)
                shopOpener(kShopCategory);
            else if (ShopController* shop = ShopController::Instance())
                shop->OpenShopAtCategory(kShopCategory);
            return;
        }
        gold->SpendGold(price, kSpendSource);
        // Sent before OnUpgrade because the event's level is saveData_.WorkbenchLevel + 1: at
        // level 2 it reports 3, and a listener that shows the panel with a raised level first
        // would make it 4.
        Publish("Gold");
        // Gold pays instead of the items: they stay the player's.
        ReturnAll();
    } else {
        // Checked again at the press, so ConsumeAll runs only when each row has its exact amount.
        if (!IsComplete()) return;
        ConsumeAll();
        Publish("Resource");
    }
    OnUpgrade();
    // A listener of OnUpgrade may have called Show with a new record; this repaints from whatever
    // saveData_ holds by then.
    Show(category_, saveData_);
}

void WorkbenchUpgradePanel::OnBackClicked() {
    // The window's listeners hear of the return to crafting first; the bus event follows only if
    // there is a bus.
    OnClickOpenCraft();
    if (framework::EventManager* target = Bus()) target->Publish(events::NamedData(kBackEvent, nullptr));
}

} // namespace game
