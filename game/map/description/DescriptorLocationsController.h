#pragma once
// Answers the "WhereFind" tab from the item-and-location rows: per row of the
// item's ItemName, in order, the location's translated name
// ("Destinations_Name/" + id), the background and colour of its complexity
// (clamped to the asset's lists) and its picture (IconLocation, else the id).
// A location without view parameters is logged and left out.

#include <optional>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/map/description/DescriptionLocationsModel.h"
#include "game/items/description/IItemSourceDescriptor.h"
#include "game/items/description/LocationsAssetCollection.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class DescriptorLocationsController : public framework::SceneController<DescriptionLocationsModel>,
                                      public IItemSourceDescriptor {
    HF_TYPE_BODY(DescriptorLocationsController)
public:
    platform::WeakRef<LocationsAssetCollection> locationsAssets;

    std::optional<std::vector<WhereToFindParameters>> SourcesFor(const IItemBase& definition) override;
};
HF_TYPE(DescriptorLocationsController, "Survival.Description.DescriptorLocationsController",
        HF_BASES(framework::SceneController<DescriptionLocationsModel>), .module = "Game")
HF_RECORD(DescriptorLocationsController, locationsAssets)

}  // namespace game
