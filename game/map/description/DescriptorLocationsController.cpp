#include "game/map/description/DescriptorLocationsController.h"

#include <algorithm>

#include "game/items/IItemBase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {

std::optional<std::vector<WhereToFindParameters>> DescriptorLocationsController::SourcesFor(
    const IItemBase& definition) {
    const DescriptionLocationsModel* model = GetModel();
    if (!model) return std::nullopt;
    const LocationsAssetCollection* assets = locationsAssets.Get();
    std::vector<WhereToFindParameters> found;
    for (const DescriptionLocationsConfig& row : model->Configs) {
        if (row.ItemName != definition.ItemName()) continue;
        const LocationViewParametersConfig* view = model->FindLocation(row.LocationName);
        if (!view) {
            platform::Log::Error("No view parameters for the location " + row.LocationName + " of item " +
                                     definition.ItemName() + " (" + std::to_string(definition.ID()) + ")",
                                 this);
            continue;
        }
        WhereToFindParameters entry;
        entry.label = platform::LocalizationManager::GetTranslation("Destinations_Name/" + row.LocationName);
        if (assets && !assets->BackgroundsLocations.empty()) {
            const auto last = static_cast<std::int32_t>(assets->BackgroundsLocations.size()) - 1;
            const std::size_t i = static_cast<std::size_t>(std::clamp(view->Complexity, 0, last));
            entry.Icon = assets->BackgroundsLocations[i];
            if (i < assets->ColorLocation.size()) entry.color = assets->ColorLocation[i];
        }
        if (assets) entry.LocationIcon = assets->IconFor(view->IconLocation.empty() ? view->LocationId : view->IconLocation);
        found.push_back(std::move(entry));
    }
    if (found.empty()) return std::nullopt;
    return found;
}

}  // namespace game
