#pragma once
// The recipe side of the workbench window: a tab per blueprint of the
// workbench's category (as many as the strip has tabs), the selected recipe's
// ingredient counts against what it needs, its result, the round's timer, an
// overlay when the workbench level is too low or the slots hold another
// recipe's items, and the start, speed-up, fill, take and upgrade buttons.
//
// It works only on the window's ingredient and result collections; the
// workbench copies them to and from its own and crafts. Its requests reach the
// window as events: OnClickStartCraft, OnClickEndCraft, OnNeedReSave and
// OnClickOpenUpgrade. A start is offered only when the workbench's own start
// test (the same the workbench applies) accepts the recipe.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/crafting/WorkbenchSaveData.h"
#include "platform/codec/Record.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/workbench/WorkbenchRecipeTab.h"

namespace game {

class BlueprintEntity;
class CraftingSpeedUpPopup;
class ICraftingCategory;
class InventoryItemBase;
class ItemCollectionBase;
class PercentModifier;
class WorkbenchIngredientSlot;
class WorkbenchResultSlot;

class WorkbenchRecipeList : public platform::Behaviour {
    HF_TYPE_BODY(WorkbenchRecipeList)
public:
    static constexpr const char* kNeedLevelTop = "Crafting_Popup/Workbench_Error_NeedLevel_TopLabel";
    static constexpr const char* kNeedLevelDown = "Crafting_Popup/Workbench_Error_NeedLevel_DownLabel";
    static constexpr const char* kRemoveItemsTop = "Crafting_Popup/Workbench_Error_RemoveItems_TopLabel";
    static constexpr const char* kRemoveItemsDown = "Crafting_Popup/Workbench_Error_RemoveItems_DownLabel";

    // Scene data.
    platform::WeakRef<platform::GameObject> panelRoot;
    platform::WeakRef<platform::Button> startButton;
    platform::WeakRef<platform::Button> upgradeButton;
    platform::WeakRef<platform::Button> speedUpButton;
    platform::WeakRef<platform::Button> fillButton;
    platform::WeakRef<platform::Button> takeButton;
    std::vector<platform::WeakRef<WorkbenchRecipeTab>> tabs;
    platform::WeakRef<platform::Text> titleText;
    // The views of the window's ingredient and result collections (their slots are the
    // workbench's slot views).
    platform::WeakRef<inventory::ItemCollectionView> ingredientView;
    platform::WeakRef<inventory::ItemCollectionView> resultView;
    platform::WeakRef<platform::GameObject> readyMarker;
    platform::WeakRef<platform::GameObject> errorPanel;
    platform::WeakRef<platform::Text> errorTopLabel;
    platform::WeakRef<platform::Text> errorDownLabel;
    platform::WeakRef<platform::CanvasGroup> contentGroup;
    platform::WeakRef<platform::Slider> progressSlider;
    platform::WeakRef<platform::Text> timeText;
    platform::WeakRef<CraftingSpeedUpPopup> speedUpPopup;

    // Seams: the clock (whole seconds since 1970; the game's trusted clock by
    // default) and the "Production" modifier (the scene's, none counts 0 %).
    std::function<std::int32_t()> clock;
    PercentModifier* productionModifier = nullptr;
    // Set by the window: whether the workbench still crafts (the speed-up's
    // validity) and the workbench's start test for a recipe.
    std::function<bool()> isCraftingCheck;
    std::function<bool(const BlueprintEntity&)> canCraftCheck;

    platform::Event<const BlueprintEntity*> OnClickStartCraft;
    platform::Event<> OnClickEndCraft;
    platform::Event<> OnNeedReSave;
    platform::Event<> OnClickOpenUpgrade;

    // The window's two collections (it calls this when it wakes); the views show them at once.
    void Bind(ItemCollectionBase* ingredients, ItemCollectionBase* results);
    // Another workbench, or none, starts from its own state; the same one keeps the selection.
    void SetData(const ICraftingCategory* category, const WorkbenchSaveData* saveData);
    void Show();
    void Hide();

    // Inventory routing.
    void AddItem(InventoryItemBase& item);
    bool AcceptsRecipeItem(std::uint32_t index, const InventoryItemBase& item) const;
    void HighlightTargetSlots(const InventoryItemBase& item);
    void ClearHighlights();

    // Presses.
    void StartPressed();
    void SpeedUpPressed();
    void UpgradePressed();
    void FillFromStorage();
    void TakeItem();
    void SelectTab(const BlueprintEntity* blueprint);

    void SelectBlueprint(const BlueprintEntity* current);
    void RepaintRecipe();

    bool IsSelectable(const BlueprintEntity* blueprint) const;
    bool CanStart(const BlueprintEntity* blueprint) const;
    bool HasRoom(const BlueprintEntity& blueprint) const;
    bool HasAllIngredients(const BlueprintEntity& blueprint) const;
    bool HasAnyResult() const;
    bool CanFillFromStorage() const;
    // The round time of the recipe at this workbench, in seconds.
    float RoundTime(const BlueprintEntity& blueprint) const;

    const BlueprintEntity* selectedBlueprint() const { return selected_; }
    const BlueprintEntity* blueprintWithItems() const { return withItems_; }
    const WorkbenchSaveData* saveData() const { return hasRecord_ ? &saveData_ : nullptr; }
    // The view of ingredient slot i, or of result slot 0 (null without one).
    WorkbenchIngredientSlot* IngredientSlot(std::size_t i) const;
    WorkbenchResultSlot* ResultSlot() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Idle() const { return saveData_.BlueprintId == -1; }
    std::int32_t Now() const;
    void OnItemsChanged();
    void UpdateBlueprintWithItems();
    void Sort();
    void FillTabs();
    void MarkTabs();
    void RefreshIngredients();
    void RefreshError();
    void RefreshTimer();
    void RefreshResult();
    void UpdateButtons();
    void ListenTo(ItemCollectionBase& collection);

    ItemCollectionBase* ingredients_ = nullptr;
    ItemCollectionBase* results_ = nullptr;
    const ICraftingCategory* category_ = nullptr;
    const BlueprintEntity* selected_ = nullptr;
    const BlueprintEntity* withItems_ = nullptr;
    WorkbenchSaveData saveData_;
    bool hasRecord_ = false;
    bool sorting_ = false;
    // Categories already reported for listing more recipes than there are tabs.
    std::set<std::string> reportedTabOverflow_;
    std::vector<platform::Connection> enabled_;
    // Between OnEnable and OnDisable: the listeners are on.
    bool listening_ = false;
};
HF_TYPE(WorkbenchRecipeList, "Survival.Crafting.WorkbenchRecipeList", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WorkbenchRecipeList, panelRoot, startButton, upgradeButton, speedUpButton, fillButton, takeButton, tabs,
          titleText, ingredientView, resultView, readyMarker, errorPanel, errorTopLabel,
          errorDownLabel, contentGroup, progressSlider, timeText, speedUpPopup)

} // namespace game
