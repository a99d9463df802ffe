#pragma once
// The tabs the big item description can show: one entry per descriptor tab
// id, with its title term and two pictures (the tab's picture and its icon).
// The shipped asset is content/resources/Description/DescriptorTabCatalog.asset.json.

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Sprite;
}

namespace game {

struct DescriptorTabInfo {
    // Matched with a descriptor's tab id.
    std::string Id;
    // The localisation term of the tab's title.
    std::string Title;
    platform::Sprite* Picture = nullptr;
    platform::Sprite* Icon = nullptr;
};

class DescriptorTabCatalog : public platform::DataAsset {
    HF_TYPE_BODY(DescriptorTabCatalog)
public:
    std::vector<DescriptorTabInfo> Assets;

    // The first entry of the id, or null.
    const DescriptorTabInfo* Find(const std::string& id) const;

    // Fields: "Assets" ([{"Id","Title","Picture","Icon"}], pictures as resource paths).
    static void RegisterAssetType();
};
HF_TYPE(DescriptorTabCatalog, "Survival.Description.DescriptorTabCatalog", HF_BASES(platform::DataAsset),
        .module = "Game")

}  // namespace game
