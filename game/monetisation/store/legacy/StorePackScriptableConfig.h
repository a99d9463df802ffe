#pragma once
// The store pack asset of the older store (resources/Store/StorePackScriptableConfig.asset.json):
//
// {"$type": "Survival.Store.StorePackScriptableConfig",
//  "fields": {"Packs": [{"Pack": {StorePackConfig}, "Items": [{"ItemId": 279, "Row": {StorePackItemConfig}}]}]}}
//
// A file that does not read logs an error naming the asset and leaves the list empty.

#include "game/monetisation/store/legacy/StorePackRows.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace game::legacystore {

class StorePackScriptableConfig : public platform::DataAsset {
    HF_TYPE_BODY(StorePackScriptableConfig)
public:
    StorePackList content;

    static void RegisterAssetType();
};
HF_TYPE(StorePackScriptableConfig, "Survival.Store.StorePackScriptableConfig", HF_BASES(platform::DataAsset),
        .module = "Game")

}  // namespace game::legacystore
