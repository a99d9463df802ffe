#pragma once
// The scene's one window through which the player works a workbench: a layout
// crafting window whose own crafting gives way to the workbench's recipe list
// and upgrade panel, one shown at a time. The workbench the player uses hands
// it a CraftingWindowData record; the panels' requests go to its callbacks.
//
// Its collections are found by the names the inventory screens route by:
// "NewCraftingItemsUI" (ingredients), "NewCraftingRewardsUI" (results) and
// "NewUpgradetemsUI" (upgrade items). While it lives it is the game's workbench
// window (GameWindows): taps and drags of bag items reach the shown panel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/crafting/CraftingWindowData.h"
#include "game/crafting/IWorkbenchStationWindow.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/crafting/CraftingWindowLayoutUI.h"
#include "screens/inventory/slots/GameWindows.h"

namespace game {

class WorkbenchController;
class WorkbenchHeaderView;
class WorkbenchRecipeList;
class WorkbenchUpgradePanel;

class WorkbenchCraftingWindow : public CraftingWindowLayoutUI,
                                public inventory::IWorkbenchWindow,
                                public IWorkbenchStationWindow {
    HF_TYPE_BODY(WorkbenchCraftingWindow)
public:
    static constexpr const char* kIngredientsName = "NewCraftingItemsUI";
    static constexpr const char* kResultsName = "NewCraftingRewardsUI";
    static constexpr const char* kUpgradeName = "NewUpgradetemsUI";

    WorkbenchCraftingWindow();
    ~WorkbenchCraftingWindow() override;

    // Scene data.
    std::uint32_t upgradeSlots = 4;
    platform::WeakRef<WorkbenchRecipeList> recipeList;
    platform::WeakRef<WorkbenchUpgradePanel> upgradePanel;
    platform::WeakRef<WorkbenchHeaderView> headerView;

    // The workbench's side.
    ICraftingStationWindow& StationWindow() override { return *this; }
    void SetData(CraftingWindowData data) override;
    const std::string& NameWorkbench() const override { return nameWorkbench_; }
    ItemCollectionBase& UpgradeCollection() override { return *upgradeItemsUI_; }

    bool IsCrafting() const;
    bool IsUpgradeMode() const { return isUpgradeMode_; }
    const WorkbenchSaveData& saveData() const { return saveData_; }
    void RequestStartCraft(const BlueprintEntity* current);
    void RequestFinishNow();
    void RequestUpgrade();
    void RequestSave();
    void ShowUpgradePanel();
    void ShowRecipeList();

    // The inventory screens' side.
    bool IsVisible() const override { return CraftingWindowLayoutUI::IsVisible(); }
    bool AddItem(InventoryItemBase& item) override;
    bool SetRecipeItem(std::uint32_t index, InventoryItemBase& item) override;
    void SetUpgradeItem(std::uint32_t index, InventoryItemBase& item) override;
    // A drag began: the shown panel marks the slots the item fits.
    void RemoveItem(InventoryItemBase& item) override;
    // The drag ended: the marks go.
    void ClearResults() override;

    // The window bases' steps this window replaces.
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override {}
    void OnWindowHidden() override;
    void SetCategory(const ICraftingCategory* category) override;
    void RepaintBlueprint(const BlueprintEntity*) override {}
    const BlueprintEntity* GetBlueprintFromLayout(const ItemCollectionBase&, const ICraftingCategory*) override {
        return nullptr;
    }
    // The layout window's craft button: the recipe list's start.
    void CraftClicked() override;

protected:
    std::string LayoutCollectionName() override { return kIngredientsName; }
    std::string RewardCollectionName() override { return kResultsName; }

private:
    std::unique_ptr<ItemCollectionBase> upgradeItemsUI_;
    CraftingWindowData::Callbacks callbacks_;
    std::string nameWorkbench_;
    const ICraftingCategory* currentCategory_ = nullptr;
    WorkbenchSaveData saveData_ = WorkbenchSaveData::Empty;
    platform::WeakRef<WorkbenchController> controller_;
    bool isUpgradeMode_ = false;
    std::vector<platform::Connection> enabled_;
};
HF_TYPE(WorkbenchCraftingWindow, "Survival.Crafting.WorkbenchCraftingWindow", HF_BASES(CraftingWindowLayoutUI),
        .module = "Game")
HF_RECORD_DERIVED(WorkbenchCraftingWindow, CraftingWindowLayoutUI, upgradeSlots, recipeList, upgradePanel, headerView)

} // namespace game
