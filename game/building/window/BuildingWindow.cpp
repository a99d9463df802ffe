/*
 * Runs the building inventory screen by moving state between the building assistant, the tabs and
 * the item list. Enabling builds the tabs and switches one on; that toggle change reaches
 * OnCategoryToggled, which records the inventory in the assistant and then lets FillItems create
 * the entries. The order matters, since entries judge their cost by the recorded inventory.
 * Clearing merely marks children for destruction, so old and new children can coexist until the
 * frame ends. Close resets the assistant first and then has the window hidden, which runs
 * OnDisable with its return to play mode and its saves.
 */
#include "game/building/window/BuildingWindow.h"

#include <algorithm>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "game/building/window/BuildingBlueprintToggle.h"
#include "game/building/window/BuildingWindowHomeHooks.h"
#include "game/building/window/IBuildingCategoryTab.h"
#include "game/core/GameCore.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/GameEventRecords.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Toggle.h"

namespace game {
namespace {

using Inventory = BuildingInventoryType;
using Events = BuildingWindowEvents;

// Every value other than Furniture is reported as "Building".
const char* InventoryTypeName(Inventory type) { return type == Inventory::Furniture ? "Furniture" : "Building"; }

// Destruction takes effect at the end of the frame, so cleared children are still in the hierarchy
// until then. Skipping flagged ones lets two clearings in one frame destroy each child once.
void DestroyChildren(platform::Component* parent) {
    if (!parent) return;
    const std::vector<platform::Transform*> children = parent->GetTransform().Children();
    for (platform::Transform* child : children)
        if (!child->GetGameObject().IsDestroyFlagged()) platform::Destroy(child->GetGameObject());
}

// A live copy of a template under parent, its toggle off and in no group yet
// (a template authored on would otherwise stay on: a group that must keep one
// toggle on refuses to switch its only one off).
platform::GameObject* CopyUnder(const platform::GameObject& original, platform::ToggleGroup& parent,
                                platform::Toggle*& toggle) {
    platform::GameObject& copy = platform::Instantiate(original, &parent.GetTransform(), false);
    // Activated before FillItems binds the blueprint: the entry's OnEnable hides its lack overlay,
    // which would undo what SetBlueprint draws if it ran afterwards.
    copy.SetActive(true);
    toggle = copy.GetComponent<platform::Toggle>();
    if (toggle) {
        toggle->SetGroup(nullptr);
        // No notification, so a template authored on cannot count as a choice.
        toggle->SetIsOnWithoutNotify(false);
    }
    return &copy;
}

// Listen and StopListening build their handlers separately; binding the same window and method is
// what makes a removal find its registration.
template <class Window>
MessengerHandler<void()> Handler(Window& window, void (Window::*operation)()) {
    return MessengerHandler<void()>::Bind(window, operation);
}

} // namespace

// Fills the hooks before OnEnable needs the first of them. Each call still tests its hook, as one
// may remain empty.
void BuildingWindow::Awake() { UseHomeBuildingWindowHooks(hooks); }

void BuildingWindow::OnEnable() {
    if (hooks.startPlayerBuilding) hooks.startPlayerBuilding();
    if (platform::Button* button = CloseButton.Get()) button->onClick.AddListener({this, &BuildingWindow::Close});
    // Clears whatever sits under the two groups first, so that children placed there in the scene
    // do not mix with the new ones.
    ClearCategoryTabs();
    ClearItemToggles();
    // This goes as far as filling the item list: switching a tab on calls OnCategoryToggled, which
    // calls FillItems.
    BuildCategoryTabs();
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) {
        assistant->SetControllersEnabled(true);
        assistant->SetTriggerModeAll(false);
        assistant->HidePlayModeObject();
        assistant->PrepareBuildingWindow();
    }
    // Last on purpose: an uncheck or refresh message sent by the first tab choice would otherwise
    // work on a list still being set up.
    Listen();
}

void BuildingWindow::OnDisable() {
    if (hooks.stopPlayerBuilding) hooks.stopPlayerBuilding();
    if (platform::Button* button = CloseButton.Get()) button->onClick.RemoveAllListeners();
    ClearCategoryTabs();
    ClearItemToggles();
    // Play mode is restored before the two saves below, and the quest hook runs after them.
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) EnterPlayMode(*assistant);
    if (GameManagerInventoryController* inventory = InventoryController()) inventory->SaveAll();
    if (LocationSaveManager* location = LocationSaveManager::Instance()) location->SaveLocation("");
    StopListening();
    if (hooks.checkBuildQuests) hooks.checkBuildQuests();
}

