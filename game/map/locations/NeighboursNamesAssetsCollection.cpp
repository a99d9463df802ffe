/*
 * Draws a nickname from the loaded list and registers the reader that fills that list from JSON.
 */
#include "game/map/locations/NeighboursNamesAssetsCollection.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/runtime/Random.h"

namespace game {

std::string NeighboursNamesAssetsCollection::GetRandomName() const {
    if (names.size() < 2) return {};
    // Range leaves out its upper bound, so three names give last = 2 and a draw of index 0 or 1.
    const int last = static_cast<int>(names.size()) - 1;
    return names[static_cast<std::size_t>(platform::Random::Range(0, last))];
}

void NeighboursNamesAssetsCollection::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<NeighboursNamesAssetsCollection>(
        std::string(platform::TypeOf<NeighboursNamesAssetsCollection>().fullName),
        [](const nlohmann::json& fields, NeighboursNamesAssetsCollection& asset) {
            const auto it = fields.find("names");
            // Without an array here the list stays as it was.
            if (it == fields.end() || !it->is_array()) return;
            for (const auto& item : *it)
                if (item.is_string()) asset.names.push_back(item.get<std::string>());
        });
}

} // namespace game
