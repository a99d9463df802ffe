#pragma once
// The raiders' two balance tables (one JSON array each in content/balance,
// named by the row type). ReputationSalePriceConfig gives the reputation one
// mint item is worth to the raiders; ReputationResultSaleConfig turns a share's
// worth into the reputation paid and the raiders' answer. Keep the result rows
// ascending by SalePrice, the first one at 0. ReputationPurchasePriceConfig
// prices the raiders' reputation shop.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
}

namespace game {

struct ReputationSalePriceConfig {
    std::int32_t ItemId = 0;
    float SalePrice = 0.0f;
};
HF_RECORD(ReputationSalePriceConfig, ItemId, SalePrice)
HF_TYPE(ReputationSalePriceConfig, "Survival.Raiders.ReputationSalePriceConfig", HF_NO_BASES, .module = "Game")

struct ReputationResultSaleConfig {
    std::int32_t CountCoins = 0;
    std::string DialogKey;
    std::int32_t SalePrice = 0;
};
HF_RECORD(ReputationResultSaleConfig, CountCoins, DialogKey, SalePrice)
HF_TYPE(ReputationResultSaleConfig, "Survival.Raiders.ReputationResultSaleConfig", HF_NO_BASES, .module = "Game")

// The reputation shop's goods: what one item costs in reputation. The rows
// are also the goods the shop draws its offer from.
struct ReputationPurchasePriceConfig {
    std::int32_t ItemId = 0;
    float PurchasePrice = 0.0f;
};
HF_RECORD(ReputationPurchasePriceConfig, ItemId, PurchasePrice)
HF_TYPE(ReputationPurchasePriceConfig, "Survival.Raiders.ReputationPurchasePriceConfig", HF_NO_BASES, .module = "Game")

void RegisterRaiderBalanceTypes(framework::BalanceTypes& types);

}  // namespace game
