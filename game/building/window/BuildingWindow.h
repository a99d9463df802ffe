#pragma once
// The inventory window of building mode: a tab per building category, a list
// of blueprint toggles for the open tab, a hint line and a close button. The
// building HUD shows and hides it; its work begins when it is enabled, when a
// tab or the close button is used, or when a messenger event arrives.
//
// Enabling it switches the home base from play to building (the player's
// pose, the placed items' controllers on and their triggers off, the play-mode
// object hidden); disabling it switches back and saves the inventory and the
// location. The state it reads and writes is the building assistant's: the
// inventory the HUD asked for and the one the window shows.
//
// Tabs and toggles are made when the window is enabled or a tab is chosen and
// destroyed at the next clearing. The messenger handlers exist from the end of
// enabling to disabling, so what the first tab choice sends while the window
// opens does not come back to the window.

#include <cstdint>
#include <string>

#include "game/building/BuildingInventoryType.h"
#include "game/building/objects/BuildingCategory.h"
#include "game/building/window/BuildingWindowHooks.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace framework {
class EventManager;
}
namespace platform {
class Toggle;
}

namespace game {

class BlueprintEntity;
class BuildingAssistant;
class GameManagerInventoryController;

class BuildingWindow : public platform::Behaviour {
    HF_TYPE_BODY(BuildingWindow)
public:
    static constexpr const char* kItemGroupMissing = "Cant find |inventoryItemsContainer| it could be dead!";
    // The layer of the placed items' triggers in play mode.
    static constexpr int kPlayTriggerLayer = 2;

    // Scene settings (read, never set, by the component).
    platform::WeakRef<platform::Button> CloseButton;
    platform::WeakRef<platform::Text> HintLabel;           // may be absent
    platform::WeakRef<platform::ToggleGroup> TabGroup;     // also the parent of the tabs
    platform::WeakRef<platform::GameObject> TabTemplate;   // a toggle and a category tab
    platform::WeakRef<platform::GameObject> ItemTemplate;  // a toggle and a BuildingBlueprintToggle
    platform::WeakRef<platform::ToggleGroup> ItemGroup;    // also the parent of the item toggles
    platform::WeakRef<platform::GameObject> EmptyListLabel;
    // The quest whose tip points at the floor entries, and its arrow's angle.
    std::int32_t floorTipQuestId = 14;
    float floorTipAngle = 90.0f;

    // Seams: the bus and the inventory controller (by default the game core's
    // bus and the game manager's controller) and the neighbours' calls.
    platform::WeakRef<framework::EventManager> bus;
    platform::WeakRef<GameManagerInventoryController> inventoryController;
    BuildingWindowHooks hooks;

    // Hooks still empty on wake go to the home scene's neighbours.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The close button: leaves building mode.
    void Close();

    void BuildCategoryTabs();
    void ClearCategoryTabs();
    void ClearItemToggles();
    // Switches on the tab of the requested inventory, else the first tab.
    void SelectCategoryTab();
    void OnCategoryToggled(bool value, const BuildingCategory& category, platform::GameObject* tabObject);
    // One item toggle per blueprint of the inventory.
    void FillItems(BuildingInventoryType buildingInventoryType);
    void AddFloorTip(platform::Toggle& itemToggle, const BlueprintEntity& blueprint);
    // Once an item is chosen, tapping it again does not switch it off.
    void LockItemSwitchOff(bool value);

    // Messenger handlers.
    void UncheckAllItemToggles();
    void ShowHint(std::string hint);
    void OnFurnitureItemsChanged();

private:
    framework::EventManager* Bus() const;
    GameManagerInventoryController* InventoryController() const;
    void Listen();
    void StopListening();
    void EnterPlayMode(BuildingAssistant& assistant);
};
HF_TYPE(BuildingWindow, "Survival.Building.BuildingWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BuildingWindow, CloseButton, HintLabel, TabGroup, TabTemplate, ItemTemplate, ItemGroup, EmptyListLabel,
          floorTipQuestId, floorTipAngle)

} // namespace game