void BuildingWindow::OnDestroy() {
    if (platform::Button* button = CloseButton.Get()) button->onClick.RemoveAllListeners();
}

// Counterpart of the assistant calls in OnEnable: controllers, trigger mode and the play-mode
// object are each set back, and the roof, walkable colliders and trigger layer are set for walking
// around.
void BuildingWindow::EnterPlayMode(BuildingAssistant& assistant) {
    assistant.SetControllersEnabled(false);
    assistant.SetTriggerModeAll(true);
    assistant.HideRoof();
    assistant.ShowPlayModeObject();
    assistant.MarkWalkableColliders();
    assistant.SetTriggerLayer(kPlayTriggerLayer);
}

// Each registration here needs its match in StopListening, or a disabled window would go on
// reacting to messages.
void BuildingWindow::Listen() {
    EventMessenger::AddListener(Events::UNCHECK_ALL_INVENTORY_ITEM_TOGGLE, Handler(*this, &BuildingWindow::UncheckAllItemToggles));
    EventMessengerArg1<std::string>::AddListener(Events::UPDATE_BUILDING_HINT,
                                                 MessengerHandler<void(std::string)>::Bind(*this, &BuildingWindow::ShowHint));
    EventMessenger::AddListener(BuildingInventoryEvents::UPDATE_FURNITURE_ITEMS,
                                Handler(*this, &BuildingWindow::OnFurnitureItemsChanged));
}

void BuildingWindow::StopListening() {
    EventMessenger::RemoveListener(Events::UNCHECK_ALL_INVENTORY_ITEM_TOGGLE,
                                   Handler(*this, &BuildingWindow::UncheckAllItemToggles));
    EventMessengerArg1<std::string>::RemoveListener(
        Events::UPDATE_BUILDING_HINT, MessengerHandler<void(std::string)>::Bind(*this, &BuildingWindow::ShowHint));
    EventMessenger::RemoveListener(BuildingInventoryEvents::UPDATE_FURNITURE_ITEMS,
                                   Handler(*this, &BuildingWindow::OnFurnitureItemsChanged));
}

// Leaving ---------------------------------------------------------------------

void BuildingWindow::Close() {
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) {
        assistant->RestoreAllMaterials();
        assistant->buildingModeOn = false;
        // OnCategoryToggled ignores a tab whose inventory is already current. Without this reset,
        // reopening on the same tab would leave the item list empty.
        assistant->currentInventoryType.reset();
        // Done before CloseBuildingWindow below, so the saves in OnDisable happen after the
        // placement has been cancelled.
        assistant->CancelPlacement();
        assistant->ResetCursor();
        assistant->HideCells();
        if (assistant->hooks.showFollowView) assistant->hooks.showFollowView();
    }
    if (WindowEventBroadcaster* broadcaster = WindowEventBroadcaster::Instance()) {
        broadcaster->CloseConfirmBuildingWindow();
        broadcaster->CloseManageBuildingWindow();
        broadcaster->CloseManageFurnitureWindow();
        // The HUD hides this window now: OnDisable runs before the next line.
        broadcaster->CloseBuildingWindow();
        broadcaster->ShowUI();
    }
    // Published after OnDisable has run; the window is disabled but still exists, so its bus can
    // be used.
    if (framework::EventManager* events = Bus()) events->Publish(WindowEvent("", ""));
}

// Tabs ------------------------------------------------------------------------

void BuildingWindow::BuildCategoryTabs() {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    platform::ToggleGroup* group = TabGroup.Get();
    const platform::GameObject* original = TabTemplate.Get();
    if (assistant && group && original) {
        // A copy: choosing a tab below must not walk a list that could change.
        const std::vector<BuildingCategory> categories = assistant->Categories;
        for (const BuildingCategory& category : categories) {
            platform::Toggle* toggle = nullptr;
            platform::GameObject* tab = CopyUnder(*original, *group, toggle);
            IBuildingCategoryTab* view = tab->GetComponent<IBuildingCategoryTab>();
            // Every tab comes from the same template, so the loop stops at the first failure and
            // logs one error instead of one per category.
            if (!toggle || !view) {
                platform::Log::Error("[BuildingWindow] The tab template needs a toggle and a category tab", this);
                platform::Destroy(*tab);
                break;
            }
            // The tab joins its group, still off, before it gets a handler; no category is opened
            // until SelectCategoryTab runs.
            toggle->SetGroup(group);
            view->SetCategory(category);
            // The category is captured by value, as the copied list ends with this method. The
            // window and tab are weak references because either can be gone when the toggle
            // changes.
            toggle->onValueChanged.AddListener([self = platform::WeakRef<BuildingWindow>(this), category,
                                                object = platform::WeakRef<platform::GameObject>(tab)](bool value) {
                if (BuildingWindow* live = self.Get(); live && !platform::IsDestroyed(live))
                    live->OnCategoryToggled(value, category, object.Get());
            });
        }
    }
    // Also reached when no tab was built; it then finds no toggle to switch on.
    SelectCategoryTab();
}

