#pragma once
// The starting kit of the home's base box, a content asset
// ("<name>.asset.json", type "Survival.Tutorial.StarterBoxContent"):
// {"items": [{"Id": 2, "Count": 1, "Durability": 0}, ...]} in cell order.

#include <cstdint>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct StarterBoxItem {
    std::uint32_t Id = 0;
    std::uint32_t Count = 0;
    std::int32_t Durability = 0;
};
HF_RECORD(StarterBoxItem, Id, Count, Durability)

struct StarterBoxItems {
    std::vector<StarterBoxItem> items;
};
HF_RECORD(StarterBoxItems, items)

class StarterBoxContent : public platform::DataAsset {
    HF_TYPE_BODY(StarterBoxContent)
public:
    StarterBoxItems content;

    static void RegisterAssetType();
};
HF_TYPE(StarterBoxContent, "Survival.Tutorial.StarterBoxContent", HF_BASES(platform::DataAsset), .module = "Game")

}  // namespace game
