/*
 * Ties a placed item to its blueprint and to the grid. The blueprint is kept as a name and looked
 * up through the inventory manager on demand; the footprint's opposite corner follows from that
 * lookup. Cell data goes out through CellItem and comes back through SetCellItem.
 */
#include "game/building/BuildingItem.h"

#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryManager.h"

namespace game {

BuildingItem::BuildingItem(std::string uniqueName, const BlueprintEntity& blueprint, const BuildingCell& cell,
                           float rotateAngle)
    : UniqueName(std::move(uniqueName)), MapI(cell.MapI), MapJ(cell.MapJ), RotateAngle(rotateAngle),
      Position(cell.Position), Durability(blueprint.Config().MaxDurability) {
    SetBuildingInventoryItem(blueprint);
}

// A null name becomes empty text, so the key then starts with an underscore. "Wall 1" at MapI 28,
// MapJ 8 gives "Wall 1_8_28_" followed by the edge name.
std::string BuildingItem::Key() const {
    return BlueprintName.value_or("") + "_" + std::to_string(MapJ) + "_" + std::to_string(MapI) + "_" +
           CellEdgeName(Position);
}

const BlueprintEntity* BuildingItem::GetBlueprint() const {
    if (!BlueprintName) return nullptr;
    const InventoryManager* inventory = InventoryManager::Current();
    return inventory ? inventory->FindBlueprintByName(*BlueprintName) : nullptr;
}

void BuildingItem::SetBuildingInventoryItem(const BlueprintEntity& blueprint) { BlueprintName = blueprint.GetName(); }

std::int32_t BuildingItem::OppositeCellI() const {
    const BlueprintEntity* blueprint = GetBlueprint();
    return blueprint ? MapI - blueprint->Config().Col + 1 : MapI;
}

std::int32_t BuildingItem::OppositeCellJ() const {
    const BlueprintEntity* blueprint = GetBlueprint();
    return blueprint ? MapJ - blueprint->Config().Row + 1 : MapJ;
}

BuildingCell BuildingItem::CellItem(const std::vector<BuildingCell>& grid) const {
    for (const BuildingCell& cell : grid) {
        if (!IsOnCell(cell)) continue;
        // The item's edge and offsets go into a clone, so the shared grid stays unchanged.
        BuildingCell copy = cell.Clone();
        copy.Position = Position;
        copy.DeltaX = deltaX_;
        copy.DeltaZ = deltaZ_;
        return copy;
    }
    return BuildingCell(0, 0);
}

void BuildingItem::SetCellItem(const BuildingCell& cell) {
    MapI = cell.MapI;
    MapJ = cell.MapJ;
    Position = cell.Position;
}

} // namespace game
