/*
 * Drives the list window from category to craft. SetCategory fills the list with pooled rows, a
 * click on a row selects its blueprint, and RepaintBlueprint lays out what that blueprint
 * requires. CraftClicked reads the amount field and hands the number to CraftItem, which either
 * leaves the work to the base class or asks the progress container for the rounds. Changes in the
 * watched loot collections repaint the selected blueprint. Awake has to run first, since it builds
 * the pools that rows and requirement views come from.
 */
#include "screens/crafting/standard/CraftingWindowStandardUI.h"

#include <algorithm>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/InventoryCraftHints.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"
#include "screens/inventory/slots/AmountText.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowUtility.h"

namespace game {

CraftingWindowStandardUI::CraftingWindowStandardUI() = default;

// Both registrations are given up only while they still point here, so a window that has since
// taken over stays registered. OnDestroy does the same; the repeat covers a window destructed
// without it and does nothing otherwise.
CraftingWindowStandardUI::~CraftingWindowStandardUI() {
    if (instance_ == this) instance_ = nullptr;
    if (CraftingWindowRefresh::Current() == this) CraftingWindowRefresh::SetCurrent(nullptr);
}

GameManager* CraftingWindowStandardUI::Manager() { return GameManager::Instance(); }

GameManagerCraftController* CraftingWindowStandardUI::Progress() {
    GameManager* manager = GameManager::Instance();
    // Null without a game manager, so callers have to test the result.
    return manager ? &manager->Blueprints() : nullptr;
}

// A template that is not set leaves its pool null, and the methods here then show no rows or
// requirements instead of failing. The pools and both registrations are in place before the base
// Awake runs, so code called from there can already use them.
void CraftingWindowStandardUI::Awake() {
    if (InventoryCraftingBlueprintUI* row = BlueprintRowTemplate.Get())
        rowPool_ = std::make_unique<general::ComponentPool<InventoryCraftingBlueprintUI>>(*row, 8);
    if (InventoryCraftingBlueprintUI* row = FoundRowTemplate.Get())
        foundRowPool_ = std::make_unique<general::ComponentPool<InventoryCraftingBlueprintUI>>(*row, 4);
    if (inventory::ItemCollectionSlotUI* view = RequirementTemplate.Get())
        requirementPool_ = std::make_unique<general::ComponentPool<inventory::ItemCollectionSlotUI>>(*view, 8);
    instance_ = this;
    CraftingWindowRefresh::SetCurrent(this);
    // The amount the player typed is written back within bounds when editing ends.
    if (platform::InputField* field = AmountInput.Get())
        field->onEndEdit.AddListener(std::function<void(std::string)>([this](std::string) { ClampCraftAmount(); }));
    CraftingWindowBase::Awake();
}

void CraftingWindowStandardUI::OnDestroy() {
    // The handlers capture this window, so they are dropped before the rest is torn down.
    watched_.clear();
    if (instance_ == this) instance_ = nullptr;
    if (CraftingWindowRefresh::Current() == this) CraftingWindowRefresh::SetCurrent(nullptr);
    CraftingWindowBase::OnDestroy();
}

void CraftingWindowStandardUI::OnPlayerChanged(general::Player* oldPlayer, general::Player* newPlayer) {
    CraftingWindowBase::OnPlayerChanged(oldPlayer, newPlayer);
    // From an empty list every time, so that no collection is followed twice.
    watched_.clear();
    InventoryManager* manager = InventoryManager::Current();
    // Without an inventory manager nothing is watched until the player changes again.
    if (!manager) return;
    std::vector<ItemCollectionBase*> loot;
    for (ItemCollectionBase* collection : manager->GetLootToCollections(loot)) {
        if (!collection) continue;
        watched_.push_back(collection->OnAddedItem.Connect(
            [this](const ItemList&, std::uint32_t, bool) { OnInventoryItemsChanged(); }));
        watched_.push_back(collection->OnRemovedItem.Connect(
            [this](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { OnInventoryItemsChanged(); }));
    }
}

void CraftingWindowStandardUI::OnInventoryItemsChanged() {
    // A hidden window or one without a selection has no counts on view to bring up to date.
    if (CurrentBlueprint() && IsShown()) RepaintBlueprint(CurrentBlueprint());
}

// Bounds whatever the field holds: "abc" and "0" give 1, "25" stays 25, and "1500" gives 999.
std::int32_t CraftingWindowStandardUI::GetCraftAmount() const {
    const platform::InputField* field = AmountInput.Get();
    if (!field) return kMinAmount;
    const std::optional<std::int32_t> typed = inventory::ParseAmount(field->GetText());
    if (!typed) return kMinAmount;
    return std::clamp(*typed, kMinAmount, kMaxAmount);
}

void CraftingWindowStandardUI::ClampCraftAmount() {
    // Written without notifying, so the correction does not set off the field's own change
    // listeners.
    if (platform::InputField* field = AmountInput.Get()) field->SetTextWithoutNotify(std::to_string(GetCraftAmount()));
}

void CraftingWindowStandardUI::CraftClicked() { CraftItem(GetCraftAmount()); }

void CraftingWindowStandardUI::CraftItem(std::int32_t amount) {
    // Once a collection to take from or to store into has been lent, the base class does the
    // crafting; what follows serves the window on its own.
    if (RemoveItemsFromCollection() || StoreRewardsCollection()) {
        CraftingWindowBase::CraftItem(amount);
        return;
    }
    CraftingProgressContainer* container = ProgressContainer();
    // A request made while the container is still crafting is dropped without a message, not lined
    // up behind the running one.
    if (!container || container->IsCrafting()) return;
    if (!CurrentBlueprint()) {
        platform::Log::Warning("No blueprint selected, can't craft.", this);
        return;
    }
    // Limited again because a caller may pass an amount that never went through the field; 0
    // becomes 1 here.
    const std::int32_t rounds = std::clamp(amount, kMinAmount, kMaxAmount);
    const bool queued = container->CraftItem(nullptr, CurrentCategory(), CurrentBlueprint(), rounds, nullptr, nullptr);
    platform::Log::Info("[Crafting] " + std::to_string(rounds) + " of blueprint " +
                            std::to_string(CurrentBlueprint()->BlueprintId) + (queued ? " queued" : " refused"),
                        this);
    // Runs after a refusal as well as after a queued craft.
    AfterCraftRequested();
}

// The argument is ignored and the list comes from CurrentCategory(), so that has to be up to date
// before the call. Without a current category the list is empty.
std::vector<const BlueprintEntity*> CraftingWindowStandardUI::GetBlueprints(const ICraftingCategory*) const {
    std::vector<const BlueprintEntity*> learned;
    if (!CurrentCategory()) return learned;
    for (const BlueprintEntity* blueprint : CurrentCategory()->Blueprints().Entities)
        if (blueprint && blueprint->Config().PlayerLearnedBlueprint) learned.push_back(blueprint);
    return learned;
}

std::vector<InventoryCraftingBlueprintUI*> CraftingWindowStandardUI::ActiveRows() {
    // A pool that was never built counts as one with no objects in use.
    return rowPool_ ? rowPool_->ActiveObjects() : std::vector<InventoryCraftingBlueprintUI*>{};
}

std::vector<InventoryCraftingBlueprintUI*> CraftingWindowStandardUI::ActiveFoundRows() {
    return foundRowPool_ ? foundRowPool_->ActiveObjects() : std::vector<InventoryCraftingBlueprintUI*>{};
}

std::vector<inventory::ItemCollectionSlotUI*> CraftingWindowStandardUI::ActiveRequirements() {
    return requirementPool_ ? requirementPool_->ActiveObjects() : std::vector<inventory::ItemCollectionSlotUI*>{};
}

void CraftingWindowStandardUI::ReturnAllRows() {
    if (rowPool_) rowPool_->DestroyAll();
    if (foundRowPool_) foundRowPool_->DestroyAll();
}

void CraftingWindowStandardUI::SetCategory(const ICraftingCategory* categoryEntity) {
    // The base call comes first: GetBlueprints below reads CurrentCategory(), so any change to it
    // must be made by then.
    CraftingWindowBase::SetCategory(categoryEntity);
    // The old rows go back before new ones are taken; otherwise the previous category's rows would
    // stay in the list.
    ReturnAllRows();
    if (platform::InputField* field = AmountInput.Get()) field->SetTextWithoutNotify("1");
    if (platform::Text* title = CategoryTitleText.Get())
        title->SetText(categoryEntity ? categoryEntity->NameLocalize() : "");
    if (windows::UIWindowPage* page = CategoryPage.Get()) page->Show();
    platform::Button* first = nullptr;
    platform::Transform* container = BlueprintRowsContainer.Get();
    for (const BlueprintEntity* blueprint : GetBlueprints(categoryEntity)) {
        // GetBlueprints is virtual and may be replaced by a derived window, so null and unlearned
        // entries are filtered here once more.
        if (!blueprint || !blueprint->Config().PlayerLearnedBlueprint || !rowPool_) continue;
        InventoryCraftingBlueprintUI* row = rowPool_->Get();
        if (!row) continue;
        if (container) row->GetTransform().SetParent(container, false);
        windows::UIUtility::ResetTransform(row->GetTransform());
        row->Repaint(blueprint);
        if (platform::Button* button = row->button.Get()) {
            // Rows are reused, and a listener left from an earlier use would open that blueprint
            // as well as the new one.
            button->onClick.RemoveAllListeners();
            // The listener holds plain pointers, so the row and the blueprint must both live as
            // long as it can be clicked.
            button->onClick.AddListener([this, row, blueprint] { OnBlueprintClicked(row, blueprint); });
            if (!first) first = button;
        }
    }
    // Selected after the loop, when the list is complete; rows without a button are passed over,
    // and an empty list selects nothing.
    if (first) first->Select();
}

void CraftingWindowStandardUI::OnBlueprintClicked(InventoryCraftingBlueprintUI* row, const BlueprintEntity* blueprint) {
    if (!blueprint) return;
    GameManagerCraftController* progress = Progress();
    // Without a progress controller this is false, and the row's marker is then shown.
    const bool learned = progress && progress->TryLearn(*blueprint);
    if (row) row->SetNewShown(!learned);
    SetBlueprint(blueprint);
    // A page already in view is left alone, so moving from row to row does not show it again.
    if (windows::UIWindowPage* page = BlueprintPage.Get())
        if (!page->IsVisible()) page->Show();
}

void CraftingWindowStandardUI::RepaintBlueprint(const BlueprintEntity* blueprint) {
    CraftingWindowBase::RepaintBlueprint(blueprint);
    // While hidden, the requirement views stay as they were, so they need a repaint once the
    // window is shown.
    if (!IsShown()) return;
    // Emptied before painting, so repeated repaints do not pile up views; with a null blueprint
    // the list simply ends up empty.
    if (requirementPool_) requirementPool_->DestroyAll();
    if (blueprint) PaintRequirements(*blueprint);
}

// Adds one view per known required item to those already in use, so the caller must empty the pool
// first, as RepaintBlueprint does.
void CraftingWindowStandardUI::PaintRequirements(const BlueprintEntity& blueprint) {
    if (!requirementPool_) return;
    ItemController* items = ItemController::Controller();
    platform::Transform* container = RequirementsContainer.Get();
    for (const ItemAmount& row : blueprint.RequiredItems.Items) {
        // A row naming an item the catalogue does not know is left out.
        const IItemBase* definition = items ? items->TryGetItemConfig(row.ItemId()) : nullptr;
        if (!definition) {
            platform::Log::Warning("Blueprint " + std::to_string(blueprint.BlueprintId) + " needs item " +
                                       std::to_string(row.ItemId()) + ", which the catalogue does not know",
                                   this);
            continue;
        }
        inventory::ItemCollectionSlotUI* view = requirementPool_->Get();
        if (!view) continue;
        if (container) view->GetTransform().SetParent(container, false);
        windows::UIUtility::ResetTransform(view->GetTransform());
        const std::uint32_t have = InventoryCraftHints::CountOwned(row.ItemId());
        // This is the blueprint's own amount; the number in the amount field does not multiply it.
        const std::uint32_t need = row.Amount();
        // Repaint goes first because the text, colour and icon set below have to stand over
        // whatever it painted.
        view->Repaint(definition, need);
        if (platform::Text* amount = view->amountText.Get()) {
            amount->SetText(std::to_string(have) + "/" + std::to_string(need));
            // Holding exactly enough counts as enough: 5/5 and 7/5 take EnoughColor, 4/5 takes
            // MissingColor.
            amount->SetColor(have < need ? MissingColor : EnoughColor);
            amount->GetGameObject().SetActive(true);
        }
        if (platform::Image* icon = view->icon.Get()) {
            // The image takes a non-const pointer while the definition hands out a const one; the
            // sprite itself is not changed here.
            icon->sprite = const_cast<platform::Sprite*>(definition->ItemIcon());
            icon->SetColor(EnoughColor);
        }
    }
}

} // namespace game
