/*
 * Runs the recipe side of the workbench: it selects a recipe of the category, paints its rows,
 * result, timer and error, and turns button presses into callbacks or item moves. Bind supplies
 * the two collections and SetData the category and record; Show then fills the tabs and selects,
 * which ends in RepaintRecipe. Two recipes are tracked: selected_ is the one shown, withItems_ the
 * one the items in the slots are taken to belong to, and a difference between them shows an error
 * and blocks filling. Changes in the collections come back through OnItemsChanged and lead to Show
 * again.
 */
#include "screens/crafting/workbench/WorkbenchRecipeList.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "game/core/manager/GameManagerTimeController.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/BlueprintItemMatcher.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/speedup/CraftingSpeedUpPopup.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "screens/crafting/workbench/WorkbenchIngredientSlot.h"
#include "screens/crafting/workbench/WorkbenchResultSlot.h"
#include "screens/crafting/workbench/WorkbenchTimeText.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "screens/inventory/slots/SlotStackMerge.h"

namespace game {

namespace {

void SetShown(const platform::WeakRef<platform::GameObject>& object, bool on) {
    if (platform::GameObject* target = object.Get()) target->SetActive(on);
}

void SetShown(const platform::WeakRef<platform::Button>& button, bool on) {
    if (platform::Button* target = button.Get()) target->GetGameObject().SetActive(on);
}

void SetInteractable(const platform::WeakRef<platform::Button>& button, bool on) {
    if (platform::Button* target = button.Get()) target->SetInteractable(on);
}

void SetText(const platform::WeakRef<platform::Text>& text, std::string value) {
    if (platform::Text* target = text.Get()) target->SetText(std::move(value));
}

// A missing collection, a slot past its end and an empty slot all give null, so callers need a
// single test.
const InventoryItemBase* ItemIn(const ItemCollectionBase* collection, std::size_t slot) {
    if (!collection || slot >= collection->CollectionSize()) return nullptr;
    return collection->Item(static_cast<std::uint32_t>(slot)).item();
}

// A row whose item cannot be resolved is logged and gets a limit of 0. No held count is below 0,
// so both CanFillFromStorage and FillFromStorage then pass over the row.
std::uint32_t MaxStackOf(const ItemAmount& row) {
    try {
        return row.item().MaxStackSize();
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
        return 0;
    }
}

const IItemBase* DefinitionOf(const ItemAmount& row) {
    try {
        return &row.item();
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
        return nullptr;
    }
}

std::string LocalizedNameOf(const ItemAmount& row) {
    try {
        return row.item().NameLocalize();
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
        return {};
    }
}

} // namespace

void WorkbenchRecipeList::Bind(ItemCollectionBase* ingredients, ItemCollectionBase* results) {
    // Already enabled: the listeners move to the new collections.
    const bool listening = listening_;
    // OnEnable returns at once while listening_ is set, so the list has to be disabled first for
    // the second half to connect to the new collections.
    if (listening) OnDisable();
    ingredients_ = ingredients;
    results_ = results;
    // Bound now rather than when the views start: the first showing already paints slot views.
    if (auto* view = ingredientView.Get(); view && ingredients && view->Collection() != ingredients)
        view->Bind(*ingredients);
    if (auto* view = resultView.Get(); view && results && view->Collection() != results) view->Bind(*results);
    if (listening) OnEnable();
}

// A set clock replaces the game's time. It has to count the same seconds as TimeStartCraft, which
// RefreshTimer subtracts from it.
std::int32_t WorkbenchRecipeList::Now() const {
    return clock ? clock() : GameManagerTimeController::CurrentDateSeconds();
}

void WorkbenchRecipeList::Awake() {
    // The fill buttons of both panels draw on the home storage: it exists from here on, not only
    // once something else asked for it.
    inventory::HomeStorageInventory::Instance();
    // The popup is its own prefab in the scene: found there unless set.
    if (!speedUpPopup) speedUpPopup = platform::FindObjectOfType<CraftingSpeedUpPopup>(true);
    // The address of the provider's own stat is kept, so the provider has to outlive its use here.
    // Without a provider the pointer stays null and RoundTime applies the speed factor alone.
    if (!productionModifier)
        if (auto* provider = platform::FindObjectOfType<StatusStatsProvider>())
            productionModifier = &provider->GetStat("Production");
}

// An item can arrive, move, merge or leave by different routes, each with its own event, and all
// of them lead to OnItemsChanged. The connections are collected in enabled_, which OnDisable
// clears in one go.
void WorkbenchRecipeList::ListenTo(ItemCollectionBase& collection) {
    auto changed = [this] { OnItemsChanged(); };
    enabled_.push_back(collection.OnAddedItem.Connect([changed](const ItemList&, std::uint32_t, bool) { changed(); }));
    enabled_.push_back(collection.OnSwappedItems.Connect(
        [changed](ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t) { changed(); }));
    enabled_.push_back(collection.OnMergedSlots.Connect(
        [changed](ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t) { changed(); }));
    enabled_.push_back(collection.OnDroppedItem.Connect(
        [changed](InventoryItemBase*, std::uint32_t, platform::Object*) { changed(); }));
    enabled_.push_back(collection.OnUsedItem.Connect(
        [changed](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { changed(); }));
    enabled_.push_back(collection.OnSetItem.Connect([changed](std::uint32_t, InventoryItemBase*) { changed(); }));
    enabled_.push_back(collection.OnRemovedItem.Connect(
        [changed](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { changed(); }));
}

void WorkbenchRecipeList::OnEnable() {
    // A second call without this guard would add every button listener and connection again, and
    // one press would then act twice.
    if (listening_) return;
    listening_ = true;
    using Listener = platform::SceneEvent<>::Listener;
    if (auto* b = upgradeButton.Get()) b->onClick.AddListener(Listener(this, &WorkbenchRecipeList::UpgradePressed));
    if (auto* b = startButton.Get()) b->onClick.AddListener(Listener(this, &WorkbenchRecipeList::StartPressed));
    if (auto* b = takeButton.Get()) b->onClick.AddListener(Listener(this, &WorkbenchRecipeList::TakeItem));
    if (auto* b = fillButton.Get()) b->onClick.AddListener(Listener(this, &WorkbenchRecipeList::FillFromStorage));
    if (auto* b = speedUpButton.Get()) b->onClick.AddListener(Listener(this, &WorkbenchRecipeList::SpeedUpPressed));
    if (ingredients_) ListenTo(*ingredients_);
    if (results_) ListenTo(*results_);
    for (const auto& ref : tabs)
        if (WorkbenchRecipeTab* tab = ref.Get())
            enabled_.push_back(tab->OnSelectedBlueprint.Connect([this](const BlueprintEntity* b) { SelectTab(b); }));
}

void WorkbenchRecipeList::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    using Listener = platform::SceneEvent<>::Listener;
    // The listener is built anew from the same object and method as in OnEnable; that pair is what
    // identifies the one to remove, so the two lists of buttons must stay in step.
    if (auto* b = upgradeButton.Get()) b->onClick.RemoveListener(Listener(this, &WorkbenchRecipeList::UpgradePressed));
    if (auto* b = startButton.Get()) b->onClick.RemoveListener(Listener(this, &WorkbenchRecipeList::StartPressed));
    if (auto* b = takeButton.Get()) b->onClick.RemoveListener(Listener(this, &WorkbenchRecipeList::TakeItem));
    if (auto* b = fillButton.Get()) b->onClick.RemoveListener(Listener(this, &WorkbenchRecipeList::FillFromStorage));
    if (auto* b = speedUpButton.Get()) b->onClick.RemoveListener(Listener(this, &WorkbenchRecipeList::SpeedUpPressed));
    enabled_.clear();
}

// ---- state ----------------------------------------------------------------------------------

void WorkbenchRecipeList::SetData(const ICraftingCategory* category, const WorkbenchSaveData* saveData) {
    // The workbench's name decides whether this is the same bench. If so, selected_ and withItems_
    // stay, and a newer record does not throw the player back to another recipe. Nothing is
    // repainted here; the caller has to follow with Show.
    if (hasRecord_ && saveData && saveData->NameWorkbench == saveData_.NameWorkbench) {
        // The same workbench: its newer record, the selection kept.
        saveData_ = *saveData;
        category_ = category;
        return;
    }
    category_ = category;
    hasRecord_ = saveData != nullptr;
    saveData_ = saveData ? *saveData : WorkbenchSaveData{};
    selected_ = nullptr;
    // Cleared together with the selection, since both may point at blueprints of the former
    // category.
    withItems_ = nullptr;
    if (!category_ || !hasRecord_) return;
    const auto& blueprints = category_->Blueprints().Entities;
    for (const BlueprintEntity* blueprint : blueprints) {
        // A recorded id other than -1 names the recipe directly. With -1 the first recipe that
        // passes IsSelectable is taken, so items left in the slots bring their own recipe up.
        const bool match = saveData_.BlueprintId != -1 ? blueprint && blueprint->BlueprintId == saveData_.BlueprintId
                                                       : IsSelectable(blueprint);
        if (match) {
            selected_ = blueprint;
            break;
        }
    }
    // No match, for example when the recorded id is not in this category: the first recipe is
    // shown. With an empty list selected_ stays null, which the refresh steps accept.
    if (!selected_ && !blueprints.empty()) selected_ = blueprints.front();
}

// While a craft runs, its own recipe is the only selectable one. Otherwise the recipe has to agree
// with what lies in both the result and the ingredient slots; a collection that is not bound rules
// nothing out.
bool WorkbenchRecipeList::IsSelectable(const BlueprintEntity* blueprint) const {
    if (!blueprint) return false;
    if (!Idle()) return blueprint->BlueprintId == saveData_.BlueprintId;
    if (results_ && !BlueprintItemMatcher::HasResultItems(blueprint->ResultItems, *results_)) return false;
    return !ingredients_ || BlueprintItemMatcher::HasRequiredItems(blueprint->RequiredItems, *ingredients_);
}

// A withItems_ once set gives way only to a selected recipe that is itself selectable. With the
// items of recipe A in the slots and B selected, B fails the test, withItems_ stays at A, and
// RefreshError can name A as the recipe whose items are in the way. Once those items are gone and
// B passes, withItems_ becomes B.
void WorkbenchRecipeList::UpdateBlueprintWithItems() {
    if (!withItems_ && category_) {
        for (const BlueprintEntity* blueprint : category_->Blueprints().Entities)
            if (IsSelectable(blueprint)) {
                withItems_ = blueprint;
                break;
            }
    }
    if (IsSelectable(selected_)) withItems_ = selected_;
}

// ---- showing --------------------------------------------------------------------------------

void WorkbenchRecipeList::Show() {
    SetShown(panelRoot, true);
    FillTabs();
    SelectTab(selected_);
}

void WorkbenchRecipeList::Hide() { SetShown(panelRoot, false); }

// Tabs are compared by BlueprintId, not by pointer. A null blueprint deselects the tabs that have
// a recipe, empties the title and still goes on to SelectBlueprint.
void WorkbenchRecipeList::SelectTab(const BlueprintEntity* blueprint) {
    for (const auto& ref : tabs)
        if (WorkbenchRecipeTab* tab = ref.Get(); tab && tab->CurrentBlueprint())
            tab->SetSelected(blueprint && tab->CurrentBlueprint()->BlueprintId == blueprint->BlueprintId);
    std::string title;
    if (blueprint && !blueprint->ResultItems.Items.empty()) {
        const ItemAmount& first = blueprint->ResultItems.Items.front();
        title = LocalizedNameOf(first) + " x" + std::to_string(first.Amount());
    }
    SetText(titleText, std::move(title));
    SelectBlueprint(blueprint);
}

void WorkbenchRecipeList::SelectBlueprint(const BlueprintEntity* current) {
    selected_ = current;
    // Must run before the repaint: the error panel, the tab markers and the fill button all
    // compare withItems_ with the selection or with a tab's recipe.
    UpdateBlueprintWithItems();
    RepaintRecipe();
}

void WorkbenchRecipeList::FillTabs() {
    // Every tab is emptied and hidden first, so that those beyond the new category's recipes keep
    // nothing of the former one.
    for (const auto& ref : tabs)
        if (WorkbenchRecipeTab* tab = ref.Get()) {
            tab->Initialize(nullptr, 0);
            tab->GetGameObject().SetActive(false);
        }
    if (!category_) return;
    const auto& blueprints = category_->Blueprints().Entities;
    // The insert succeeds once per category id, so the warning is logged a single time although
    // this runs at every item change. With 7 recipes and 5 tabs, n below is 5 and the last two
    // recipes get no tab.
    if (blueprints.size() > tabs.size() && reportedTabOverflow_.insert(category_->Config().CategoryId).second)
        platform::Log::Warning("The workbench category " + category_->Config().CategoryId + " lists " +
                                   std::to_string(blueprints.size()) + " recipes for " + std::to_string(tabs.size()) +
                                   " tabs; the first " + std::to_string(tabs.size()) + " are shown",
                               this);
    const std::size_t n = std::min(blueprints.size(), tabs.size());
    for (std::size_t i = 0; i < n; ++i)
        if (WorkbenchRecipeTab* tab = tabs[i].Get()) {
            tab->GetGameObject().SetActive(true);
            tab->Initialize(blueprints[i], saveData_.WorkbenchLevel);
        }
}

// The marker goes to the tab of withItems_ rather than of the selection, because a waiting product
// belongs to the recipe whose items are in the bench. Only the first result slot is looked at.
void WorkbenchRecipeList::MarkTabs() {
    const bool waiting = ItemIn(results_, 0) != nullptr;
    for (const auto& ref : tabs)
        if (WorkbenchRecipeTab* tab = ref.Get())
            tab->SetReadyMarker(waiting && tab->CurrentBlueprint() && withItems_ &&
                                tab->CurrentBlueprint()->BlueprintId == withItems_->BlueprintId);
}

// Brings the item of row i into slot i, since the slot views and HasAllIngredients pair rows and
// slots by index. For rows A, B with B in slot 0 and A in slot 1, the first pass swaps slots 1 and
// 0; the second finds B already in place and swaps nothing.
void WorkbenchRecipeList::Sort() {
    if (sorting_ || !selected_ || !ingredients_) return;
    // Swaps raise the collection's events. Without the flag OnItemsChanged would call Show, and
    // through it Sort again, in the middle of this loop.
    sorting_ = true;
    const auto& rows = selected_->RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size() && i < ingredients_->CollectionSize(); ++i) {
        for (std::uint32_t s = 0; s < ingredients_->CollectionSize(); ++s) {
            const InventoryItemBase* item = ingredients_->Item(s).item();
            if (!item || item->ID() != rows[i].ItemId()) continue;
            if (s != i) ingredients_->SwapSlots(s, *ingredients_, static_cast<std::uint32_t>(i), false, false);
            // The first stack found settles the row; a further stack of the same item stays where
            // it is.
            break;
        }
    }
    sorting_ = false;
}

void WorkbenchRecipeList::RepaintRecipe() {
    // Sort comes first, because the steps below read slot i as the place of row i.
    Sort();
    RefreshIngredients();
    RefreshError();
    RefreshTimer();
    RefreshResult();
    MarkTabs();
    UpdateButtons();
}

WorkbenchIngredientSlot* WorkbenchRecipeList::IngredientSlot(std::size_t i) const {
    inventory::ItemCollectionView* view = ingredientView.Get();
    // A view still bound to another collection gives null, so this recipe is not painted over
    // foreign slots. Callers also get null for a slot view of another type and have to skip it.
    if (!view || !ingredients_ || view->Collection() != ingredients_) return nullptr;
    return dynamic_cast<WorkbenchIngredientSlot*>(view->ViewOf(static_cast<std::uint32_t>(i)));
}

WorkbenchResultSlot* WorkbenchRecipeList::ResultSlot() const {
    inventory::ItemCollectionView* view = resultView.Get();
    if (!view || !results_ || view->Collection() != results_) return nullptr;
    return dynamic_cast<WorkbenchResultSlot*>(view->ViewOf(0));
}

void WorkbenchRecipeList::RefreshIngredients() {
    if (!ingredients_) return;
    for (std::size_t i = 0; i < ingredients_->CollectionSize(); ++i)
        if (WorkbenchIngredientSlot* view = IngredientSlot(i)) {
            // A slot past the rows keeps no ghost of an earlier recipe.
            view->DefaultItem = nullptr;
            view->needCount = 0;
            view->SetActive(false);
        }
    // Without a recipe the slots stay hidden, as the loop above left them.
    if (!selected_) return;
    // Workable: the level suffices and the slots hold only this recipe's items. Otherwise the
    // rows show as ghosts that a tap does not describe.
    const bool interactive = saveData_.WorkbenchLevel >= selected_->Config().WorkbenchLevel &&
                             BlueprintItemMatcher::HasRequiredItems(selected_->RequiredItems, *ingredients_);
    const auto& rows = selected_->RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        WorkbenchIngredientSlot* view = IngredientSlot(i);
        if (!view) continue;
        view->SetActive(true);
        // An unresolved row passes a null item. The slot then shows no ghost, only what it may
        // hold.
        view->SetDefault(DefinitionOf(rows[i]), rows[i].Amount());
        view->SetDescribable(interactive);
    }
}

