#pragma once
// The nicknames that neighbours' bases are shown under. The shipped list is
// content/resources/Map/NeighboursNamesAssetsCollection.asset.json.

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class NeighboursNamesAssetsCollection : public platform::DataAsset {
    HF_TYPE_BODY(NeighboursNamesAssetsCollection)
public:
    std::vector<std::string> names;

    // Drawn uniformly from every entry but the last (the content's last entry
    // is never shown); empty for a list of fewer than two.
    std::string GetRandomName() const;

    // "names": an array of texts.
    static void RegisterAssetType();
};
HF_TYPE(NeighboursNamesAssetsCollection, "Scripts.Map.Assets.NeighboursNamesAssetsCollection",
        HF_BASES(platform::DataAsset), .module = "Game")

} // namespace game
