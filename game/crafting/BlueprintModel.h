#pragma once
// The blueprint tables and what is built from them once: one BlueprintEntity
// per blueprint row (with its required and result rows) and one category
// entity per category row (with its blueprint lists). Read-only after
// Initialize; nothing is saved.
//
// The balance injection hands over the four tables (each replaces the model's
// copy); Initialize builds the blueprints first, since the category lists
// refer to them. The assets (icons, default sounds) are set before Initialize.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/Model.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/CraftingRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BlueprintModel : public framework::Model,
                       public framework::IBalanceHandler<CraftingCategoryConfig>,
                       public framework::IBalanceHandler<CraftingBlueprintConfig>,
                       public framework::IBalanceHandler<CraftingBlueprintRequiredItemsConfig>,
                       public framework::IBalanceHandler<CraftingBlueprintResultItemsConfig> {
    HF_TYPE_BODY(BlueprintModel)
public:
    void InjectBalance(std::vector<CraftingCategoryConfig> collection) override;
    void InjectBalance(std::vector<CraftingBlueprintConfig> collection) override;
    void InjectBalance(std::vector<CraftingBlueprintRequiredItemsConfig> collection) override;
    void InjectBalance(std::vector<CraftingBlueprintResultItemsConfig> collection) override;
    void Initialize() override;

    void SetAssets(CraftingAssets assets) { assets_ = std::move(assets); }

    // See BlueprintCatalog.
    const ICraftingCategory* GetCategory(std::string_view categoryId) const;
    const BlueprintEntity* GetBlueprint(std::int32_t blueprintId) const;
    const std::vector<const ICraftingCategory*>& GetCategories() const { return categoryViews_; }
    const std::vector<std::unique_ptr<BlueprintEntity>>& Blueprints() const { return blueprints_; }

    // The blueprints of a ";"-joined id list, in its order. Empty parts are
    // skipped; a part that is not a number logs "Incorrect blueprint id string
    // <part>" as an exception, an unknown id logs "blueprintEntity void  <id>";
    // both are skipped and the rest is still read.
    BlueprintListEntity ParseBlueprintList(std::string_view listBlueprints) const;

    // Why a row's crafting time cannot be used, or empty when it can. Every time
    // must be a finite number of seconds, not negative; a blueprint a station
    // crafts over time (timed) needs one above 0. Initialize leaves such rows
    // out with an error naming the table, row and field.
    static std::string TimeProblem(const CraftingBlueprintConfig& row, bool timed);

private:
    void BuildEntities();
    // The blueprints that a category other than the placed ones (building,
    // furniture, mechanisms) lists as recipes: a station crafts them over time.
    // Upgrade blueprints are not among them: an upgrade takes no time.
    std::set<std::int32_t> TimedBlueprintIds() const;
    void BuildCategories();

    CraftingAssets assets_;
    // Rows live in these lists for the model's life: the entities point into them.
    std::vector<CraftingCategoryConfig> categoryRows_;
    std::vector<CraftingBlueprintConfig> blueprintRows_;
    std::vector<CraftingBlueprintRequiredItemsConfig> requiredRows_;
    std::vector<CraftingBlueprintResultItemsConfig> resultRows_;
    std::vector<std::unique_ptr<BlueprintEntity>> blueprints_;
    std::vector<std::unique_ptr<CraftingCategoryEntity>> categories_;
    std::vector<const ICraftingCategory*> categoryViews_;
};

HF_TYPE(BlueprintModel, "game.BlueprintModel", HF_BASES(framework::Model))

} // namespace game