void WorkbenchRecipeList::RefreshError() {
    platform::GameObject* panel = errorPanel.Get();
    bool shown = false;
    // Too low a level takes precedence over foreign items: on a level 2 bench a recipe of level 3
    // reports the 3, whatever lies in the slots. Either error halves the content's opacity and
    // stops its input; with no recipe selected neither applies.
    if (selected_ && saveData_.WorkbenchLevel < selected_->Config().WorkbenchLevel) {
        shown = true;
        SetText(errorTopLabel, WorkbenchTerm(kNeedLevelTop, ""));
        SetText(errorDownLabel, WorkbenchTerm(kNeedLevelDown, std::to_string(selected_->Config().WorkbenchLevel)));
    } else if (selected_ && withItems_ && withItems_->BlueprintId != selected_->BlueprintId) {
        shown = true;
        SetText(errorTopLabel, WorkbenchTerm(kRemoveItemsTop, ""));
        SetText(errorDownLabel, WorkbenchTerm(kRemoveItemsDown, withItems_->GetNameLocalize()));
    }
    if (panel) panel->SetActive(shown);
    if (platform::CanvasGroup* group = contentGroup.Get()) {
        group->SetAlpha(shown ? 0.5f : 1.0f);
        group->interactable = !shown;
        group->blocksRaycasts = !shown;
    }
}