void BuildingWindow::ClearCategoryTabs() { DestroyChildren(TabGroup.Get()); }

void BuildingWindow::ClearItemToggles() { DestroyChildren(ItemGroup.Get()); }

void BuildingWindow::SelectCategoryTab() {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    platform::ToggleGroup* group = TabGroup.Get();
    if (!assistant || !group) return;
    // The group's toggles in hierarchy order, without those of cleared tabs.
    const std::vector<platform::Toggle*> toggles = group->Toggles();
    // The requested inventory is what the caller asked to see, as opposed to the current one,
    // which is what is shown.
    if (!assistant->requestedInventoryType) {
        if (!toggles.empty()) toggles.front()->SetIsOn(true);
        return;
    }
    // With tabs Building and Furniture and Furniture requested, the first is passed over and the
    // second switched on. If no tab matches, none is switched on.
    for (platform::Toggle* toggle : toggles) {
        const IBuildingCategoryTab* tab = toggle->GetComponent<IBuildingCategoryTab>();
        if (tab && tab->Category().InventoryType == *assistant->requestedInventoryType) {
            toggle->SetIsOn(true);
            return;
        }
    }
}

void BuildingWindow::OnCategoryToggled(bool value, const BuildingCategory& category, platform::GameObject* tabObject) {
    IBuildingCategoryTab* tab = tabObject ? tabObject->GetComponent<IBuildingCategoryTab>() : nullptr;
    // Changing tabs sends an off call for the old tab and an on call for the new one. The off call
    // has to come first, since it clears the list that the on call fills.
    if (!value) {
        if (tab) tab->ShowUnselected();
        ClearItemToggles();
        return;
    }
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    // Stops a second fill when the inventory is already shown. OnFurnitureItemsChanged relies on
    // this by setting the type before it selects the tab.
    if (!assistant || assistant->currentInventoryType == category.InventoryType) return;
    if (framework::EventManager* events = Bus()) {
        BuildingCategoryEvent chosen;
        chosen.InventoryType = InventoryTypeName(category.InventoryType);
        events->Publish(chosen);
    }
    if (tab) tab->ShowSelected();
    // Must precede FillItems: each new entry reads this type while it is bound. With the previous
    // type, furniture would be judged by building costs or buildings by ownership.
    assistant->currentInventoryType = category.InventoryType;
    assistant->CancelPlacement();
    if (WindowEventBroadcaster* broadcaster = WindowEventBroadcaster::Instance()) broadcaster->CloseConfirmBuildingWindow();
    // Nothing is cleared here; the old entries went with the off call or with the clearing in
    // OnEnable.
    FillItems(category.InventoryType);
    assistant->ResetCursor();
    assistant->HighlightByInventoryType();
}

// Items -----------------------------------------------------------------------

void BuildingWindow::FillItems(BuildingInventoryType buildingInventoryType) {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    std::vector<const BlueprintEntity*> blueprints;
    if (buildingInventoryType == Inventory::Furniture) {
        // Furniture is listed whether owned or not, and each entry finds out for itself which it
        // is. Without an assistant the list is empty.
        if (assistant)
            for (const auto& [blueprint, owned] : assistant->GetFurnitureList()) blueprints.push_back(blueprint);
    } else if (buildingInventoryType == Inventory::Building) {
        blueprints = BuildingAssistant::GetBuildingBlueprints();
    }
    // Set on each fill, so it also disappears when the player moves from an empty furniture list
    // to buildings.
    if (platform::GameObject* label = EmptyListLabel.Get())
        label->SetActive(buildingInventoryType == Inventory::Furniture && blueprints.empty());
    platform::ToggleGroup* group = ItemGroup.Get();
    if (!group) {
        platform::Log::Error(kItemGroupMissing, this);
        return;
    }
    // Must be true while the list fills, because no entry is on yet. The first change of any entry
    // sets it to false through LockItemSwitchOff.
    group->allowSwitchOff = true;
    const platform::GameObject* original = ItemTemplate.Get();
    if (!original) return;
    for (const BlueprintEntity* blueprint : blueprints) {
        if (!blueprint) continue;
        platform::Toggle* toggle = nullptr;
        platform::GameObject* item = CopyUnder(*original, *group, toggle);
        BuildingBlueprintToggle* entry = item->GetComponent<BuildingBlueprintToggle>();
        // A bad template fails for every blueprint, so the fill ends with one logged error.
        if (!toggle || !entry) {
            platform::Log::Error("[BuildingWindow] The item template needs a toggle and a BuildingBlueprintToggle", this);
            platform::Destroy(*item);
            return;
        }
        AddFloorTip(*toggle, *blueprint);
        toggle->SetGroup(group);
        // Added before SetBlueprint adds the entry's own handler. The copy is already off, so
        // binding it reports no change and does not lock the group early.
        toggle->onValueChanged.AddListener({this, &BuildingWindow::LockItemSwitchOff});
        // May be empty, in which case the entry falls back to the game core's bus itself.
        entry->bus = bus;
        // Binding can cancel the placement in progress, if the player lacks what this blueprint
        // needs.
        entry->SetBlueprint(*blueprint);
    }
}

