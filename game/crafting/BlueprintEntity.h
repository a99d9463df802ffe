#pragma once
// A blueprint at run time: its balance row (shared with the model, not a copy)
// and the items it consumes and yields, in the order of the balance rows.
// Made once by the BlueprintModel and never changed afterwards, except the
// hint text through SetHint.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/manager/ILearnableBlueprint.h"
#include "game/crafting/CraftingRows.h"
#include "game/items/ItemAmount.h"

namespace game {

struct BlueprintRequiredItemsEntity {
    std::vector<ItemAmount> Items;
};

struct BlueprintResultItemsEntity {
    std::vector<ItemAmount> Items;
};

class BlueprintEntity final : public ILearnableBlueprint {
public:
    // The row outlives the entity (the model keeps both).
    explicit BlueprintEntity(CraftingBlueprintConfig& config) : BlueprintId(config.BlueprintId), config_(&config) {}

    std::int32_t BlueprintId;
    BlueprintResultItemsEntity ResultItems;
    BlueprintRequiredItemsEntity RequiredItems;

    const CraftingBlueprintConfig& Config() const { return *config_; }
    std::int32_t LearnedId() const override { return BlueprintId; }
    std::int32_t AccessLevel() const override { return config_->AccessLevel; }
    std::int32_t AccessPoints() const override { return config_->AccessPoints; }

    // The item names of the result items the catalogue knows, in row order,
    // joined with ", "; empty when none resolves. Building items, mechanisms,
    // analytics and saved progress refer to the blueprint by this name.
    std::string GetName() const override;
    // The same join of the localised names.
    std::string GetNameLocalize() const;
    // "Items_Name/Item_" + the id of the first result item that resolves; empty when none.
    std::string GetKeyLocalize() const;
    // The description of the first result row's item; empty when there is no
    // result row or the first does not resolve (later rows are not tried).
    std::string GetDescription() const;
    // The text of "Building_Popup/" + HintLocalize, else the row's Hint. An empty
    // key logs "Empty GetHintLocalize <id>" as an exception.
    std::string GetHintLocalize() const;
    // The one write into a shared row: its Hint text.
    void SetHint(std::string value) const { config_->Hint = std::move(value); }

private:
    CraftingBlueprintConfig* config_;
};

// An ordered list of blueprints of the catalogue (an id listed twice stands twice).
struct BlueprintListEntity {
    std::vector<const BlueprintEntity*> Entities;
};

} // namespace game
