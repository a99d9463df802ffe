/*
 * Keeps the crafting window's selected blueprint in step with what lies in its grid. A slot
 * change, a new category or showing the window leads to ShowCategory, which asks the layout
 * matcher for a blueprint and hands the answer, null included, to SetBlueprint. The craft button
 * then asks for one round, and CanCraftBlueprint matches the grid again before a job is allowed.
 * Matching on screen reads the window's own layout collection, while the job check prefers the
 * collection named in the job.
 */
#include "screens/crafting/CraftingWindowLayoutUI.h"

#include <cstdint>

#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftInfo.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/CraftingLayoutMatcher.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "game/crafting/CraftingTriggerBase.h"

namespace game {

void CraftingWindowLayoutUI::Awake() {
    CraftingWindowBase::Awake();
    inventory::GameWindows::Current().craftingLayout = this;
}

void CraftingWindowLayoutUI::OnDestroy() {
    inventory::GameWindows::Current().Forget(this);
    CraftingWindowBase::OnDestroy();
}

// The cast is needed because IsShown is not const: the base window looks up its UI window on
// demand and remembers it.
bool CraftingWindowLayoutUI::IsVisible() const { return const_cast<CraftingWindowLayoutUI*>(this)->IsShown(); }

bool CraftingWindowLayoutUI::AnyBlueprintRequires(std::uint32_t itemId) const {
    for (const BlueprintEntity* blueprint : GetBlueprints(CurrentCategory())) {
        if (!blueprint) continue;
        // A row with amount 0 does not count as a requirement, so its item is not reported as
        // needed.
        for (const ItemAmount& row : blueprint->RequiredItems.Items)
            if (row.ItemId() == itemId && row.Amount() > 0) return true;
    }
    return false;
}

void CraftingWindowLayoutUI::Start() {
    layoutSet_ = LayoutCollection().OnSetItem.Connect(
        [this](std::uint32_t, InventoryItemBase*) { ShowCategory(CurrentCategory()); });
}

void CraftingWindowLayoutUI::CraftClicked() { CraftItem(1); }

void CraftingWindowLayoutUI::CloseClicked() {
    for (CraftingTriggerBase* station : platform::FindObjectsOfType<CraftingTriggerBase>())
        if (station->window() == this && station->IsWindowBound()) {
            // The station lets go of the window itself, so CloseWindow below is reached only when
            // no bound station has this window.
            station->OnTriggerUnUsed(nullptr);
            return;
        }
    CloseWindow();
}

void CraftingWindowLayoutUI::SetCategory(const ICraftingCategory* categoryEntity) {
    CraftingWindowBase::SetCategory(categoryEntity);
    if (!categoryEntity) return;
    // Multiplied in 64 bits so that large Cols and Rows cannot overflow. With 3 x 3 and 4 slots
    // present, 5 are added; with 2 x 2 and 9 present, 5 are removed. A negative product leaves the
    // grid as it is.
    const std::int64_t wanted =
        static_cast<std::int64_t>(categoryEntity->Config().Cols) * static_cast<std::int64_t>(categoryEntity->Config().Rows);
    ItemCollectionBase& grid = GetCraftCollection();
    const std::int64_t has = grid.CollectionSize();
    if (wanted > has) {
        platform::Log::Info("Increasing crafting layout UI slot count", this);
        grid.AddSlots(static_cast<std::uint32_t>(wanted - has), true);
    } else if (wanted >= 0 && wanted < has) {
        platform::Log::Info("Decreasing crafting layout UI slot count", this);
        grid.RemoveSlots(static_cast<std::uint32_t>(has - wanted), false, true);
    }
    ShowCategory(categoryEntity);
}

void CraftingWindowLayoutUI::ShowCategory(const ICraftingCategory* category) {
    // A hidden window keeps its selection; OnShow matches the grid again when it opens.
    if (!IsShown()) return;
    // No match clears the selection; the texts keep the last blueprint shown.
    SetBlueprint(GetBlueprintFromLayout(LayoutCollection(), category));
    for (const auto& slot : LayoutCollection().Items()) slot->Repaint();
}

void CraftingWindowLayoutUI::OnShow() {
    CraftingWindowBase::OnShow();
    RepaintResults(nullptr, false);
    // Stale references go before the match, so a blueprint is not selected from items the player
    // no longer holds.
    RemoveMissingItems(CurrentCategory());
    ShowCategory(CurrentCategory());
}

void CraftingWindowLayoutUI::RemoveMissingItems(const ICraftingCategory*) {
    if (!layoutIsReference) return;
    const InventoryManager* manager = InventoryManager::Current();
    for (const auto& slot : LayoutCollection().Items()) {
        const InventoryItemBase* item = slot->item();
        // One remaining piece is enough to keep a reference. Without an inventory manager nothing
        // can be counted, and every filled slot is cleared.
        if (item && (!manager || manager->GetItemCount(item->ID(), false) == 0)) slot->item(nullptr);
    }
}

bool CraftingWindowLayoutUI::CanCraftBlueprint(CraftInfo& craftInfo, bool) {
    // Notices always on, whatever the caller asks.
    const bool allowed = CraftingWindowBase::CanCraftBlueprint(craftInfo, true);
    platform::Log::Info("CanCraftBlueprint", this);
    if (!allowed) {
        platform::Log::Info("CanCraftBlueprint false", this);
        return false;
    }
    const ItemCollectionBase& grid =
        craftInfo.RemoveItemsFromCollection ? *craftInfo.RemoveItemsFromCollection : LayoutCollection();
    const bool found = GetBlueprintFromLayout(grid, craftInfo.Category) != nullptr;
    platform::Log::Info(found ? "CanCraftBlueprint true" : "CanCraftBlueprint false", this);
    return found;
}

const BlueprintEntity* CraftingWindowLayoutUI::GetBlueprintFromLayout(const ItemCollectionBase& collection,
                                                                     const ICraftingCategory* category) {
    // Both the selection and the job check come through here, so an override changes the two
    // together.
    return CraftingLayoutMatcher::GetBlueprintFromLayout(collection, category);
}

} // namespace game
