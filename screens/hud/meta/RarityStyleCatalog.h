#pragma once
// The looks of item rarities in the meta views: one style (tint, frame
// sprite, frame colour) per rarity key, and the sprites those views pick by
// name. A key listed twice keeps its first style; the repeat is reported with
// the asset and the key when the styles are first looked up.
//
// File form: {"$type": "Survival.UI.RarityStyleCatalog", "fields": {
//   "sprites": ["Description/Rarity/Green", ...],
//   "styles": [{"Rare": "uncommon", "FrameColor": {r,g,b,a}, "Sprite": path, "LightColor": {r,g,b,a}}]}}

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/crafting/RewardAssets.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace game::hud {

class RarityStyleCatalog : public platform::DataAsset {
    HF_TYPE_BODY(RarityStyleCatalog)
public:
    static constexpr const char* kResource = "RarityStyleCatalog";

    std::vector<const platform::Sprite*> sprites;
    std::vector<RarityStyle> styles;

    // Null for a key without a style.
    const RarityStyle* StyleOf(std::string_view rare) const;
    // The first sprite of the name; null when none has it.
    const platform::Sprite* SpriteNamed(std::string_view name) const;

    static void RegisterAssetType();

private:
    mutable std::optional<std::map<std::string, const RarityStyle*, std::less<>>> table_;
};
HF_TYPE(RarityStyleCatalog, "Survival.UI.RarityStyleCatalog", HF_BASES(platform::DataAsset), .module = "Game")

}  // namespace game::hud
