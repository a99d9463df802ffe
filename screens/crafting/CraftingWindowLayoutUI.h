#pragma once
// A crafting window whose ingredients are laid out in a grid of the
// category's Rows x Cols: it recognises the blueprint the grid shows (the
// layout matcher's rule), selects it and crafts one round of it.
//
// A layout that refers to items of the player's inventory (a reference
// layout) drops the references to items the player no longer holds when
// the window is shown.
//
// While it lives it is the game's crafting layout window for the bag's
// slots: an item used from the bag while it is shown goes onto its grid.

#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/crafting/CraftingWindowBase.h"
#include "screens/inventory/slots/GameWindows.h"

namespace game {

class CraftingWindowLayoutUI : public CraftingWindowBase,
                               public inventory::ICraftingLayoutWindow,
                               public ICraftingLayoutStationWindow {
    HF_TYPE_BODY(CraftingWindowLayoutUI)
public:
    // The layout's slots refer to items held in the player's inventory.
    bool layoutIsReference = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnShow() override;
    void CraftClicked() override;
    // The close button: the station that has the window lets it go, as when
    // the player walks away; a window of its own just hides.
    void CloseClicked();
    void SetCategory(const ICraftingCategory* categoryEntity) override;
    bool CanCraftBlueprint(CraftInfo& craftInfo, bool isNeedPopup) override;

    void ShowCategory(const ICraftingCategory* category);
    virtual void RemoveMissingItems(const ICraftingCategory* category);
    virtual const BlueprintEntity* GetBlueprintFromLayout(const ItemCollectionBase& collection,
                                                          const ICraftingCategory* category);

    // The bag's view of the window.
    bool IsVisible() const override;
    bool AnyBlueprintRequires(std::uint32_t itemId) const override;
    ItemCollectionBase& Ingredients() override { return LayoutCollection(); }
    // The window a layout station opens.
    ICraftingStationWindow& StationWindow() override { return *this; }

private:
    platform::Connection layoutSet_;
};
HF_TYPE(CraftingWindowLayoutUI, "Survival.Crafting.CraftingWindowLayoutUI", HF_BASES(CraftingWindowBase),
        .module = "Game")
HF_RECORD_DERIVED(CraftingWindowLayoutUI, CraftingWindowBase, layoutIsReference)

} // namespace game