float WorkbenchRecipeList::RoundTime(const BlueprintEntity& blueprint) const {
    // A factor of 0 or below (a balance row that left it out) counts as 1.
    const float factor = saveData_.WorkbenchSpeedFactor > 0.0f ? saveData_.WorkbenchSpeedFactor : 1.0f;
    // A duration of 60 at factor 1.5 gives 40; the production modifier, if there is one, then
    // works on that 40 and not on the 60.
    const float x = blueprint.Config().CraftingTimeDuration / factor;
    return productionModifier ? productionModifier->Apply(x) : x;
}

void WorkbenchRecipeList::RefreshTimer() {
    if (!selected_) return;
    const float round = RoundTime(*selected_);
    platform::Slider* slider = progressSlider.Get();
    // The progress belongs to the recipe being crafted. Any other selected recipe, or an idle
    // bench, shows its full time without a slider.
    if (Idle() || saveData_.BlueprintId != selected_->BlueprintId) {
        if (slider) slider->GetGameObject().SetActive(false);
        SetText(timeText, FormatWorkbenchTime(round));
        return;
    }
    const float elapsed = static_cast<float>(Now() - saveData_.TimeStartCraft);
    if (slider) {
        slider->GetGameObject().SetActive(true);
        // The range is set before the value, so that the value is placed against this craft's
        // length. With a round of 40 begun at 1000 and the time now 1015, the slider stands at 15
        // of 40 and the text is made from 25.
        slider->maxValue = round;
        slider->SetValue(elapsed);
    }
    SetText(timeText, FormatWorkbenchTime(round - elapsed));
}

