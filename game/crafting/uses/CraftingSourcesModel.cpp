/*
 * Sorts the catalogue's category ids into a hero list and a station list on the first request,
 * then hands out references to the kept lists.
 */
#include "game/crafting/uses/CraftingSourcesModel.h"

#include <algorithm>

#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/CraftingCategoryEntity.h"

namespace game {

void CraftingSourcesModel::Split(const BlueprintCatalog& catalog) {
    // Set even if the catalogue turns out empty, so the walk happens once.
    split_ = true;
    for (const ICraftingCategory* category : catalog.GetCategories()) {
        if (!category) continue;
        const std::string& id = category->CategoryId();
        // ExcludedCategories is read only here, so changing it after the first request has no
        // effect.
        if (std::find(ExcludedCategories.begin(), ExcludedCategories.end(), id) != ExcludedCategories.end()) continue;
        (category->Config().IsCraftInHero ? hero_ : workbench_).push_back(id);
    }
}

const std::vector<std::string>& CraftingSourcesModel::Hero(const BlueprintCatalog& catalog) {
    if (!split_) Split(catalog);
    return hero_;
}

const std::vector<std::string>& CraftingSourcesModel::Workbench(const BlueprintCatalog& catalog) {
    if (!split_) Split(catalog);
    return workbench_;
}

} // namespace game
