#pragma once
// Where items are found: the item-and-location rows and the map's location
// view parameters. When it initialises, a row whose ItemName names no item or
// whose LocationName has no view parameters is logged (table, row, field) and
// left out; the other rows keep their order.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/items/description/DescriptionRows.h"
#include "game/map/locations/LocationRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DescriptionLocationsModel : public framework::SceneModel,
                                  public framework::IBalanceHandler<DescriptionLocationsConfig>,
                                  public framework::IBalanceHandler<LocationViewParametersConfig> {
    HF_TYPE_BODY(DescriptionLocationsModel)
public:
    void InjectBalance(std::vector<DescriptionLocationsConfig> rows) override { Configs = std::move(rows); }
    void InjectBalance(std::vector<LocationViewParametersConfig> rows) override { ConfigsLocation = std::move(rows); }

    std::vector<DescriptionLocationsConfig> Configs;
    std::vector<LocationViewParametersConfig> ConfigsLocation;

    const LocationViewParametersConfig* FindLocation(const std::string& locationId) const;
    // The row check above (run by Initialize; the catalogue is asked when there is one).
    void CheckRows();

protected:
    void Initialize() override { CheckRows(); }
};
HF_TYPE(DescriptionLocationsModel, "Survival.Description.DescriptionLocationsModel", HF_BASES(framework::SceneModel),
        .module = "Game")

}  // namespace game