// Each failed check logs and returns instead of throwing, so a faulty recipe costs only its result
// slot and RepaintRecipe still goes on to MarkTabs and UpdateButtons.
void WorkbenchRecipeList::RefreshResult() {
    if (!selected_) return;
    const std::string id = std::to_string(selected_->BlueprintId);
    if (selected_->ResultItems.Items.empty()) {
        platform::Log::Exception(
            std::runtime_error("RepaintResultItems current.ResultItemsEntityEntity.Items == null || "
                               "current.ResultItemsEntityEntity.Items.Length <= 0 " + id),
            this);
        return;
    }
    if (!results_ || results_->CollectionSize() == 0) {
        platform::Log::Exception(std::runtime_error("RepaintResultItems RewardItems == null || !RewardItems.Any()  " + id),
                                 this);
        return;
    }
    WorkbenchResultSlot* view = ResultSlot();
    if (!view) {
        platform::Log::Exception(std::runtime_error("RepaintResultItems slot == null " + id), this);
        return;
    }
    const ItemAmount& first = selected_->ResultItems.Items.front();
    const IItemBase* definition = DefinitionOf(first);
    view->SetDefault(definition, first.Amount());
    if (!ItemIn(results_, 0)) {
        if (!definition) {
            platform::Log::Exception(std::runtime_error("resultItem.item == null  " + id), this);
            return;
        }
        SetShown(readyMarker, false);
    } else {
        // Products that lie in the slot while a craft is running are not marked ready; the marker
        // waits until the bench is idle.
        SetShown(readyMarker, Idle());
    }
    view->SetDescribable(true);
}

