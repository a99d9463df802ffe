#pragma once
// The marker templates of the production stations, a settings asset
// (resources/ProductionStateMarkerConfig.asset.json): per state a list of
// marker prefabs, each made for the station named in its marker. GetMarker
// takes the template made for the station, else the first of the state's
// list. An empty list is logged when the asset loads.
//
// {"$type": "Survival.Crafting.ProductionStateMarkerConfig",
//  "fields": {"StateCrafting": ["Production/CraftingMarker"], "StateEndCraft": ["Production/DoneMarker"]}}

#include <string>
#include <string_view>
#include <vector>

#include "game/crafting/production/ProductionState.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Prefab;
}

namespace game {

class ProductionStateMarkerConfig : public platform::DataAsset {
    HF_TYPE_BODY(ProductionStateMarkerConfig)
public:
    static constexpr const char* kResourceName = "ProductionStateMarkerConfig";

    struct Template {
        std::string prefabName;
        // Read from the prefab on first use: the station its marker is made for.
        std::string stationName;
        const platform::Prefab* prefab = nullptr;
    };

    mutable std::vector<Template> StateCrafting;
    mutable std::vector<Template> StateEndCraft;

    // None for ProductionState::None or an empty list.
    const platform::Prefab* GetMarker(ProductionState state, std::string_view stationName) const;

    static void RegisterAssetType();

private:
    // Loads the prefabs once: an asset's loader does not load other assets.
    void Resolve() const;
    mutable bool resolved_ = false;
};
HF_TYPE(ProductionStateMarkerConfig, "Survival.Crafting.ProductionStateMarkerConfig", HF_BASES(platform::DataAsset),
        .module = "Game")

} // namespace game
