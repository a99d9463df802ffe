// The JSON code of the offers' rows and saved records.
#include <filesystem>  // before the balance headers, which use it
#include <vector>

#include "framework/balance/BalanceRowType.h"
#include "game/monetisation/offers/OfferRows.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<game::OffersConfig>);
HF_JSON_INSTANTIATE(std::vector<game::ConditionsConfig>);
HF_JSON_INSTANTIATE(std::vector<game::PlacementsConfig>);
HF_JSON_INSTANTIATE(std::vector<game::OfferGroupConfig>);
HF_JSON_INSTANTIATE(game::OffersData);

namespace game {

void RegisterOfferBalanceTypes(framework::BalanceTypes& types) {
    types.Add<ConditionsConfig>();
    types.Add<OffersConfig>();
    types.Add<PlacementsConfig>();
    types.Add<OfferGroupConfig>();
}

} // namespace game