bool WorkbenchRecipeList::HasRoom(const BlueprintEntity& blueprint) const {
    // A set canCraftCheck replaces the collection's own room test rather than adding to it.
    if (canCraftCheck) return canCraftCheck(blueprint);
    return results_ && results_->CanAddItems(blueprint.ResultItems.Items);
}

// Row i is checked against slot i alone, which relies on Sort having run. Amounts are not added up
// over slots: for a need of 5, a stack of 3 in slot i and 2 elsewhere fail. A recipe without rows
// passes.
bool WorkbenchRecipeList::HasAllIngredients(const BlueprintEntity& blueprint) const {
    const auto& rows = blueprint.RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InventoryItemBase* item = ItemIn(ingredients_, i);
        if (!item || item->ID() != rows[i].ItemId() || item->CurrentStackSize() < rows[i].Amount()) return false;
    }
    return true;
}

bool WorkbenchRecipeList::CanStart(const BlueprintEntity* blueprint) const {
    // The workbench's start test covers the ingredients as well; both must hold.
    return blueprint && HasAllIngredients(*blueprint) && HasRoom(*blueprint);
}

// Looks through all result slots, so the take button also appears for a product outside the first
// one.
bool WorkbenchRecipeList::HasAnyResult() const {
    if (!results_) return false;
    for (const auto& slot : results_->Items())
        if (slot->item()) return true;
    return false;
}

