/*
 * Judges and draws what a blueprint costs the player, and turns a switched-on entry into a
 * placement or a visit to the crafting window. SetBlueprint, RefreshCost and the spent-item
 * message all end in ShowCost, which draws what Judge decides from the assistant's current
 * inventory; that inventory must therefore be set before entries are bound. OnToggled hands the
 * blueprint to the assistant. For furniture not yet owned it registers with the crafting window
 * instead, whose hiding broadcasts the refresh that makes the building window rebuild its list.
 * The per-frame loot list is the one state all entries share.
 */
#include "game/building/window/BuildingBlueprintToggle.h"

#include <limits>
#include <optional>
#include <string>

#include "framework/events/EventManager.h"
#include "game/building/BuildingInventoryType.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "game/building/window/IBuildingCraftingWindow.h"
#include "game/core/GameCore.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/ui/widgets/Toggle.h"
#include "ui/general/EngineState.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "ui/windows/UIWindow.h"

namespace game {
namespace {

using Inventory = BuildingInventoryType;
using SpentHandler = MessengerHandler<void(const BlueprintEntity*)>;

// The loot collections every entry shares, one list per engine, refilled in
// place in the first look-up of each frame.
struct SharedLootCollections {
    // The smallest value matches no real frame number, so the first look-up fills the list even in
    // frame 0.
    std::int32_t frame = std::numeric_limits<std::int32_t>::min();
    // Raw pointers, read just after they are gathered; later look-ups in the frame go through the
    // weak references, which notice a destroyed collection.
    std::vector<ItemCollectionBase*> filling;
    std::vector<platform::WeakRef<ItemCollectionBase>> collections;
};

// Empty both without an assistant and while no inventory is chosen. An empty value equals neither
// inventory, so callers comparing it with Building or Furniture get false.
std::optional<Inventory> CurrentInventory() {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    return assistant ? assistant->currentInventoryType : std::nullopt;
}

void CloseConfirmWindow() {
    if (WindowEventBroadcaster* broadcaster = WindowEventBroadcaster::Instance()) broadcaster->CloseConfirmBuildingWindow();
}

template <class T>
void SetShown(const platform::WeakRef<T>& part, bool shown) {
    if (T* live = part.Get()) live->GetGameObject().SetActive(shown);
}

const IItemBase* ItemOf(std::uint32_t id) {
    ItemController* items = ItemController::Controller();
    return items ? items->TryGetItemConfig(id) : nullptr;
}

platform::Sprite* IconOf(const IItemBase* item) {
    // Images hold their sprite mutably; the catalogue's sprite is not changed.
    return item ? const_cast<platform::Sprite*>(item->ItemIcon()) : nullptr;
}

} // namespace

void BuildingBlueprintToggle::OnEnable() {
    if (platform::GameObject* overlay = LackOverlay.Get()) overlay->SetActive(false);
    // The handler is identified by this object and method, so OnDisable has to bind the same pair
    // to take it out again.
    EventMessengerArg1<const BlueprintEntity*>::AddListener(
        BuildingInventoryEvents::UPDATE_REQUIRED_INVENTORY_ITEM,
        SpentHandler::Bind(*this, &BuildingBlueprintToggle::OnRequiredItemSpent));
    listening_ = true;
}

void BuildingBlueprintToggle::OnDisable() {
    // This drops every handler of the toggle, including the LockItemSwitchOff one that
    // BuildingWindow::FillItems adds.
    if (platform::Toggle* toggle = Toggle()) toggle->onValueChanged.RemoveAllListeners();
    // The flag pairs each removal with one registration, so a disable without a preceding enable
    // removes nothing.
    if (listening_) {
        listening_ = false;
        EventMessengerArg1<const BlueprintEntity*>::RemoveListener(
            BuildingInventoryEvents::UPDATE_REQUIRED_INVENTORY_ITEM,
            SpentHandler::Bind(*this, &BuildingBlueprintToggle::OnRequiredItemSpent));
    }
    ForgetCraftingWindow();
}

void BuildingBlueprintToggle::OnDestroy() {
    if (platform::Toggle* toggle = Toggle()) toggle->onValueChanged.RemoveAllListeners();
}

void BuildingBlueprintToggle::SetBlueprint(const BlueprintEntity& blueprint) {
    // Kept as a bare pointer, here and in the toggle's handler, so the blueprint must outlive the
    // entry.
    blueprint_ = &blueprint;
    if (!blueprint.ResultItems.Items.empty()) {
        if (const IItemBase* item = ItemOf(blueprint.ResultItems.Items.front().ItemId())) {
            GetGameObject().SetName(item->ItemName());
            if (platform::Image* icon = ItemIcon.Get()) icon->sprite = IconOf(item);
        }
    }
    // Needs the inventory type already set in the assistant: Judge picks its rule by it.
    RefreshCost(blueprint);
    platform::Toggle* toggle = Toggle();
    if (!toggle) return;
    // Off before the handler exists, so that nothing is chosen.
    toggle->SetIsOn(false);
    // The weak reference lets a change that arrives after the entry is gone do nothing.
    toggle->onValueChanged.AddListener(
        [self = platform::WeakRef<BuildingBlueprintToggle>(this), chosen = &blueprint](bool isOn) {
            if (BuildingBlueprintToggle* live = self.Get(); live && !platform::IsDestroyed(live))
                live->OnToggled(isOn, chosen);
        });
}

void BuildingBlueprintToggle::RefreshCost(const BlueprintEntity& blueprint) {
    // One lacking entry is enough to end the placement, whichever blueprint is being placed.
    // OnRequiredItemSpent calls ShowCost directly for that reason.
    if (ShowCost(blueprint) != Cost::Lacking) return;
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) assistant->CancelPlacement();
    CloseConfirmWindow();
}

