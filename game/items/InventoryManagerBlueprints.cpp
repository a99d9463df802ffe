#include "game/items/InventoryManager.h"

#include "game/items/IBlueprintCategories.h"

namespace game {
namespace {

constexpr const char* kBuildingCategory = "Building";
constexpr const char* kFurnitureCategory = "Furniture";
constexpr const char* kMechanismCategory = "Mechanism";

std::vector<const BlueprintEntity*> CategoryBlueprints(const char* categoryId) {
    const IBlueprintCategories* catalog = IBlueprintCategories::Current();
    return catalog ? catalog->CategoryBlueprints(categoryId) : std::vector<const BlueprintEntity*>{};
}

} // namespace

std::vector<const BlueprintEntity*> InventoryManager::GetBuildingBlueprints() const {
    return CategoryBlueprints(kBuildingCategory);
}

std::vector<const BlueprintEntity*> InventoryManager::GetBuildingBlueprintsOfLevel(std::int32_t level) const {
    std::vector<const BlueprintEntity*> found;
    const IBlueprintCategories* catalog = IBlueprintCategories::Current();
    for (const BlueprintEntity* blueprint : GetBuildingBlueprints())
        if (catalog->BlueprintLevel(*blueprint) == level) found.push_back(blueprint);
    return found;
}

std::vector<const BlueprintEntity*> InventoryManager::GetFurnitureBlueprints() const {
    return CategoryBlueprints(kFurnitureCategory);
}

std::vector<const BlueprintEntity*> InventoryManager::GetMechanismBlueprints() const {
    return CategoryBlueprints(kMechanismCategory);
}

const BlueprintEntity* InventoryManager::FindBlueprintByName(const std::string& name) const {
    const IBlueprintCategories* catalog = IBlueprintCategories::Current();
    for (const char* category : {kBuildingCategory, kFurnitureCategory, kMechanismCategory})
        for (const BlueprintEntity* blueprint : CategoryBlueprints(category))
            if (catalog->BlueprintName(*blueprint) == name) return blueprint;
    return nullptr;
}

} // namespace game