void BuildingWindow::AddFloorTip(platform::Toggle& itemToggle, const BlueprintEntity& blueprint) {
    // Without the hook there is nobody to show a tip, so floor entries are then listed like the
    // others.
    if (blueprint.Config().ConstructionType != ConstructionType::Floor || !hooks.showQuestTip) return;
    hooks.showQuestTip(itemToggle.GetGameObject(), floorTipQuestId, floorTipAngle);
}

// The new value is ignored: a change in either direction locks the group.
void BuildingWindow::LockItemSwitchOff(bool) {
    if (platform::ToggleGroup* group = ItemGroup.Get()) group->allowSwitchOff = false;
}

// Messenger handlers ------------------------------------------------------------

void BuildingWindow::UncheckAllItemToggles() {
    platform::ToggleGroup* group = ItemGroup.Get();
    // The group can be flagged as destroyed while the reference still finds it, so both are
    // tested.
    if (!group || platform::IsDestroyed(group)) {
        platform::Log::Error(kItemGroupMissing, this);
        return;
    }
    // Needed first, since a group that must keep one toggle on would refuse to switch off the
    // chosen one. That switch-off is itself a change, so LockItemSwitchOff then sets the flag back
    // to false.
    group->allowSwitchOff = true;
    // Copied into a list of its own before any toggle changes, as the handlers that run may alter
    // the group.
    const std::vector<platform::Toggle*> toggles = group->GetComponentsInChildren<platform::Toggle>(true);
    for (platform::Toggle* toggle : toggles)
        if (!toggle->IsDestroyFlagged()) toggle->SetIsOn(false);
}

void BuildingWindow::ShowHint(std::string hint) {
    if (platform::Text* label = HintLabel.Get()) label->SetText(std::move(hint));
}

void BuildingWindow::OnFurnitureItemsChanged() {
    // Often called from an entry of this very list, through OnCraftingWindowHidden. The entry
    // survives the call because its destruction waits for the end of the frame.
    ClearItemToggles();
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (!assistant) return;
    assistant->requestedInventoryType = Inventory::Furniture;
    // Set before the tab is selected, so OnCategoryToggled returns early for the Furniture tab and
    // the list is filled once, below.
    assistant->currentInventoryType = Inventory::Furniture;
    SelectCategoryTab();
    // Has to follow the tab selection: if another tab was on, its off call clears the item list
    // and would take the new entries with it.
    FillItems(Inventory::Furniture);
    // The placement survives a refresh only while the assistant still reports its furniture as
    // listed; otherwise its confirm window closes too.
    if (!assistant->IsFurnitureListed()) {
        assistant->CancelPlacement();
        if (WindowEventBroadcaster* broadcaster = WindowEventBroadcaster::Instance())
            broadcaster->CloseConfirmBuildingWindow();
    }
}

// Neighbours --------------------------------------------------------------------

framework::EventManager* BuildingWindow::Bus() const {
    if (framework::EventManager* events = bus.Get()) return events;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

// Null when neither the assigned controller nor a game manager exists; OnDisable then skips the
// inventory save and still saves the location.
GameManagerInventoryController* BuildingWindow::InventoryController() const {
    if (GameManagerInventoryController* controller = inventoryController.Get()) return controller;
    GameManager* manager = GameManager::Instance();
    return manager ? manager->InventoryController() : nullptr;
}

} // namespace game
