#pragma once
// The list-style crafting window: one category's learned blueprints as rows
// and, for the selected one, what it needs against what the player holds
// (bag and reachable home storage together, 3/5 in the missing colour), with
// an amount field for several rounds at once.
//
// The amount field never throws: text that is no whole number counts as 1
// and the amount a craft uses is always within 1 to 999.
//
// One in the scene: it is the standard station window, the window the
// building window opens for furniture the player does not own, and the
// crafting window a found blueprint asks to refresh (the next show rebuilds).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/building/window/IBuildingCraftingWindow.h"
#include "game/core/manager/ProgressViews.h"
#include "game/crafting/ICraftingStationWindow.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/engine/math/Color.h"
#include "screens/crafting/CraftingWindowBase.h"
#include "ui/general/pools/ObjectPools.h"

namespace platform {
class GameObject;
class InputField;
class Text;
class Transform;
}

namespace game {

class GameManager;
class GameManagerCraftController;
class InventoryCraftingBlueprintUI;
namespace inventory {
class ItemCollectionSlotUI;
}
namespace windows {
class UIWindowPage;
}

class CraftingWindowStandardUI : public CraftingWindowBase,
                                 public ICraftingStandardStationWindow,
                                 public CraftingWindowRefresh,
                                 public IBuildingCraftingWindow {
    HF_TYPE_BODY(CraftingWindowStandardUI)
public:
    static constexpr std::int32_t kMinAmount = 1;
    static constexpr std::int32_t kMaxAmount = 999;

    CraftingWindowStandardUI();
    ~CraftingWindowStandardUI() override;

    // The scene's window; null before one wakes and after it goes.
    static CraftingWindowStandardUI* Instance() { return instance_; }

    platform::WeakRef<platform::Text> CategoryTitleText;
    platform::WeakRef<platform::Text> SecondTitleText;
    platform::WeakRef<platform::Transform> BlueprintRowsContainer;
    platform::WeakRef<InventoryCraftingBlueprintUI> BlueprintRowTemplate;
    platform::WeakRef<InventoryCraftingBlueprintUI> FoundRowTemplate;
    platform::WeakRef<inventory::ItemCollectionSlotUI> RequirementTemplate;
    platform::WeakRef<platform::Transform> RequirementsContainer;
    platform::WeakRef<platform::InputField> AmountInput;
    platform::WeakRef<windows::UIWindowPage> CategoryPage;
    platform::WeakRef<platform::GameObject> OffersObject;
    platform::WeakRef<windows::UIWindowPage> BlueprintPage;
    platform::Color EnoughColor{1, 1, 1, 1};
    platform::Color MissingColor{1, 0, 0, 1};
    // The name of the crafting list's current category: the last category
    // header pressed (the category entity stays CurrentCategory()).
    std::string CurrentCategoryName;

    void Awake() override;
    void OnDestroy() override;
    void OnPlayerChanged(general::Player* oldPlayer, general::Player* newPlayer) override;
    void CraftClicked() override;
    // Alone (no station lent its collections) a round takes from the bag and
    // the reachable home storage and gives into the bag.
    void CraftItem(std::int32_t amount) override;
    void SetCategory(const ICraftingCategory* categoryEntity) override;
    void RepaintBlueprint(const BlueprintEntity* blueprint) override;
    std::vector<const BlueprintEntity*> GetBlueprints(const ICraftingCategory* category) const override;

    // The field's amount: 1 for no field or text that is no whole number,
    // else the number limited to 1..999.
    std::int32_t GetCraftAmount() const;
    // Writes GetCraftAmount back into the field (its edit events call it).
    void ClampCraftAmount();
    virtual void OnBlueprintClicked(InventoryCraftingBlueprintUI* row, const BlueprintEntity* blueprint);

    // The building window's view.
    windows::UIWindow* CraftingWindow() override { return Window(); }
    void OnBlueprintRequested(const BlueprintEntity& blueprint) override { ShowBlueprint(&blueprint); }
    void OnWindowRequested() override {}
    // Shows a blueprint, or none; the blueprints window fills the detail.
    virtual void ShowBlueprint(const BlueprintEntity*) {}

    ICraftingStationWindow& StationWindow() override { return *this; }
    void MarkForRefresh() override { listsStale_ = true; }
    bool ListsStale() const { return listsStale_; }

    // The rows in use, in the order they were handed out.
    std::vector<InventoryCraftingBlueprintUI*> ActiveRows();
    std::vector<InventoryCraftingBlueprintUI*> ActiveFoundRows();
    std::vector<inventory::ItemCollectionSlotUI*> ActiveRequirements();

protected:
    static GameManager* Manager();
    static GameManagerCraftController* Progress();
    general::ComponentPool<InventoryCraftingBlueprintUI>* RowPool() { return rowPool_.get(); }
    general::ComponentPool<InventoryCraftingBlueprintUI>* FoundRowPool() { return foundRowPool_.get(); }
    void ReturnAllRows();
    void PaintRequirements(const BlueprintEntity& blueprint);
    void SetListsFresh() { listsStale_ = false; }

private:
    void OnInventoryItemsChanged();

    static inline CraftingWindowStandardUI* instance_ = nullptr;
    std::unique_ptr<general::ComponentPool<InventoryCraftingBlueprintUI>> rowPool_;
    std::unique_ptr<general::ComponentPool<InventoryCraftingBlueprintUI>> foundRowPool_;
    std::unique_ptr<general::ComponentPool<inventory::ItemCollectionSlotUI>> requirementPool_;
    // Connections to the watched loot collections' added and removed items.
    std::vector<platform::Connection> watched_;
    bool listsStale_ = false;
};
HF_TYPE(CraftingWindowStandardUI, "Survival.Crafting.CraftingWindowStandardUI", HF_BASES(CraftingWindowBase),
        .module = "Game")
HF_RECORD_DERIVED(CraftingWindowStandardUI, CraftingWindowBase, CategoryTitleText, SecondTitleText,
                  BlueprintRowsContainer, BlueprintRowTemplate, FoundRowTemplate, RequirementTemplate,
                  RequirementsContainer, AmountInput, CategoryPage, OffersObject, BlueprintPage, EnoughColor,
                  MissingColor)

} // namespace game
