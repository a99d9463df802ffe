// The placement rules of BuildingItemsModel. Footprint of blueprint B on cell c:
// columns c.MapI - B.Col + 1 .. c.MapI, rows c.MapJ - B.Row + 1 .. c.MapJ. An
// item is anchored in a footprint when its (MapI, MapJ) lies inside it.
#include "game/building/BuildingItemsModel.h"
#include "game/crafting/BlueprintEntity.h"
#include "services/core/LoggedException.h"

namespace game {
namespace {

// A block of cells with both ends included: i1 to i2 are columns, j1 to j2 rows. A single cell has
// i1 == i2 and j1 == j2.
struct Footprint {
    std::int32_t i1, i2, j1, j2;
    bool Covers(std::int32_t i, std::int32_t j) const { return i1 <= i && i <= i2 && j1 <= j && j <= j2; }
    // Two inclusive ranges meet when each starts no later than the other ends, and here both axes
    // must meet. Columns 3 to 5 and 5 to 6 share column 5; columns 3 to 4 and 5 to 6 do not meet,
    // as 5 <= 4 fails.
    bool Overlaps(const Footprint& other) const {
        return i1 <= other.i2 && other.i1 <= i2 && j1 <= other.j2 && other.j1 <= j2;
    }
};

// The cell is the corner with the largest indices, so the block extends towards smaller ones. Col
// 2 and Row 3 at MapI 10, MapJ 6 give columns 9 to 10 and rows 4 to 6.
Footprint FootprintOf(const CraftingBlueprintConfig& config, const BuildingCell& cell) {
    return {cell.MapI - config.Col + 1, cell.MapI, cell.MapJ - config.Row + 1, cell.MapJ};
}

Footprint FootprintOf(const BuildingItem& item, const BlueprintEntity& blueprint) {
    return FootprintOf(blueprint.Config(), BuildingCell(item.MapI, item.MapJ));
}

void Report(const std::string& text) { services::LoggedException::Report(text); }

bool IsFurnitureKind(ConstructionType kind) {
    return kind == ConstructionType::Furniture || kind == ConstructionType::FurnitureCompleted;
}

// Whether edge e of cell (i, j) is an inner edge of the footprint f.
bool IsInnerEdge(const Footprint& f, std::int32_t i, std::int32_t j, CellEdge e) {
    // An edge is inner when the cell across it is in the footprint too; Top leads to j + 1 and
    // Bottom to j - 1. The cell must lie inside f, and f must have more than one cell: for a
    // single cell the first branch would call Left inner, so both callers settle that case
    // beforehand.
    const bool left = e == CellEdge::Left, right = e == CellEdge::Right, top = e == CellEdge::Top,
               bottom = e == CellEdge::Bottom;
    // In one row only Left and Right can be inner. With columns 4 to 6, cell 6 has Left, cell 4
    // has Right and cell 5 has both. The single-column branch works likewise with Top and Bottom.
    if (f.j1 == f.j2) {
        if (i == f.i2) return left;
        if (i == f.i1) return right;
        return left || right;
    }
    if (f.i1 == f.i2) {
        if (j == f.j2) return bottom;
        if (j == f.j1) return top;
        return top || bottom;
    }
    const bool innerI = f.i1 < i && i < f.i2, innerJ = f.j1 < j && j < f.j2;
    if (innerI && innerJ) return true;
    // Corners come before the sides, because a corner also passes a side test. At (i2, j2) the
    // test on j2 alone would return !top and so take the outer Right edge for an inner one.
    if (i == f.i2 && j == f.j2) return left || bottom;
    if (i == f.i1 && j == f.j1) return right || top;
    if (i == f.i1 && j == f.j2) return right || bottom;
    if (i == f.i2 && j == f.j1) return left || top;
    if (j == f.j2) return !top;
    if (j == f.j1) return !bottom;
    if (i == f.i1) return !left;
    if (i == f.i2) return !right;
    return false;
}

} // namespace

// Counts the items anchored in the footprint that have the needed kind and at least the needed
// level. An item counts once, at its anchor, however many cells it covers.
bool BuildingItemsModel::IsEnoughNecessaryConstructions(const BlueprintEntity* buildBlueprint,
                                                        const BuildingCell* cell) const {
    if (!buildBlueprint) Report("IsEnoughNecessaryConstructions buildBlueprint == null");
    if (!cell) Report("IsEnoughNecessaryConstructions cell == null");
    if (!buildBlueprint || !cell) return false;
    const CraftingBlueprintConfig& config = buildBlueprint->Config();
    const Footprint footprint = FootprintOf(config, *cell);
    int count = 0;
    for (const auto& item : Items()) {
        if (!Ruled(*item)) continue;
        if (!footprint.Covers(item->MapI, item->MapJ)) continue;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (!blueprint) {
            Report("IsEnoughNecessaryConstructions item.BuildingInventoryItem  == null");
            continue;
        }
        if (blueprint->Config().ConstructionType == config.NeedConstructionType &&
            blueprint->Config().Level >= config.NeedConstructionLevel)
            ++count;
    }
    // One supporting item per cell is asked for: a blueprint with Row 2 and Col 3 needs 6.
    return count >= config.Row * config.Col;
}

// Works in two passes: the first gathers the items whose kind conflicts with the blueprint, the
// second compares their footprints with the new one. A missing argument gives false, which reads
// as no conflict, so callers have to reject null themselves.
bool BuildingItemsModel::IsCrossConstruction(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) {
    // Pointers from the previous call may belong to items removed since, so the list is emptied
    // before anything else.
    scratch_.clear();
    if (!buildBlueprint) Report("IsCrossConstruction buildBlueprint == null");
    if (!cell) Report("IsCrossConstruction cell == null");
    if (!buildBlueprint || !cell) return false;
    const CraftingBlueprintConfig& config = buildBlueprint->Config();
    const ConstructionType kind = config.ConstructionType;
    const char* missing = kind == ConstructionType::Floor    ? "IsCrossConstruction Floor item.BuildingInventoryItem == null"
                          : IsFurnitureKind(kind)            ? "IsCrossConstruction Furniture item.BuildingInventoryItem == null"
                                                             : "IsCrossConstruction else item.BuildingInventoryItem == null";
    for (const auto& item : Items()) {
        if (!Ruled(*item)) continue;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (!blueprint) {
            Report(missing);
            continue;
        }
        const CraftingBlueprintConfig& other = blueprint->Config();
        bool conflicts = false;
        // A floor conflicts with other floors and with whatever needs the same kind of support.
        // Furniture conflicts with both furniture kinds, finished or not, and any remaining kind
        // only with itself.
        if (kind == ConstructionType::Floor)
            conflicts = other.ConstructionType == ConstructionType::Floor ||
                        other.NeedConstructionType == config.NeedConstructionType;
        else if (IsFurnitureKind(kind))
            conflicts = other.ConstructionType == kind || IsFurnitureKind(other.ConstructionType);
        else
            conflicts = other.ConstructionType == kind;
        if (conflicts) scratch_.push_back(item.get());
    }
    const Footprint footprint = FootprintOf(config, *cell);
    for (const BuildingItem* item : scratch_) {
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (blueprint && footprint.Overlaps(FootprintOf(*item, *blueprint))) return true;
    }
    return false;
}

bool BuildingItemsModel::IsFurnitureClearOfWalls(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const {
    if (!buildBlueprint || !cell) return false;
    const CraftingBlueprintConfig& config = buildBlueprint->Config();
    // A single cell has no inner edge, so no wall can run through the piece.
    if (config.Row == 1 && config.Col == 1) return true;
    const Footprint f = FootprintOf(config, *cell);
    for (const auto& item : Items()) {
        if (!Ruled(*item)) continue;
        if (!f.Covers(item->MapI, item->MapJ)) continue;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (!blueprint || blueprint->Config().ConstructionType != ConstructionType::Construction) continue;
        // Walls on the outer border are fine, since furniture may stand against them; only a wall
        // between two of its cells blocks it.
        if (IsInnerEdge(f, item->MapI, item->MapJ, CellOf(*item).Position)) return false;
    }
    return true;
}

// A wall passes four tests in turn: support on its cell, no item of its kind on the same edge,
// none on that edge from the neighbouring cell, and no furniture across it. Support is looked for
// on this one cell, whatever the blueprint's Row and Col.
bool BuildingItemsModel::IsCanBuilConstructionOnCell(const BlueprintEntity* buildBlueprint,
                                                     const BuildingCell* cell) const {
    if (!buildBlueprint) Report("IsCanBuilConstructionOnCell buildBlueprint == null");
    if (!cell) Report("IsCanBuilConstructionOnCell cell == null");
    if (!buildBlueprint || !cell) return false;
    const CraftingBlueprintConfig& config = buildBlueprint->Config();
    bool supported = false;
    for (const auto& item : Items()) {
        if (!Ruled(*item)) continue;
        if (!item->IsOnCell(*cell)) continue;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (!blueprint) {
            Report("IsCanBuilConstructionOnCell item.BuildingInventoryItem == null");
            continue;
        }
        if (blueprint->Config().ConstructionType == config.NeedConstructionType &&
            blueprint->Config().Level >= config.NeedConstructionLevel)
            supported = true;
    }
    if (!supported) return false;
    for (const auto& item : Items()) {
        if (!Ruled(*item)) continue;
        // Walls may share a cell as long as their edges differ, so only the same edge counts as
        // taken.
        if (!item->IsOnCell(*cell) || item->Position != cell->Position) continue;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (blueprint && blueprint->Config().ConstructionType == config.ConstructionType) return false;
    }
    if (IsEdgeTakenFromNeighbour(buildBlueprint, cell)) return false;
    return IsWallClearOfFurniture(buildBlueprint, cell);
}

// One physical edge has two addresses: Right of column 4 is Left of column 5 in the same row. The
// cell's edge is turned into the neighbour's address for it, and an item of the blueprint's kind
// found there makes the answer true. False for a missing argument means not taken.
bool BuildingItemsModel::IsEdgeTakenFromNeighbour(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const {
    if (!buildBlueprint || !cell) return false;
    std::int32_t i = cell->MapI, j = cell->MapJ;
    CellEdge other;
    switch (cell->Position) {
        case CellEdge::Left: --i, other = CellEdge::Right; break;
        case CellEdge::Right: ++i, other = CellEdge::Left; break;
        case CellEdge::Top: ++j, other = CellEdge::Bottom; break;
        case CellEdge::Bottom: --j, other = CellEdge::Top; break;
        default: return false;
    }
    for (const auto& item : Items()) {
        if (!Ruled(*item)) continue;
        if (item->MapI != i || item->MapJ != j || item->Position != other) continue;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (blueprint && blueprint->Config().ConstructionType == buildBlueprint->Config().ConstructionType) return true;
    }
    return false;
}

// The counterpart of IsFurnitureClearOfWalls, with the furniture already placed and the wall new.
// Furniture that needs another kind of support than the wall does not take part.
bool BuildingItemsModel::IsWallClearOfFurniture(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const {
    if (!buildBlueprint || !cell) return false;
    for (const auto& item : Items()) {
        if (!Ruled(*item)) continue;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (!blueprint || !IsFurnitureKind(blueprint->Config().ConstructionType) ||
            blueprint->Config().NeedConstructionType != buildBlueprint->Config().NeedConstructionType)
            continue;
        const Footprint f = FootprintOf(*item, *blueprint);
        if (!f.Covers(cell->MapI, cell->MapJ)) continue;
        // A piece of one cell has no inner edge. It settles the answer, and later items are not
        // examined.
        if (f.i1 == f.i2 && f.j1 == f.j2) return true;
        if (IsInnerEdge(f, cell->MapI, cell->MapJ, cell->Position)) return false;
    }
    return true;
}

bool BuildingItemsModel::IsFreeGround(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const {
    if (!buildBlueprint || !cell) return false;
    const bool wall = buildBlueprint->Config().ConstructionType == ConstructionType::Construction;
    const Footprint f = FootprintOf(buildBlueprint->Config(), *cell);
    for (const auto& item : Items()) {
        if (!Ruled(*item)) continue;
        if (!f.Covers(item->MapI, item->MapJ)) continue;
        // For a wall any item anchored here is an obstacle, even one whose blueprint is missing,
        // so this comes before the lookup. For other kinds, walls and items without a blueprint do
        // not count.
        if (wall) return false;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (blueprint && blueprint->Config().ConstructionType != ConstructionType::Construction) return false;
    }
    return true;
}

bool BuildingItemsModel::IsFreeForGroundOrFloor(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) const {
    if (!buildBlueprint || !cell) return false;
    const Footprint f = FootprintOf(buildBlueprint->Config(), *cell);
    for (const auto& item : Items()) {
        if (!Ruled(*item)) continue;
        if (!f.Covers(item->MapI, item->MapJ)) continue;
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (!blueprint) continue;
        const ConstructionType kind = blueprint->Config().ConstructionType;
        // Walls and floors may stay under the new piece; an item of any other kind anchored in the
        // footprint blocks it.
        if (kind != ConstructionType::Construction && kind != ConstructionType::Floor) return false;
    }
    return true;
}

// Walls belong to an edge and have rules of their own; other kinds are judged by footprint.
bool BuildingItemsModel::CanBuildOnCell(const BlueprintEntity* buildBlueprint, const BuildingCell* cell) {
    if (buildBlueprint && buildBlueprint->Config().ConstructionType == ConstructionType::Construction)
        return IsCanBuilConstructionOnCell(buildBlueprint, cell);
    // The order matters for null arguments: the first rule logs them and returns false, which ends
    // the chain before IsCrossConstruction could answer that there is no conflict.
    return IsEnoughNecessaryConstructions(buildBlueprint, cell) && !IsCrossConstruction(buildBlueprint, cell) &&
           IsFurnitureClearOfWalls(buildBlueprint, cell);
}

} // namespace game