bool WorkbenchRecipeList::CanFillFromStorage() const {
    if (!selected_ || !ingredients_) return false;
    if (withItems_ && withItems_->BlueprintId != selected_->BlueprintId) return false;
    if (saveData_.WorkbenchLevel < selected_->Config().WorkbenchLevel) return false;
    auto* storage = inventory::HomeStorageInventory::Existing();
    if (!storage) return false;
    // One row with room and stock is enough. Room is measured against the full stack and not the
    // recipe's need: a row needing 5, with 5 held and a limit of 20, can still be filled.
    for (const ItemAmount& row : selected_->RequiredItems.Items)
        if (ingredients_->GetItemCount(row.ItemId()) < MaxStackOf(row) && storage->HasItems(row.ItemId(), 1, false))
            return true;
    return false;
}

void WorkbenchRecipeList::UpdateButtons() {
    // While a craft runs, speed-up is the only one of these four buttons shown. When idle, exactly
    // one of the others is: start if the recipe can start, else take if a product waits, else
    // fill. Fill may be shown but disabled, when the storage has nothing to give or the recipe is
    // blocked.
    const bool idle = Idle();
    const bool canStart = CanStart(selected_);
    const bool waiting = HasAnyResult();
    SetShown(startButton, idle && canStart);
    SetInteractable(startButton, idle && canStart);
    SetShown(speedUpButton, !idle);
    SetShown(fillButton, idle && !canStart && !waiting);
    SetInteractable(fillButton, CanFillFromStorage());
    SetShown(takeButton, idle && !canStart && waiting);
}

