#pragma once
// The upgrade side of the workbench window: the list of the category's levels
// and, below the highest, the next level's required items as slots (filled by
// taps, drops or the fill button), a button to pay with those items and one to
// pay the level's gold price instead. A paid upgrade publishes
// WorkbenchUpgradedEvent and raises OnUpgrade, on which the window has the
// workbench raise its level.
//
// Paying with gold leaves the placed items the player's: they go back to the
// player's collections (what does not fit stays in the slots). Only the
// payment with items uses them up.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/crafting/WorkbenchSaveData.h"
#include "platform/codec/Record.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/workbench/WorkbenchUpgradeLevelTab.h"

namespace framework {
class EventManager;
}

namespace game {

class BlueprintEntity;
class GameManagerCurrencyController;
class ICraftingCategory;
class InventoryItemBase;
class ItemCollectionBase;
class WorkbenchIngredientSlot;

class WorkbenchUpgradePanel : public platform::Behaviour {
    HF_TYPE_BODY(WorkbenchUpgradePanel)
public:
    static constexpr const char* kBuyTerm = "Crafting_Popup/Buy_Button";
    static constexpr const char* kShopCategory = "Coins";
    static constexpr const char* kSpendSource = "Workbench/Upgrade";
    static constexpr const char* kBackEvent = "Open NewCraft Craft";

    // Scene data.
    platform::WeakRef<platform::GameObject> panelRoot;
    platform::WeakRef<platform::RectTransform> levelContainer;
    platform::WeakRef<WorkbenchUpgradeLevelTab> levelTabTemplate;
    // The view of the window's upgrade collection.
    platform::WeakRef<inventory::ItemCollectionView> slotsView;
    platform::WeakRef<platform::Button> backButton;
    platform::WeakRef<platform::Button> resourceButton;
    platform::WeakRef<platform::Button> goldButton;
    platform::WeakRef<platform::Button> fillButton;
    platform::WeakRef<platform::Text> priceText;

    // Seams: the bus, the gold and the shop; by default the game core's bus,
    // the manager's currency controller and the shop controller.
    framework::EventManager* bus = nullptr;
    GameManagerCurrencyController* currency = nullptr;
    std::function<void(const std::string&)> shopOpener;

    platform::Event<> OnUpgrade;
    platform::Event<> OnClickOpenCraft;
    platform::Event<> OnNeedReSave;

    // The window's upgrade collection (it calls this when it wakes).
    void Bind(ItemCollectionBase* upgradeSlots);
    void Show(const ICraftingCategory* categoryUpgrade, const WorkbenchSaveData& saveData);
    void Hide();

    // Inventory routing: a tap, a drop on slot `itemIndex`, a drag's highlights.
    void AddItem(InventoryItemBase& item);
    void SetUpgradeItem(std::uint32_t itemIndex, InventoryItemBase& item);
    void HighlightTargetSlots(const InventoryItemBase& item);
    void ClearHighlights();

    void Pay(bool isGold);
    void PayWithResources() { Pay(false); }
    void PayWithGold() { Pay(true); }
    void OnBackClicked();
    void FillFromStorage();

    bool IsComplete() const;
    bool CanFillFromStorage() const;
    const BlueprintEntity* currentUpgrade() const { return upgrade_; }
    // The view of upgrade slot i, or null.
    WorkbenchIngredientSlot* SlotView(std::size_t i) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    framework::EventManager* Bus() const;
    GameManagerCurrencyController* Currency() const;
    void OnItemsChanged();
    void FillLevels();
    void ShowSlots();
    void ShowButtons();
    void ConsumeAll();
    // The placed items back to the player; what finds no room stays placed.
    void ReturnAll();
    void Publish(const char* currencyName);

    ItemCollectionBase* slots_ = nullptr;
    const ICraftingCategory* category_ = nullptr;
    const BlueprintEntity* upgrade_ = nullptr;
    WorkbenchSaveData saveData_;
    std::vector<platform::Connection> enabled_;
    // Between OnEnable and OnDisable: the listeners are on.
    bool listening_ = false;
};
HF_TYPE(WorkbenchUpgradePanel, "Survival.Crafting.WorkbenchUpgradePanel", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(WorkbenchUpgradePanel, panelRoot, levelContainer, levelTabTemplate, slotsView, backButton,
          resourceButton, goldButton, fillButton, priceText)

} // namespace game
