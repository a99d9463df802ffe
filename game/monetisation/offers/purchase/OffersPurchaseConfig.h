#pragma once
// The store product that sells an offer's reward: one row per reward.
// Discount is carried with the row; nothing reads it.

#include <cstdint>
#include <string>

#include "platform/codec/JsonRecord.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
}

namespace game {

struct OffersPurchaseConfig {
    std::int32_t RewardId = 0;
    std::int32_t Discount = 0;
    std::string PurchaseId;
};
HF_RECORD(OffersPurchaseConfig, RewardId, Discount, PurchaseId)
HF_TYPE(OffersPurchaseConfig, "Survival.Offers.OffersPurchaseConfig", HF_NO_BASES, .module = "Game")

// One purchase under way: the offer, its reward and the product that sells it.
struct OfferPurchaseData {
    std::int32_t OfferId = 0;
    std::int32_t RewardId = 0;
    std::string PurchaseId;
};

void RegisterOfferPurchaseBalanceTypes(framework::BalanceTypes& types);

} // namespace game
