/*
 * Keeps the home layout in memory, answers counts and lookups over it, and writes it back when it
 * changed. The layout is loaded in the constructor and purged once of items without a blueprint,
 * there or in Load, depending on when the catalogue is up. AddItem, RemoveItem and ClearItems go
 * through RequestSave, which sets a flag and queues SaveIfRequested; the before-save event runs
 * the same method. Blueprints are looked up again on demand, so the queries must allow for a null
 * one. Resource checks read the home storage counts, and the room methods hand the standing walls
 * to BuildingRooms.
 */
#include "game/building/BuildingItemsModel.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/building/IHomeStorageCounts.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "platform/codec/EnumNames.h"
#include "platform/runtime/WeakRef.h"
#include "services/core/GameEngineEventListener.h"
#include "services/core/LoggedException.h"

namespace game {
namespace {

// These texts go out in BuildingPartBuiltEvent, so changing one changes what subscribers receive.
// A value outside the enumerators falls through the switch and is given as its number.
std::string KindName(ConstructionType kind) {
    switch (kind) {
        case ConstructionType::Floor: return "Floor";
        case ConstructionType::Construction: return "Construction";
        case ConstructionType::Furniture: return "Furniture";
        case ConstructionType::VehicleCompleted: return "VehicleCompleted";
        case ConstructionType::FurnitureCompleted: return "FurnitureCompleted";
        case ConstructionType::Ground: return "Ground";
        case ConstructionType::GroundOrFloor: return "GroundOrFloor";
    }
    return std::to_string(static_cast<std::int32_t>(kind));
}

// Guards the purge: without an inventory manager GetBlueprint gives null for any item, and the
// purge would empty the whole base.
bool CatalogueIsUp() { return InventoryManager::Current() && BlueprintCatalog::Instance(); }

const InventoryManager* Inventory() { return InventoryManager::Current(); }

} // namespace

BuildingItemsModel::BuildingItemsModel(GameManager* manager, framework::EventManager* bus,
                                       const std::optional<std::filesystem::path>& legacyFolder)
    : SaveSection(manager, bus),
      store_(legacyFolder ? BuildingCollectionStorage::Load(*legacyFolder) : BuildingCollectionStorage::Load()) {
    // store_ is already loaded by the initializer list here, so the items can be judged at once.
    // If the catalogue is not up, judged_ stays false and Load takes over.
    if (CatalogueIsUp()) DropItemsWithoutBlueprint();
    if (bus) onBeforeSave_.Subscribe(*bus);
}

BuildingItemsModel::~BuildingItemsModel() = default;

void BuildingItemsModel::Load() {
    if (!judged_ && CatalogueIsUp()) DropItemsWithoutBlueprint();
}

void BuildingItemsModel::DropItemsWithoutBlueprint() {
    // Set before the work, so the purge runs at most once per model, whichever of the constructor
    // and Load gets there first.
    judged_ = true;
    auto& items = store_.BuildingItems;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const std::unique_ptr<BuildingItem>& item) {
                                   // Nothing may escape from the predicate: remove_if moves
                                   // entries forward as it goes, and an exception halfway would
                                   // leave emptied pointers in the list. An item whose lookup
                                   // throws is logged and dropped like one without a blueprint.
                                   try {
                                       if (item->GetBlueprint()) return false;
                                       services::LoggedException::Report("Missing " + item->BlueprintName.value_or("") +
                                                                         " " + item->Key());
                                   } catch (const std::exception& error) {
                                       platform::Log::Exception(error);
                                   }
                                   return true;
                               }),
                items.end());
}

// The item must not be null. The returned reference survives later growth of the list, because the
// vector moves the owning pointers and not the items themselves. The item is in the list before
// the event is published.
BuildingItem& BuildingItemsModel::AddItem(std::unique_ptr<BuildingItem> item) {
    BuildingItem& added = *item;
    store_.BuildingItems.push_back(std::move(item));
    // Items come with their blueprint; one without has no kind to announce.
    const BlueprintEntity* blueprint = added.GetBlueprint();
    if (framework::EventManager* bus = Bus(); bus && blueprint)
        bus->Publish(BuildingPartBuiltEvent(KindName(blueprint->Config().ConstructionType), 1));
    RequestSave();
    return added;
}

