#pragma once
// The placed items of the home base and the rules for placing more. One of the
// game manager's save sections (its BuildingDataModel); it loads the layout
// when it is made, not in Init or Load. Every change requests a save, which
// runs on the next pass of the main-thread queue, so several changes in one
// frame save once. Items are owned here; callers keep raw pointers only while
// the item is in the collection.
//
// The rules never throw: they answer false for a missing argument and skip an
// item whose blueprint is not in the catalogue, logging an exception that names
// the rule where one is given.
// A change made in the frame of a save point is written by that save point
// (the model joins the before-save event), not left to a frame that may never
// come after a quit.
// Main thread only; IsCrossConstruction is not reentrant (its scratch list).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/building/BuildingCollectionStorage.h"
#include "game/building/BuildingRooms.h"
#include "game/core/manager/ISaveSection.h"
#include "game/core/state/BeforeSaveHandler.h"
#include "game/crafting/CraftingRows.h"
#include "platform/runtime/Object.h"

namespace game {

class BlueprintEntity;
class IHomeStorageCounts;

class BuildingItemsModel final : public SaveSection, public platform::Object {
    HF_TYPE_BODY(BuildingItemsModel)
public:
    // Loads the layout (legacyFolder: where the old XML files are; the
    // persistent data folder when not given) and drops items whose blueprint
    // is missing, logging "Missing <name> <key>" for each; the drop is saved
    // with the next change. While no blueprint catalogue is up the items are
    // kept and judged at Load instead, so a slow start never empties a base.
    BuildingItemsModel(GameManager* manager, framework::EventManager* bus,
                       const std::optional<std::filesystem::path>& legacyFolder = std::nullopt);
    ~BuildingItemsModel() override;

    void Load() override;

    // Collection and saving.
    std::vector<std::unique_ptr<BuildingItem>>& Items() { return store_.BuildingItems; }
    const std::vector<std::unique_ptr<BuildingItem>>& Items() const { return store_.BuildingItems; }
    // Appends, publishes BuildingPartBuiltEvent(kind name, 1) and requests a save.
    // An item without blueprint is added and saved but announces nothing.
    BuildingItem& AddItem(std::unique_ptr<BuildingItem> item);
    // Removes the entry that is this object (nothing when absent); the removed
    // item is handed back.
    std::unique_ptr<BuildingItem> RemoveItem(const BuildingItem* item);
    void ClearItems();
    // The item being moved in building mode: it stays in the collection (and
    // in the saved layout, at its old place) but the placement rules and the
    // built-count leave it out until the move ends (null). Not saved.
    void SetMoving(const BuildingItem* item) { moving_ = item; }
    const BuildingItem* Moving() const { return moving_; }
    void RequestSave();
    void SaveIfRequested();
    // True once when the layout was found nowhere (a fresh home): the caller
    // gives it its start items.
    bool TakeFreshBase() { return std::exchange(store_.IsNew, false); }
    // The same answer without taking it.
    bool IsFreshBase() const { return store_.IsNew; }
    // How many saves have run: for tests and the benchmark.
    std::uint64_t SaveCount() const { return saveCount_; }

    // The cells of the laid-out grid, given by the building assistant; walls
    // are judged at their own address until then. The list must outlive its use.
    void SetGridCells(const std::vector<BuildingCell>* cells) { gridCells_ = cells; }
    // The home storage counts of the resource rules; null: nothing is held.
    void SetHomeStorage(const IHomeStorageCounts* counts) { homeStorage_ = counts; }
    const IHomeStorageCounts* HomeStorage() const { return homeStorage_; }

    // Counts and lookups.
    int CountItems() const { return static_cast<int>(Items().size()); }
    int CountItemsOfBlueprint(std::int32_t blueprintId) const;
    int CountFloors() const;
    int CountConstructions() const;
    std::vector<BuildingItem*> GetFurnitureAndVehicles() const;
    int GetCountBuildedBlueprint(const BlueprintEntity& blueprint) const;
    bool HasFloorAt(std::int32_t j, std::int32_t i) const;
    bool HasConstructionOnCell(const BuildingCell& cell) const;
    bool IsFloorUnderFurniture(const BuildingCell& cell) const;

    // Blueprint lookups, fresh lists from the inventory manager's catalogue.
    static std::vector<const BlueprintEntity*> GetBuildingBlueprints();
    static std::vector<const BlueprintEntity*> GetBuildingBlueprints(std::int32_t level);
    static std::vector<const BlueprintEntity*> GetFurnitureBlueprints();
    static std::vector<const BlueprintEntity*> GetMechanismBlueprints();
    static const BlueprintEntity* GetImprovedBlueprint(const BlueprintEntity& blueprint);
    static const BlueprintEntity* GetAssembledBlueprint(const BlueprintEntity& blueprint);

    // Resources, through the home storage counts.
    bool IsEnoughResources(const BlueprintEntity& blueprint) const;
    bool IsEnoughResources(const BlueprintEntity& currBlueprint, const BlueprintEntity& blueprint) const;

    // Placement rules (BuildingPlacementRules.cpp); true means allowed unless
    // the name says otherwise.
    bool IsEnoughNecessaryConstructions(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const;
    bool IsCrossConstruction(const BlueprintEntity* buildBlueprint, const BuildingCell* cell);
    bool IsFurnitureClearOfWalls(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const;
    bool IsCanBuilConstructionOnCell(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const;
    bool IsEdgeTakenFromNeighbour(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const;
    bool IsWallClearOfFurniture(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const;
    bool IsFreeGround(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const;
    bool IsFreeForGroundOrFloor(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const;
    bool CanBuildOnCell(const BlueprintEntity* buildBlueprint, const BuildingCell* cell);

    // Rooms (BuildingRooms.h) over the standing walls.
    RoomMap BuildRoomBranches() const;
    RoomMap FindRooms() const;

    // The wall place of an item: its grid cell when the grid is known, else its address.
    BuildingCell CellOf(const BuildingItem& item) const;

private:
    void DropItemsWithoutBlueprint();
    // False for the item being moved: the rules judge the base without it.
    bool Ruled(const BuildingItem& item) const { return &item != moving_; }

    BuildingCollectionStorage store_;
    std::vector<const BuildingItem*> scratch_;
    bool saveRequested_ = false;
    bool judged_ = false;
    std::uint64_t saveCount_ = 0;
    const std::vector<BuildingCell>* gridCells_ = nullptr;
    const IHomeStorageCounts* homeStorage_ = nullptr;
    const BuildingItem* moving_ = nullptr;
    BeforeSaveHandler onBeforeSave_{*this, [this] { SaveIfRequested(); }};
};
HF_TYPE(BuildingItemsModel, "Survival.Building.BuildingItemsModel", HF_BASES(ISaveSection, platform::Object),
        .module = "Game", .creatable = false)

} // namespace game
