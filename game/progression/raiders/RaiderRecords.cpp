// The JSON code of the raiders' balance rows.
#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "game/progression/raiders/RaiderRows.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<game::ReputationSalePriceConfig>);
HF_JSON_INSTANTIATE(std::vector<game::ReputationResultSaleConfig>);
HF_JSON_INSTANTIATE(std::vector<game::ReputationPurchasePriceConfig>);

namespace game {

void RegisterRaiderBalanceTypes(framework::BalanceTypes& types) {
    types.Add<ReputationSalePriceConfig>();
    types.Add<ReputationResultSaleConfig>();
    types.Add<ReputationPurchasePriceConfig>();
}

}  // namespace game