// Matches by object identity, not by name or cell, so two equal items are told apart. A save is
// requested even when nothing was found.
std::unique_ptr<BuildingItem> BuildingItemsModel::RemoveItem(const BuildingItem* item) {
    auto& items = store_.BuildingItems;
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& entry) { return entry.get() == item; });
    std::unique_ptr<BuildingItem> removed;
    if (found != items.end()) {
        // The moving mark must not outlive the item's place in the collection; the caller may
        // destroy the item at once.
        if (found->get() == moving_) moving_ = nullptr;
        // Ownership is taken out before erase, which would otherwise destroy the item.
        removed = std::move(*found);
        items.erase(found);
    }
    RequestSave();
    return removed;
}

void BuildingItemsModel::ClearItems() {
    // The items are destroyed on the next line, and moving_ would be left pointing at one of them.
    moving_ = nullptr;
    store_.BuildingItems.clear();
    RequestSave();
}

void BuildingItemsModel::RequestSave() {
    // The flag folds repeated requests together: three changes queue three calls, the first one
    // saves and clears the flag, and the other two return at once.
    saveRequested_ = true;
    // A save queued by a model that is gone does nothing.
    services::GameEngineEventListener::Enqueue([self = platform::WeakRef<BuildingItemsModel>(this)] {
        if (BuildingItemsModel* model = self.Get()) model->SaveIfRequested();
    });
}

void BuildingItemsModel::SaveIfRequested() {
    if (!saveRequested_) return;
    // Cleared whatever Save achieves. Save logs a failure instead of throwing, so after a failed
    // one the next attempt waits for a new RequestSave, and saveCount_ counts the run all the
    // same.
    saveRequested_ = false;
    store_.Save();
    ++saveCount_;
}

// Counts and lookups -------------------------------------------------------------

namespace {

// The empty optional compares unequal to any enumerator, so the callers below pass over an item
// without a blueprint with no check of their own and no log entry.
std::optional<ConstructionType> KindOf(const BuildingItem& item) {
    const BlueprintEntity* blueprint = item.GetBlueprint();
    if (!blueprint) return std::nullopt;
    return blueprint->Config().ConstructionType;
}

bool IsFurnitureKind(std::optional<ConstructionType> kind) {
    return kind == ConstructionType::Furniture || kind == ConstructionType::FurnitureCompleted;
}

} // namespace

// Includes the item being moved, as do CountFloors and CountConstructions;
// GetCountBuildedBlueprint leaves it out.
int BuildingItemsModel::CountItemsOfBlueprint(std::int32_t blueprintId) const {
    return static_cast<int>(std::count_if(Items().begin(), Items().end(), [&](const auto& item) {
        const BlueprintEntity* blueprint = item->GetBlueprint();
        return blueprint && blueprint->BlueprintId == blueprintId;
    }));
}

int BuildingItemsModel::CountFloors() const {
    return static_cast<int>(std::count_if(Items().begin(), Items().end(),
                                          [](const auto& item) { return KindOf(*item) == ConstructionType::Floor; }));
}

int BuildingItemsModel::CountConstructions() const {
    return static_cast<int>(std::count_if(Items().begin(), Items().end(), [](const auto& item) {
        return KindOf(*item) == ConstructionType::Construction;
    }));
}

// The pointers allow changes to the items although the method is const, and they hold only while
// the items stay in the collection.
std::vector<BuildingItem*> BuildingItemsModel::GetFurnitureAndVehicles() const {
    std::vector<BuildingItem*> out;
    for (const auto& item : Items()) {
        const auto kind = KindOf(*item);
        if (IsFurnitureKind(kind) || kind == ConstructionType::VehicleCompleted) out.push_back(item.get());
    }
    return out;
}

