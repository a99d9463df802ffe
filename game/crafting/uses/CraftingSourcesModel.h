#pragma once
// Which crafting categories the item descriptions consult: the hero's own
// lists (IsCraftInHero) and the stations (the rest), both in catalogue order
// and without the excluded ones (furniture is built, not crafted). Worked out
// at the first use and kept.

#include <string>
#include <vector>

#include "framework/models/SceneModel.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BlueprintCatalog;

class CraftingSourcesModel : public framework::SceneModel {
    HF_TYPE_BODY(CraftingSourcesModel)
public:
    std::vector<std::string> ExcludedCategories{"Furniture"};

    const std::vector<std::string>& Hero(const BlueprintCatalog& catalog);
    const std::vector<std::string>& Workbench(const BlueprintCatalog& catalog);

private:
    void Split(const BlueprintCatalog& catalog);

    bool split_ = false;
    std::vector<std::string> hero_;
    std::vector<std::string> workbench_;
};
HF_TYPE(CraftingSourcesModel, "Survival.Description.CraftingSourcesModel", HF_BASES(framework::SceneModel),
        .module = "Game")

} // namespace game
