#pragma once
// The blueprint sheet as exported: a content asset ("Crafting/Blueprints",
// type "Survival.Crafting.BlueprintDataContainer") whose fields hold
// {"Blueprints": [<sheet rows>]}, read once when the asset loads. A row that
// does not read is named in the log with what was wrong and left out; the
// rest are kept.

#include <string>
#include <vector>

#include "game/crafting/sheet/BlueprintSheetRow.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BlueprintDataContainer : public platform::DataAsset {
    HF_TYPE_BODY(BlueprintDataContainer)
public:
    static constexpr const char* kResource = "Crafting/Blueprints";

    BlueprintDataContainer() = default;
    explicit BlueprintDataContainer(std::vector<BlueprintSheetRow> blueprints) : blueprints_(std::move(blueprints)) {}

    const std::vector<BlueprintSheetRow>& Blueprints() const { return blueprints_; }
    // The row of the id; null without one.
    const BlueprintSheetRow* Find(const std::string& id) const;

    static void RegisterAssetType();

private:
    std::vector<BlueprintSheetRow> blueprints_;
};
HF_TYPE(BlueprintDataContainer, "Survival.Crafting.BlueprintDataContainer", HF_BASES(platform::DataAsset),
        .module = "Game")

// What the game's configuration loader answers for the blueprint sheet: the
// packaged container, or null when it is missing.
class IBlueprintDataContainerLoader {
public:
    virtual ~IBlueprintDataContainerLoader() = default;
    virtual const BlueprintDataContainer* GetData() = 0;
};
HF_TYPE(IBlueprintDataContainerLoader, "Survival.Crafting.IBlueprintDataContainerLoader", HF_NO_BASES,
        .module = "Game")

} // namespace game
