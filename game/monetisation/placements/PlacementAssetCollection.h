#pragma once
// What a placement button looks like when a panel makes it: one button
// template per PlacementButtonKind and the icons of the few placement types
// that have one. A data asset ("Scripts.Ads.Placement.PlacementAssetCollection")
// with the fields "Buttons": [{"Kind", "Template" (prefab path)}] and
// "Icons": [{"Type", "Icon" (sprite path)}]. A path that names nothing is
// logged with its kind or type and read as none.

#include <map>

#include "game/monetisation/placements/PlacementRecords.h"
#include "game/monetisation/placements/PlacementRows.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Prefab;
class Sprite;
}  // namespace platform

namespace game {

class PlacementAssetCollection : public platform::DataAsset {
    HF_TYPE_BODY(PlacementAssetCollection)
public:
    // None for a kind or type without an entry.
    const platform::Prefab* Template(PlacementButtonKind kind) const;
    const platform::Sprite* Icon(PlacementType type) const;

    void SetTemplate(PlacementButtonKind kind, const platform::Prefab* prefab) { templates_[kind] = prefab; }
    void SetIcon(PlacementType type, const platform::Sprite* sprite) { icons_[type] = sprite; }

    static void RegisterAssetType();

private:
    std::map<PlacementButtonKind, const platform::Prefab*> templates_;
    std::map<PlacementType, const platform::Sprite*> icons_;
};
HF_TYPE(PlacementAssetCollection, "Scripts.Ads.Placement.PlacementAssetCollection", HF_BASES(platform::DataAsset),
        .module = "Game")

}  // namespace game