int BuildingItemsModel::GetCountBuildedBlueprint(const BlueprintEntity& blueprint) const {
    const CraftingBlueprintConfig& config = blueprint.Config();
    const std::string name = blueprint.GetName();
    int count = 0;
    for (const auto& item : Items()) {
        const BlueprintEntity* placed = Ruled(*item) ? item->GetBlueprint() : nullptr;
        if (!placed) continue;
        // A blueprint that can be assembled is counted by AssembledName, so differently named
        // pieces with the same AssembledName share one count. Otherwise the blueprint names must
        // be equal.
        if (config.IsCanAssembled ? placed->Config().AssembledName == config.AssembledName : placed->GetName() == name)
            ++count;
    }
    return count;
}

// Takes the row index first, then the column, and compares with the floor's anchor only.
bool BuildingItemsModel::HasFloorAt(std::int32_t j, std::int32_t i) const {
    return std::any_of(Items().begin(), Items().end(), [&](const auto& item) {
        return item->MapJ == j && item->MapI == i && KindOf(*item) == ConstructionType::Floor;
    });
}

bool BuildingItemsModel::HasConstructionOnCell(const BuildingCell& cell) const {
    return std::any_of(Items().begin(), Items().end(), [&](const auto& item) {
        return item->IsOnCell(cell) && KindOf(*item) == ConstructionType::Construction;
    });
}

bool BuildingItemsModel::IsFloorUnderFurniture(const BuildingCell& cell) const {
    int count = 0;
    for (const auto& item : Items()) {
        // Both ranges are inclusive. An item anchored at MapI 10, MapJ 6 with Col 2 and Row 3
        // covers columns 9 to 10 and rows 4 to 6. Without a blueprint the opposite corner is the
        // anchor, so such an item is reported only for its own cell.
        if (!(item->OppositeCellJ() <= cell.MapJ && cell.MapJ <= item->MapJ && item->OppositeCellI() <= cell.MapI &&
              cell.MapI <= item->MapI))
            continue;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (!blueprint) {
            services::LoggedException::Report("IsFloorUnderFurniture BuildingInventoryItem == null");
            continue;
        }
        if (IsFurnitureKind(blueprint->Config().ConstructionType)) ++count;
    }
    return count > 0;
}

// Blueprints -----------------------------------------------------------------------

std::vector<const BlueprintEntity*> BuildingItemsModel::GetBuildingBlueprints() {
    // Without a bound manager the list is empty, not an error, so callers can loop over it
    // directly. The three getters below do the same.
    return Inventory() ? Inventory()->GetBuildingBlueprints() : std::vector<const BlueprintEntity*>{};
}

std::vector<const BlueprintEntity*> BuildingItemsModel::GetBuildingBlueprints(std::int32_t level) {
    return Inventory() ? Inventory()->GetBuildingBlueprintsOfLevel(level) : std::vector<const BlueprintEntity*>{};
}

std::vector<const BlueprintEntity*> BuildingItemsModel::GetFurnitureBlueprints() {
    return Inventory() ? Inventory()->GetFurnitureBlueprints() : std::vector<const BlueprintEntity*>{};
}

std::vector<const BlueprintEntity*> BuildingItemsModel::GetMechanismBlueprints() {
    return Inventory() ? Inventory()->GetMechanismBlueprints() : std::vector<const BlueprintEntity*>{};
}

// Finds the next step of the same ImproveName: level 2 leads to level 3 only, and a gap in the
// levels gives null. The candidate's kind is not compared, so within a list ImproveName alone has
// to tell the families apart. Kinds outside the switch cases have no improvement.
const BlueprintEntity* BuildingItemsModel::GetImprovedBlueprint(const BlueprintEntity& blueprint) {
    const CraftingBlueprintConfig& config = blueprint.Config();
    std::vector<const BlueprintEntity*> candidates;
    switch (config.ConstructionType) {
        case ConstructionType::Floor:
        case ConstructionType::Construction: candidates = GetBuildingBlueprints(); break;
        case ConstructionType::Furniture:
        case ConstructionType::FurnitureCompleted: candidates = GetFurnitureBlueprints(); break;
        default: return nullptr;
    }
    for (const BlueprintEntity* next : candidates)
        if (next->Config().Level == config.Level + 1 && next->Config().ImproveName == config.ImproveName) return next;
    return nullptr;
}

