#include "game/crafting/BlueprintCatalog.h"
#include "game/items/InventoryManager.h"

namespace game {
namespace {

constexpr const char* kBuildingCategory = "Building";
constexpr const char* kFurnitureCategory = "Furniture";
constexpr const char* kMechanismCategory = "Mechanism";

std::vector<const BlueprintEntity*> CategoryBlueprints(const char* categoryId) {
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    const ICraftingCategory* category = catalog ? catalog->GetCategory(categoryId) : nullptr;
    if (!category) return {};
    return category->Blueprints().Entities;
}

} // namespace

std::vector<const BlueprintEntity*> InventoryManager::GetBuildingBlueprints() const {
    return CategoryBlueprints(kBuildingCategory);
}

std::vector<const BlueprintEntity*> InventoryManager::GetBuildingBlueprintsOfLevel(std::int32_t level) const {
    std::vector<const BlueprintEntity*> found;
    for (const BlueprintEntity* blueprint : GetBuildingBlueprints())
        if (blueprint->Config().Level == level) found.push_back(blueprint);
    return found;
}

std::vector<const BlueprintEntity*> InventoryManager::GetFurnitureBlueprints() const {
    return CategoryBlueprints(kFurnitureCategory);
}

std::vector<const BlueprintEntity*> InventoryManager::GetMechanismBlueprints() const {
    return CategoryBlueprints(kMechanismCategory);
}

const BlueprintEntity* InventoryManager::FindBlueprintByName(const std::string& name) const {
    for (const char* category : {kBuildingCategory, kFurnitureCategory, kMechanismCategory})
        for (const BlueprintEntity* blueprint : CategoryBlueprints(category))
            if (blueprint->GetName() == name) return blueprint;
    return nullptr;
}

} // namespace game
