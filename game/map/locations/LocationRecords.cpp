// The JSON code of the location rows and saved records.
#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "game/map/locations/LocationRows.h"
#include "game/map/locations/LocationSaveData.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<game::LocationsConfig>);
HF_JSON_INSTANTIATE(std::vector<game::LocationViewParametersConfig>);
HF_JSON_INSTANTIATE(std::vector<game::LocationsConditionConfig>);
HF_JSON_INSTANTIATE(game::LocationData);
HF_JSON_INSTANTIATE(game::LocationNotificationData);
HF_JSON_INSTANTIATE(game::LocationConditionData);

namespace game {

void RegisterLocationBalanceTypes(framework::BalanceTypes& types) {
    types.Add<LocationsConfig>();
    types.Add<LocationViewParametersConfig>();
    types.Add<LocationsConditionConfig>();
}

} // namespace game