// Gives the first completed vehicle or furniture in catalogue order with the same AssembledName
// and a higher level. Unlike GetImprovedBlueprint it accepts a jump of several levels.
const BlueprintEntity* BuildingItemsModel::GetAssembledBlueprint(const BlueprintEntity& blueprint) {
    const CraftingBlueprintConfig& config = blueprint.Config();
    for (const BlueprintEntity* whole : GetMechanismBlueprints()) {
        const CraftingBlueprintConfig& candidate = whole->Config();
        if (candidate.IsCanAssembled && candidate.Level > config.Level && candidate.AssembledName == config.AssembledName &&
            (candidate.ConstructionType == ConstructionType::VehicleCompleted ||
             candidate.ConstructionType == ConstructionType::FurnitureCompleted))
            return whole;
    }
    return nullptr;
}

// Resources ------------------------------------------------------------------------

bool BuildingItemsModel::IsEnoughResources(const BlueprintEntity& blueprint) const {
    // With no storage set, any required amount above zero fails, while a blueprint without
    // requirements still passes.
    auto held = [this](std::uint32_t id) { return homeStorage_ ? homeStorage_->GetItemCount(id) : 0u; };
    // A finished result already in storage is enough by itself, and the requirements are not
    // looked at. Only the first result item is considered.
    if (!blueprint.ResultItems.Items.empty() && held(blueprint.ResultItems.Items.front().ItemId()) != 0) return true;
    for (const ItemAmount& required : blueprint.RequiredItems.Items)
        if (held(required.ItemId()) < required.Amount()) return false;
    return true;
}

bool BuildingItemsModel::IsEnoughResources(const BlueprintEntity& currBlueprint, const BlueprintEntity& blueprint) const {
    auto held = [this](std::uint32_t id) { return homeStorage_ ? homeStorage_->GetItemCount(id) : 0u; };
    if (!blueprint.ResultItems.Items.empty() && held(blueprint.ResultItems.Items.front().ItemId()) != 0) return true;
    const std::string current = currBlueprint.GetName();
    ItemController* items = ItemController::Controller();
    for (const ItemAmount& required : blueprint.RequiredItems.Items) {
        const IItemBase* item = items ? items->TryGetItemConfig(required.ItemId()) : nullptr;
        // A requirement whose item bears the current blueprint's name counts as met, whatever the
        // storage holds. Without an item controller no name can be compared, so that requirement
        // too must come from storage.
        if (item && item->ItemName() == current) continue;
        if (held(required.ItemId()) < required.Amount()) return false;
    }
    return true;
}

// Rooms -----------------------------------------------------------------------------

BuildingCell BuildingItemsModel::CellOf(const BuildingItem& item) const {
    return gridCells_ ? item.CellItem(*gridCells_) : item.Address();
}

// Only constructions with durability above 0 bound a room; a wall at exactly 0 leaves a gap. Items
// without a blueprint are passed over.
RoomMap BuildingItemsModel::BuildRoomBranches() const {
    WallList walls;
    for (const auto& item : Items())
        if (KindOf(*item) == ConstructionType::Construction && item->Durability > 0.0f)
            walls.push_back(CellOf(*item).Clone());
    return BuildingRooms::BuildRoomBranches(walls);
}

// The steps build on one another: branches from the walls, then refining, then tracing. Nothing is
// cached, so each call works through the layout again.
RoomMap BuildingItemsModel::FindRooms() const {
    return BuildingRooms::TraceRooms(BuildingRooms::RefineRooms(BuildRoomBranches()));
}

} // namespace game