BuildingBlueprintToggle::Cost BuildingBlueprintToggle::Judge(const BlueprintEntity& blueprint) {
    // Outside the Building inventory ownership decides. With no inventory chosen HasFurnitureItem
    // returns false, so the result is Lacking.
    if (CurrentInventory() != Inventory::Building) return HasFurnitureItem(&blueprint) ? Cost::Enough : Cost::Lacking;
    // Unchanged covers blueprints above or below level 1 and those requiring nothing. It also
    // guarantees that front() below, and in ShowCost, has an item to return.
    if (blueprint.Config().Level != 1 || blueprint.RequiredItems.Items.empty()) return Cost::Unchanged;
    const ItemAmount& first = blueprint.RequiredItems.Items.front();
    inventory::HomeStorageInventory* home = inventory::HomeStorageInventory::Instance();
    // Without a home storage the count is 0, which is Lacking for any amount above 0.
    const std::uint32_t held = home ? home->GetItemCount(first.ItemId()) : 0;
    // An exact match is enough: with 5 required, 4 held gives Lacking and 5 held gives Enough.
    return held < first.Amount() ? Cost::Lacking : Cost::Enough;
}

BuildingBlueprintToggle::Cost BuildingBlueprintToggle::ShowCost(const BlueprintEntity& blueprint) {
    const Cost cost = Judge(blueprint);
    const bool building = CurrentInventory() == Inventory::Building;
    SetShown(CostIcon, building);
    SetShown(CostLabel, building);
    platform::Text* label = CostLabel.Get();
    platform::Image* icon = CostIcon.Get();
    // Anything but Unchanged in the Building inventory means Judge found a first required item, so
    // front() is valid here.
    if (building && cost != Cost::Unchanged) {
        const ItemAmount& first = blueprint.RequiredItems.Items.front();
        if (icon) icon->sprite = IconOf(ItemOf(first.ItemId()));
        if (label) label->SetText(std::to_string(first.Amount()));
    }
    // Unchanged matches neither branch: colours and overlay stay as they were, and the overlay is
    // hidden from OnEnable on.
    if (cost == Cost::Lacking) {
        if (label) label->SetColor(LackingColor);
        if (icon) icon->SetColor(LackingColor);
        if (platform::GameObject* overlay = LackOverlay.Get()) overlay->SetActive(true);
    } else if (cost == Cost::Enough) {
        if (label) label->SetColor(EnoughColor);
        if (icon && building) icon->SetColor(EnoughColor);
        if (platform::GameObject* overlay = LackOverlay.Get()) overlay->SetActive(false);
    }
    return cost;
}

void BuildingBlueprintToggle::OnRequiredItemSpent(const BlueprintEntity* blueprint) {
    // Every entry shows its own blueprint's cost again; the placement ends only
    // when the blueprint being placed can no longer be paid (once: after the
    // first entry cancels, the placement has no blueprint).
    if (blueprint_) ShowCost(*blueprint_);
    // A null blueprint still refreshes this entry's own display above, then stops here.
    if (!blueprint || Judge(*blueprint) != Cost::Lacking) return;
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    // Blueprints are compared by address, so the message must carry the same object that the
    // assistant is placing.
    if (!assistant || assistant->CurrentBlueprint() != blueprint) return;
    assistant->CancelPlacement();
    CloseConfirmWindow();
}