// ---- actions --------------------------------------------------------------------------------

void WorkbenchRecipeList::OnItemsChanged() {
    if (sorting_) return;
    // The recipe the items belong to is settled before the save is requested, and Show comes last
    // so that it paints the state left by both.
    UpdateBlueprintWithItems();
    OnNeedReSave();
    Show();
}

void WorkbenchRecipeList::AddItem(InventoryItemBase& item) {
    // Items are accepted only when the selected recipe is also the one the slots belong to;
    // otherwise a tap would mix the items of two recipes.
    if (!withItems_ || withItems_ != selected_ || !ingredients_) return;
    const auto& rows = selected_->RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size() && i < ingredients_->CollectionSize(); ++i) {
        if (rows[i].ItemId() != item.ID()) continue;
        const auto slot = static_cast<std::uint32_t>(i);
        ItemCollectionBase* from = item.ItemCollection;
        if (ingredients_->Item(slot).item()) {
            if (from) inventory::SlotStackMerge::SwapOrMerge(*from, item.ItemIndex, *ingredients_, slot, true);
        } else {
            // The item leaves its old slot before it enters the new one, so it is not listed in
            // two collections at once. An item without a collection is simply placed.
            if (from) from->SetItem(item.ItemIndex, nullptr);
            ingredients_->SetItem(slot, &item);
        }
        return;
    }
}

// An index past the recipe's rows is refused, and so is a matching item dropped on another row's
// slot.
bool WorkbenchRecipeList::AcceptsRecipeItem(std::uint32_t index, const InventoryItemBase& item) const {
    return selected_ && index < selected_->RequiredItems.Items.size() &&
           selected_->RequiredItems.Items[index].ItemId() == item.ID();
}

void WorkbenchRecipeList::HighlightTargetSlots(const InventoryItemBase& item) {
    if (!selected_) return;
    const auto& rows = selected_->RequiredItems.Items;
    // Slots that do not fit are switched off in the same pass, so marks from an earlier drag do
    // not remain on this recipe's rows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (WorkbenchIngredientSlot* view = IngredientSlot(i)) view->SetHighlight(rows[i].ItemId() == item.ID());
}

void WorkbenchRecipeList::ClearHighlights() {
    if (!ingredients_) return;
    // Goes over the whole collection and not the selected rows, as the selection may have changed
    // since the marks were set.
    for (std::size_t i = 0; i < ingredients_->CollectionSize(); ++i)
        if (WorkbenchIngredientSlot* view = IngredientSlot(i)) view->SetHighlight(false);
}

