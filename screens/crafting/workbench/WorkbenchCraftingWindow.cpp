/*
 * Runs the workbench screen as a switch between a recipe list and an upgrade panel, with
 * isUpgradeMode_ deciding which of them receives items and highlights. SetData brings in the
 * workbench's record, controller and callbacks; the child views' signals, connected while the
 * window is enabled, become Request calls that pass on to those callbacks. Disabling the window
 * drops both the connections and the callbacks, so requests do nothing until SetData has been
 * called again.
 */
#include "screens/crafting/workbench/WorkbenchCraftingWindow.h"

#include <utility>

#include "game/crafting/WorkbenchController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "screens/crafting/workbench/WorkbenchHeaderView.h"
#include "screens/crafting/workbench/WorkbenchRecipeList.h"
#include "screens/crafting/workbench/WorkbenchUpgradePanel.h"

namespace game {

// The window owns the upgrade collection; the panel only receives a raw pointer to it in Awake.
WorkbenchCraftingWindow::WorkbenchCraftingWindow() : upgradeItemsUI_(std::make_unique<ItemCollectionBase>()) {}

WorkbenchCraftingWindow::~WorkbenchCraftingWindow() = default;

void WorkbenchCraftingWindow::Awake() {
    // This is the workbench's window, not the bag's layout window: taps and drops reach it as the workbench.
    inventory::GameWindows& windows = inventory::GameWindows::Current();
    // Saved before the base Awake and put back after it, so any registration the base makes in
    // craftingLayout does not replace the window already there.
    inventory::ICraftingLayoutWindow* layout = windows.craftingLayout;
    CraftingWindowLayoutUI::Awake();
    windows.craftingLayout = layout;
    windows.workbench = this;
    // The collection's name, bounds rule and size are set before its own Awake, and the panel is
    // bound only once it is ready.
    upgradeItemsUI_->collectionName = kUpgradeName;
    upgradeItemsUI_->ignoreGridBounds = true;
    upgradeItemsUI_->InitialCollectionSize(upgradeSlots);
    upgradeItemsUI_->Awake();
    if (WorkbenchRecipeList* list = recipeList.Get()) list->Bind(&LayoutCollection(), &RewardCollection());
    if (WorkbenchUpgradePanel* panel = upgradePanel.Get()) panel->Bind(upgradeItemsUI_.get());
}

void WorkbenchCraftingWindow::OnDestroy() {
    enabled_.clear();
    // The cast passes the same interface pointer under which Awake registered the window as the
    // workbench.
    inventory::GameWindows::Current().Forget(static_cast<inventory::IWorkbenchWindow*>(this));
    CraftingWindowLayoutUI::OnDestroy();
}

void WorkbenchCraftingWindow::OnEnable() {
    // Starts from an empty set, so enabling twice does not leave two handlers answering one click.
    enabled_.clear();
    if (WorkbenchRecipeList* list = recipeList.Get()) {
        enabled_.push_back(list->OnNeedReSave.Connect([this] { RequestSave(); }));
        enabled_.push_back(list->OnClickOpenUpgrade.Connect([this] { ShowUpgradePanel(); }));
        enabled_.push_back(list->OnClickStartCraft.Connect([this](const BlueprintEntity* b) { RequestStartCraft(b); }));
        enabled_.push_back(list->OnClickEndCraft.Connect([this] { RequestFinishNow(); }));
        // The list stores this check and OnDisable does not remove it, so it holds a weak
        // reference: once the window is gone, it answers false.
        platform::WeakRef<WorkbenchCraftingWindow> self(this);
        list->isCraftingCheck = [self] {
            WorkbenchCraftingWindow* window = self.Get();
            return window && window->IsCrafting();
        };
    }
    if (WorkbenchUpgradePanel* panel = upgradePanel.Get()) {
        enabled_.push_back(panel->OnNeedReSave.Connect([this] { RequestSave(); }));
        enabled_.push_back(panel->OnClickOpenCraft.Connect([this] { ShowRecipeList(); }));
        enabled_.push_back(panel->OnUpgrade.Connect([this] { RequestUpgrade(); }));
    }
}

// The list has its own copy of canCraft, so clearing callbacks_ alone would leave the old check
// active there.
void WorkbenchCraftingWindow::OnDisable() {
    enabled_.clear();
    callbacks_ = {};
    if (WorkbenchRecipeList* list = recipeList.Get()) list->canCraftCheck = nullptr;
}

// The record is stored before the list is touched, since the list is given saveData_. A list
// showing another workbench's name is left alone here and gets its data from SetCategory.
void WorkbenchCraftingWindow::SetData(CraftingWindowData data) {
    controller_ = data.controller;
    saveData_ = data.saveData;
    nameWorkbench_ = std::move(data.nameWorkbench);
    callbacks_ = std::move(data.callbacks);
    if (WorkbenchRecipeList* list = recipeList.Get()) {
        list->canCraftCheck = callbacks_.canCraft;
        // The list keeps a copy of the record: the same workbench's newer one replaces it.
        if (list->saveData() && list->saveData()->NameWorkbench == saveData_.NameWorkbench)
            list->SetData(currentCategory_, &saveData_);
    }
}

bool WorkbenchCraftingWindow::IsCrafting() const {
    const WorkbenchController* controller = controller_.Get();
    return controller && controller->IsCrafting();
}

void WorkbenchCraftingWindow::RequestStartCraft(const BlueprintEntity* current) {
    if (callbacks_.onStartCraft) callbacks_.onStartCraft(current, nameWorkbench_);
}

void WorkbenchCraftingWindow::RequestFinishNow() {
    if (callbacks_.onFinishNow) callbacks_.onFinishNow();
}

// The views are repainted after the callback, when saveData_ already holds the record handed over
// during the call; painting first would show the old level. The panel is repainted only if the
// upgrade side is still open by then.
void WorkbenchCraftingWindow::RequestUpgrade() {
    // A copy: the workbench hands over a new record while the call runs.
    if (auto upgrade = callbacks_.onUpgrade) upgrade(nameWorkbench_);
    if (WorkbenchUpgradePanel* panel = upgradePanel.Get(); panel && isUpgradeMode_) panel->Show(currentCategory_, saveData_);
    if (WorkbenchHeaderView* header = headerView.Get()) header->Refresh(saveData_, currentCategory_);
}

// Called through a copy for the same reason as the upgrade: if saving leads to SetData, callbacks_
// is replaced while the function is still running.
void WorkbenchCraftingWindow::RequestSave() {
    if (auto save = callbacks_.onSave) save();
}

// The panel is given the category and record at each showing, whereas the recipe list keeps what
// SetData last gave it and is merely shown again.
void WorkbenchCraftingWindow::ShowUpgradePanel() {
    isUpgradeMode_ = true;
    if (WorkbenchRecipeList* list = recipeList.Get()) list->Hide();
    if (WorkbenchUpgradePanel* panel = upgradePanel.Get()) panel->Show(currentCategory_, saveData_);
}

void WorkbenchCraftingWindow::ShowRecipeList() {
    isUpgradeMode_ = false;
    if (WorkbenchUpgradePanel* panel = upgradePanel.Get()) panel->Hide();
    if (WorkbenchRecipeList* list = recipeList.Get()) list->Show();
}

// Each category opens on the recipe side, even if the upgrade panel was open before. A record
// without a workbench name counts as none, so the list gets null instead of a blank record.
void WorkbenchCraftingWindow::SetCategory(const ICraftingCategory* category) {
    isUpgradeMode_ = false;
    currentCategory_ = category;
    // Only the base's record of the category; the layout window's grid sizing does not apply.
    CraftingWindowBase::SetCategory(category);
    if (WorkbenchHeaderView* header = headerView.Get()) header->Refresh(saveData_, category);
    if (WorkbenchRecipeList* list = recipeList.Get())
        list->SetData(category, saveData_.NameWorkbench.empty() ? nullptr : &saveData_);
    ShowRecipeList();
}

// Hiding the window empties the list of category and record; the next SetCategory fills it again.
void WorkbenchCraftingWindow::OnWindowHidden() {
    CraftingWindowLayoutUI::OnWindowHidden();
    if (WorkbenchRecipeList* list = recipeList.Get()) list->SetData(nullptr, nullptr);
}

void WorkbenchCraftingWindow::CraftClicked() {
    if (WorkbenchRecipeList* list = recipeList.Get(); list && !isUpgradeMode_) list->StartPressed();
}

// The result is true in both modes, even when no view is there to take the item, so it does not
// tell the caller that a slot was filled.
bool WorkbenchCraftingWindow::AddItem(InventoryItemBase& item) {
    if (isUpgradeMode_) {
        if (WorkbenchUpgradePanel* panel = upgradePanel.Get()) panel->AddItem(item);
    } else if (WorkbenchRecipeList* list = recipeList.Get()) {
        list->AddItem(item);
    }
    return true;
}

// Asks the list whether the slot accepts the item, whichever side is open; without a list the
// answer is false.
bool WorkbenchCraftingWindow::SetRecipeItem(std::uint32_t index, InventoryItemBase& item) {
    WorkbenchRecipeList* list = recipeList.Get();
    return list && list->AcceptsRecipeItem(index, item);
}

void WorkbenchCraftingWindow::SetUpgradeItem(std::uint32_t index, InventoryItemBase& item) {
    if (WorkbenchUpgradePanel* panel = upgradePanel.Get()) panel->SetUpgradeItem(index, item);
}

// Takes nothing out of a slot: it highlights the places on the open side where the item could go,
// and ClearResults below removes those highlights, not any crafted results.
void WorkbenchCraftingWindow::RemoveItem(InventoryItemBase& item) {
    if (isUpgradeMode_) {
        if (WorkbenchUpgradePanel* panel = upgradePanel.Get()) panel->HighlightTargetSlots(item);
    } else if (WorkbenchRecipeList* list = recipeList.Get()) {
        list->HighlightTargetSlots(item);
    }
}

void WorkbenchCraftingWindow::ClearResults() {
    if (isUpgradeMode_) {
        if (WorkbenchUpgradePanel* panel = upgradePanel.Get()) panel->ClearHighlights();
    } else if (WorkbenchRecipeList* list = recipeList.Get()) {
        list->ClearHighlights();
    }
}

} // namespace game
