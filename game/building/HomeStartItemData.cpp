/*
 * Resolves a start item's blueprint id and builds a building item from it. Only the id is stored,
 * so SetBlueprint keeps no pointer to its argument.
 */
#include "game/building/HomeStartItemData.h"

#include "game/building/BuildingItem.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"

namespace game {

const BlueprintEntity* HomeStartItemData::GetBlueprint() const {
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    return catalog ? catalog->GetBlueprint(BlueprintId) : nullptr;
}

void HomeStartItemData::SetBlueprint(const BlueprintEntity& blueprint) { BlueprintId = blueprint.BlueprintId; }

std::unique_ptr<BuildingItem> HomeStartItemData::CreateBuildingItem() const {
    const BlueprintEntity* blueprint = GetBlueprint();
    if (!blueprint) return nullptr;
    // The caller owns the new item, and no model knows of it yet. The cell takes MapI before MapJ.
    return std::make_unique<BuildingItem>(blueprint->GetName(), *blueprint, BuildingCell(CellI, CellJ, Position),
                                          RotateAngle);
}

} // namespace game
