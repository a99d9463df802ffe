#pragma once
// The window every production station of the scene opens: the ingredient
// grid, the result grid, the station kind's title, the time left and the
// speed-up price and button. It labels each empty ingredient slot as a
// material or a fuel slot by station kind, shapes the grid per kind, and
// raises the named event "SetBlueprint" after every change of the grid, so
// the station it shows follows the recipe laid in. The station opened last
// is the shown one (CurrentStationName), also after the window closes.

#include <cstdint>
#include <string>
#include <vector>

#include "game/crafting/stations/IStationLayoutWindow.h"
#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/CraftingWindowLayoutUI.h"
#include "screens/inventory/storage/ICraftDataProvider.h"

namespace game {

class CraftingWindowLayout : public CraftingWindowLayoutUI,
                             public IStationLayoutWindow,
                             public inventory::ICraftDataProvider {
    HF_TYPE_BODY(CraftingWindowLayout)
public:
    static constexpr const char* kSlotsMismatch =
        "Updating blueprint but blueprint layout cols/rows don't match the collection";
    static constexpr float kRefreshDelay = 0.3f;

    platform::WeakRef<platform::Text> TitleLabel;
    platform::WeakRef<platform::GameObject> StationPanel;
    platform::WeakRef<platform::Text> TimeLeftLabel;
    platform::WeakRef<platform::Text> SpeedUpPriceLabel;
    platform::WeakRef<platform::Button> LayoutButton;
    platform::WeakRef<platform::Button> SpeedUpButton;
    // The grid's object, the grid layout on it, and one label per ingredient slot, in slot order.
    platform::WeakRef<platform::GameObject> LayoutGrid;
    platform::WeakRef<platform::GridLayoutGroup> GridLayout;
    std::vector<platform::WeakRef<platform::GameObject>> LayoutSlots;
    std::vector<platform::WeakRef<platform::Text>> SlotLabels;
    std::vector<platform::WeakRef<platform::Text>> ResultLabels;
    // The placeholder icon of each ingredient slot, in slot order: the fuel
    // icon (drawn 2.5 times larger) on an empty fuel slot, the material icon on
    // any other empty one, none on an occupied one.
    std::vector<platform::WeakRef<platform::Image>> SlotIcons;
    platform::Sprite* MaterialIcon = nullptr;
    platform::Sprite* FuelIcon = nullptr;
    static constexpr float kFuelIconScale = 2.5f;
    // Each result slot's image, faded to 0.3 while it holds an item, and its
    // placeholder icon, always hidden.
    std::vector<platform::WeakRef<platform::Image>> ResultImages;
    std::vector<platform::WeakRef<platform::Image>> ResultIcons;
    static constexpr float kHeldResultAlpha = 0.3f;

    // The label an ingredient slot shows: empty when it holds an item, else "Fuel" or "Material".
    std::string GetSlotLabel(std::uint32_t index) override;
    const ICraftingCategory* CraftCategory() const override { return CurrentCategory(); }
    void RefreshSlotLabel(std::uint32_t index);
    // Asks the home storage picker to fill the slot.
    void OnSlotClicked(std::uint32_t index);
    // Shown slots, by index: below the category's largest recipe.
    bool IsSlotShown(std::uint32_t index) const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetCategory(const ICraftingCategory* categoryEntity) override;

    // IStationLayoutWindow
    platform::Behaviour& Host() override { return *this; }
    const std::string& CurrentStationName() const override { return currentStationName_; }
    const BlueprintEntity* SelectedBlueprint() override;
    void SetCurrentStationName(const std::string& name) override { currentStationName_ = name; }
    void SetTimeLeftText(const std::string& text) override;
    void SetSpeedUpPriceText(const std::string& text) override;
    void SetSpeedUpShown(bool shown) override;
    platform::Button* SharedSpeedUpButton() override { return SpeedUpButton.Get(); }
    void SetProgress(float fill) override { ProgressBar.Repaint(fill, 1.0f); }
    void RefreshSlotStates() override;
    void RefreshSlotLabels() override;
    void StartDelayedRefresh() override;
    void HideWindow() override;
    ICraftingStationWindow* CraftingWindow() override { return this; }

private:
    void OnLayoutChanged();
    std::string currentStationName_;
    std::vector<platform::Connection> connections_;
    std::size_t shownSlots_ = 0;
    // The slots whose button already calls OnSlotClicked: each gets it once.
    std::vector<bool> slotClickBound_;
    // Seconds until the delayed refresh; below 0 none is waiting.
    float refreshIn_ = -1.0f;
};
HF_TYPE(CraftingWindowLayout, "Survival.Crafting.CraftingWindowLayout", HF_BASES(CraftingWindowLayoutUI),
        .module = "Game")
HF_RECORD_DERIVED(CraftingWindowLayout, CraftingWindowLayoutUI, TitleLabel, StationPanel, TimeLeftLabel,
                  SpeedUpPriceLabel, LayoutButton, SpeedUpButton, LayoutGrid, GridLayout, LayoutSlots, SlotLabels,
                  ResultLabels, SlotIcons, MaterialIcon, FuelIcon, ResultImages, ResultIcons)

} // namespace game