void WorkbenchRecipeList::StartPressed() {
    // Tested again at the press, because the button's state dates from the last repaint and the
    // items may have changed since.
    if (!Idle() || !CanStart(selected_)) return;
    OnClickStartCraft(selected_);
    Show();
}

void WorkbenchRecipeList::UpgradePressed() { OnClickOpenUpgrade(); }

void WorkbenchRecipeList::SpeedUpPressed() {
    CraftingSpeedUpPopup* popup = speedUpPopup.Get();
    if (!popup || !selected_ || !hasRecord_) return;
    // The popup keeps both callbacks and may outlive this list, hence the weak reference. Once the
    // list is gone, finishing does nothing and the crafting check answers false.
    platform::WeakRef<WorkbenchRecipeList> self(this);
    popup->Show(
        *selected_, saveData_,
        [self] {
            if (WorkbenchRecipeList* list = self.Get()) list->OnClickEndCraft();
        },
        [self] {
            WorkbenchRecipeList* list = self.Get();
            return list && list->isCraftingCheck && list->isCraftingCheck();
        });
}

void WorkbenchRecipeList::FillFromStorage() {
    // CanFillFromStorage has already made sure that a storage exists, so the pointer below is used
    // without a test.
    if (!selected_ || !ingredients_ || !CanFillFromStorage()) return;
    auto* storage = inventory::HomeStorageInventory::Existing();
    InventoryManager* manager = InventoryManager::Current();
    for (const ItemAmount& row : selected_->RequiredItems.Items) {
        const std::uint32_t available = storage->GetItemCount(row.ItemId());
        if (available == 0) continue;
        const std::uint32_t held = ingredients_->GetItemCount(row.ItemId());
        const std::uint32_t max = MaxStackOf(row);
        // The comparison keeps the unsigned subtraction from wrapping when more is held than one
        // stack allows. With 4 held, a limit of 20 and 30 in storage, the room is 16 and 16 are
        // taken.
        const std::uint32_t room = held < max ? max - held : 0;
        if (room == 0) continue;
        InventoryItemBase* taken = storage->TakeItem(row.ItemId(), std::min(available, room), false);
        if (!taken) continue;
        // The stack has already left the storage here, so it must find an owner: first the
        // workbench slots, then the player's bag. If both refuse, the loss of place is logged with
        // id and amount.
        if (ingredients_->AddItem(taken, nullptr, true, true, true, "", true)) continue;
        // What the slots do not take goes back to the player rather than being lost.
        if (!manager || !manager->AddItem(taken, nullptr, ""))
            platform::Log::Error("The workbench slots and the bag have no room for " + std::to_string(taken->ID()) +
                                     " x" + std::to_string(taken->CurrentStackSize()) + " taken to fill the recipe",
                                 this);
    }
    RefreshIngredients();
}

void WorkbenchRecipeList::TakeItem() {
    InventoryManager* manager = InventoryManager::Current();
    if (manager && results_) {
        // Every result stack that fits goes to the player, slot by slot.
        for (std::uint32_t slot = 0; slot < results_->CollectionSize(); ++slot) {
            InventoryItemBase* item = results_->Item(slot).item();
            // Asked before the slot is emptied, so a stack the bag cannot take stays where it is
            // and the loop goes on to the next.
            if (!item || !manager->CanAddItem(*item)) continue;
            results_->SetItem(slot, nullptr);
            // If the bag refuses after all, the item returns to the slot it came from.
            if (!manager->AddItem(item, nullptr, "")) results_->SetItem(slot, item);
        }
    }
    RepaintRecipe();
}

void WorkbenchRecipeList::Update() {
    // Only the timer changes from frame to frame, so a running craft does not repaint the whole
    // recipe, and an idle bench costs nothing more than this test.
    if (hasRecord_ && !Idle()) RefreshTimer();
}

} // namespace game
