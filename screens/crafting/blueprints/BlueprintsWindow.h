#pragma once
// The hero's own crafting window: every known blueprint of the categories the
// hero crafts in (IsCraftInHero) as one list ordered by access level, then id.
// For the selected blueprint it shows the level lock, the research price in
// blueprint points with the learn button, or the craft button; learning
// spends exactly the blueprint's points. The last selected blueprint is kept
// in the blueprint progress, so the window reopens on it.
//
// The lists are built at the first show and again after a found blueprint
// asked for a refresh; other shows only repaint.

#include <cstdint>
#include <vector>

#include "game/crafting/uses/ItemUsageLine.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/crafting/standard/CraftingWindowStandardUI.h"
#include "screens/shop/offers/OfferPlacementController.h"

namespace framework {
class IEvent;
}

namespace platform {
class Button;
class GameObject;
class ScrollRect;
class Text;
}

namespace game {

class BlueprintsWindow : public CraftingWindowStandardUI, public IBlueprintOpener {
    HF_TYPE_BODY(BlueprintsWindow)
public:
    static constexpr const char* kBuiltKey = "Blueprints_Popup/Info_Built";
    static constexpr const char* kShopCategory = "Coins";
    static constexpr const char* kNotLearnedEvent = "ChangeCountBlueprintsNotLearning";
    // The tutorial's triggers for the shown recipe.
    static constexpr const char* kCanCraftTrigger = "can_craft_selected_reciept";
    static constexpr const char* kShownRecipeTrigger = "craft_receipt_active";
    // The ad placements hear the selected recipe only from this level up.
    static constexpr std::int32_t kPlacementMinLevel = 3;
    // The notice list stands this far above the window's notice anchor.
    static constexpr float kNoticeLift = 45.0f;
    static constexpr float kScrollSeconds = 0.3f;

    ~BlueprintsWindow() override;

    static BlueprintsWindow* Instance() { return instance_; }

    platform::WeakRef<platform::Button> LearnButton;
    platform::WeakRef<platform::GameObject> LevelLockPanel;
    platform::WeakRef<platform::Text> LevelLockLabel;
    platform::WeakRef<platform::Text> PointsLabel;
    platform::WeakRef<platform::Text> PointsPriceLabel;
    platform::WeakRef<platform::Text> BuiltCountLabel;
    platform::WeakRef<platform::Button> BuyPointsButton;
    platform::WeakRef<platform::Button> ResetPointsButton;
    platform::WeakRef<platform::ScrollRect> ScrollView;
    // The window's offers area: while it shows offers they take the detail's place.
    platform::WeakRef<shop::OfferPlacementController> OfferPlacement;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnWindowHidden() override;
    void SetCategory(const ICraftingCategory*) override {}
    void SetBlueprint(const BlueprintEntity* blueprintEntity) override;
    std::vector<const BlueprintEntity*> GetBlueprints(const ICraftingCategory* category) const override;
    void GiveCraftResult(CraftInfo& craftInfo) override;
    void ShowBlueprint(const BlueprintEntity* blueprint) override;
    void OnWindowRequested() override;

    // Repaints the rows and the selected blueprint's detail; nothing while hidden.
    void Refresh();
    void LearnSelected();
    void OpenCoinsShop();
    void OnOffersCountChanged(std::int32_t countOffers);
    // A rewarded free craft of the selected blueprint; with none selected
    // (offers hold the page) it is logged and nothing is queued.
    void OnFreeCraftReward(float value, bool isFree);
    // Tells the ad placements whether the selected recipe can be crafted now
    // (with isActive); nothing below kPlacementMinLevel or with none selected.
    void PlacementSelect(bool isActive);
    void SelectRow(InventoryCraftingBlueprintUI* row, const BlueprintEntity* blueprint);

    // The blueprints opener of the item descriptions.
    void OpenBlueprint(std::int32_t blueprintId) override;

    // The rows of the last build, in their shown order.
    const std::vector<InventoryCraftingBlueprintUI*>& Rows() const { return rows_; }
    std::int32_t OfferCount() const { return offerCount_; }

    // The vertical scroll position that brings a row to the middle of the
    // viewport: 1 is the top. A list no taller than its viewport stays at the top.
    static float ScrollTarget(float rowY, float rowHeight, float rowPivotY, float viewportHeight,
                              float contentHeight);

protected:
    // Withdraws the blueprint's missing-resources offer.
    void OnCraftStarted(CraftInfo& craftInfo) override;

private:
    void BuildLists();
    void AddCategory(const ICraftingCategory& category, bool& selected);
    void ApplyDetailState(const BlueprintEntity& blueprint);
    void PaintRow(InventoryCraftingBlueprintUI& row);
    void HideActions();
    void RefreshPointsLabel();
    void RefreshResetButton();
    std::int32_t PlayerLevel() const;
    void MarkRow(InventoryCraftingBlueprintUI& row, const BlueprintEntity& blueprint);
    void FollowLevelStat();
    void Publish(const framework::IEvent& event) const;

    static inline BlueprintsWindow* instance_ = nullptr;
    std::vector<InventoryCraftingBlueprintUI*> rows_;
    bool firstShowPending_ = true;
    std::int32_t offerCount_ = 0;
    platform::Connection progressChanged_;
    // The player's level stat while the window shows.
    platform::Connection levelStatChanged_;
    // The offers area's count of shown offers, while the window is enabled.
    platform::Connection offersCountChanged_;
};
HF_TYPE(BlueprintsWindow, "Survival.Crafting.BlueprintsWindow", HF_BASES(CraftingWindowStandardUI), .module = "Game")
HF_RECORD_DERIVED(BlueprintsWindow, CraftingWindowStandardUI, LearnButton, LevelLockPanel, LevelLockLabel, PointsLabel,
                  PointsPriceLabel, BuiltCountLabel, BuyPointsButton, ResetPointsButton, ScrollView,
                  OfferPlacement)

} // namespace game
