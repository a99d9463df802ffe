#pragma once
// What the crafting data says about an item, for the big item description.
//
// Uses ("HowUse" tab), in this order: the hero's recipes that need it, the
// stations' recipes that need it, what the item makes when it is a station,
// and the station upgrades that need it (one line per station). A recipe is
// listed once per result name; a recipe without results, and a row naming an
// item the catalogue does not know, never count.
//
// Sources ("WhereFind" tab): each hero recipe that makes it, then each
// station that makes it (once per station).
//
// A hero recipe's line opens it in the blueprints window; a station line
// opens the big description of the result, or of the station.

#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/crafting/uses/CraftingSourcesModel.h"
#include "game/crafting/uses/ItemUsageLine.h"
#include "game/items/description/IItemSourceDescriptor.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BlueprintEntity;
class ICraftingCategory;

class CraftingSourcesController : public framework::SceneController<CraftingSourcesModel>,
                                  public IItemUsageProvider,
                                  public IItemSourceDescriptor {
    HF_TYPE_BODY(CraftingSourcesController)
public:
    static constexpr const char* kUpgradeKey = "BigDescription/CraftUpgrader";
    static constexpr const char* kCanCraftKey = "BigDescription/CanCraft";

    void Inject() override;

    std::optional<std::vector<ItemUsageLine>> UsagesFor(const IItemBase& definition) override;
    std::optional<std::vector<WhereToFindParameters>> SourcesFor(const IItemBase& definition) override;

    // What a hero recipe's line does: hide the open windows and the shop, show
    // the blueprints window on the recipe and close the big description.
    static void OpenInCraftingWindow(std::int32_t blueprintId);

private:
    void HeroUses(const IItemBase& item, std::vector<ItemUsageLine>& lines);
    void StationUses(const IItemBase& item, std::vector<ItemUsageLine>& lines);
    void StationProducts(const IItemBase& item, std::vector<ItemUsageLine>& lines);
    void StationUpgrades(const IItemBase& item, std::vector<ItemUsageLine>& lines);

    // The upgrade suffix: a blank and the translated upgrade term.
    std::string upgradeSuffix_;
};
HF_TYPE(CraftingSourcesController, "Survival.Description.CraftingSourcesController",
        HF_BASES(framework::SceneController<CraftingSourcesModel>), .module = "Game")

} // namespace game