void BuildingBlueprintToggle::OnToggled(bool isOn, const BlueprintEntity* blueprint) {
    // Switching off needs no work here; the group also switches an entry off when another one is
    // chosen.
    if (!isOn || !blueprint) return;
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (!assistant) return;
    assistant->ResetCursor();
    // Copied once, so the checks below use one inventory even if a call to the assistant changes
    // it.
    const std::optional<Inventory> current = assistant->currentInventoryType;
    auto publishChosen = [this, blueprint] {
        if (framework::EventManager* events = Bus()) {
            BuildingBlueprintChosenEvent chosen;
            chosen.ResultName = blueprint->GetName();
            events->Publish(chosen);
        }
    };
    // An unaffordable building ends here, before any event is published.
    if (current == Inventory::Building && !assistant->CanAfford(*blueprint)) {
        assistant->CancelPlacement();
        return;
    }
    // Published ahead of the checks below, so furniture that still has to be crafted is reported
    // as chosen too.
    if (current == Inventory::Furniture) publishChosen();
    // Choosing the blueprint already being placed leaves that placement running instead of
    // restarting it.
    if (blueprint == assistant->CurrentBlueprint()) return;
    // Ownership matters just for furniture; a building that got this far has passed CanAfford.
    if (current != Inventory::Furniture || HasFurnitureItem(blueprint)) {
        assistant->EnterBuildingMode(blueprint, true, BuildingMode::Create);
        publishChosen();
        return;
    }
    // Furniture the player does not own: made first in the crafting window.
    IBuildingCraftingWindow* crafting = nullptr;
    // The first window not yet destroyed wins. The interface is cast to Object because that is the
    // type the destroyed test takes.
    for (IBuildingCraftingWindow* found : platform::FindObjectsOfType<IBuildingCraftingWindow>(true))
        if (!platform::IsDestroyed(dynamic_cast<const platform::Object*>(found))) {
            crafting = found;
            break;
        }
    if (!crafting) return;
    if (windows::UIWindow* window = crafting->CraftingWindow()) {
        window->Show();
        // One registration, however often the entry is chosen before the window closes.
        ForgetCraftingWindow();
        window->AddOnHide({this, &BuildingBlueprintToggle::OnCraftingWindowHidden});
        // Remembered so that ForgetCraftingWindow can unregister from this same window later.
        craftingWindow_ = window;
    }
    // The blueprint is handed over before the window is requested, and both calls are made even
    // when CraftingWindow() returned null.
    crafting->OnBlueprintRequested(*blueprint);
    crafting->OnWindowRequested();
}

void BuildingBlueprintToggle::OnCraftingWindowHidden() {
    // Empty once the registration was dropped or the window destroyed, so a late hide call has no
    // effect.
    if (!craftingWindow_.Get()) return;
    // Unregistering comes before the broadcast, because the building window answers it by
    // destroying its entries, this one included.
    ForgetCraftingWindow();
    // An entry of a list cleared in this frame (it goes at the frame's end)
    // has no open window left to refresh, and nobody would hear the refresh.
    if (platform::IsDestroyed(this) || !IsActiveAndEnabled()) return;
    EventMessenger::Broadcast(BuildingInventoryEvents::UPDATE_FURNITURE_ITEMS);
}

void BuildingBlueprintToggle::ForgetCraftingWindow() {
    // Calling this with nothing registered is harmless: the reference is empty and is reset again.
    if (windows::UIWindow* window = craftingWindow_.Get())
        window->RemoveOnHide({this, &BuildingBlueprintToggle::OnCraftingWindowHidden});
    craftingWindow_.Reset();
}

bool BuildingBlueprintToggle::HasFurnitureItem(const BlueprintEntity* blueprintEntity) {
    // False outside the Furniture inventory, even if the player owns the item.
    if (CurrentInventory() != Inventory::Furniture) return false;
    if (!blueprintEntity || blueprintEntity->ResultItems.Items.empty()) return false;
    const std::uint32_t id = blueprintEntity->ResultItems.Items.front().ItemId();
    // A single hit is enough; the amount held is not looked at. Collections destroyed since the
    // list was gathered read as null and are skipped.
    for (const auto& collection : GetLootCollections())
        if (const ItemCollectionBase* live = collection.Get(); live && live->Find(id)) return true;
    return false;
}

const std::vector<platform::WeakRef<ItemCollectionBase>>& BuildingBlueprintToggle::GetLootCollections() {
    SharedLootCollections& shared = general::EngineState<SharedLootCollections>();
    const std::int32_t frame = platform::Time::frameCount();
    // Thirty entries bound in one frame cause one gathering. A collection that joins later in that
    // frame is seen from the next frame on.
    if (frame != shared.frame) {
        shared.frame = frame;
        shared.filling.clear();
        // Refilled in place, so a caller must not keep iterators into the returned list across
        // frames. Without an inventory manager it stays empty for the whole frame.
        shared.collections.clear();
        if (InventoryManager* inventory = InventoryManager::Current()) inventory->GetLootToCollections(shared.filling);
        for (ItemCollectionBase* collection : shared.filling) shared.collections.emplace_back(collection);
    }
    return shared.collections;
}

platform::Toggle* BuildingBlueprintToggle::Toggle() const { return GetComponent<platform::Toggle>(); }

framework::EventManager* BuildingBlueprintToggle::Bus() const {
    // The bus handed on by the window wins; the game core's is the fallback, and null means
    // nothing is published.
    if (framework::EventManager* events = bus.Get()) return events;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

} // namespace game
