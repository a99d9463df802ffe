// The JSON code of the placements' tables and saved record.
#include <filesystem>  // before the balance headers, which use it
#include <vector>

#include "framework/balance/BalanceRowType.h"
#include "game/monetisation/placements/PlacementRows.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<game::AdsPlacementConfig>);
HF_JSON_INSTANTIATE(std::vector<game::PlacementButtonConfig>);
HF_JSON_INSTANTIATE(std::vector<game::PlacementConditionConfig>);
HF_JSON_INSTANTIATE(game::PlacementModelData);

namespace game {

void RegisterPlacementBalanceTypes(framework::BalanceTypes& types) {
    types.Add<AdsPlacementConfig>();
    types.Add<PlacementButtonConfig>();
    types.Add<PlacementConditionConfig>();
}

} // namespace game
