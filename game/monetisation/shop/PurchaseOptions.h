#pragma once
// What one purchase is about (InternalPurchaseOption, built per purchase from
// the lot and option rows and the lot's active promotion) and what a view
// shows of one option (PurchaseOption).

#include <cstdint>
#include <optional>
#include <string>

#include "game/monetisation/shop/ShopRows.h"

namespace game {

struct InternalPurchaseOption {
    std::string BundleId;
    std::int32_t LotId = 0;
    std::int32_t RewardId = 0;
    std::int32_t GiftRewardId = 0;
    std::int32_t Amount = 0;
    float Discount = 0.0f;
    std::int32_t HardPrice = 0;
    std::string AdsPlacement;
};

struct PurchaseOption {
    // The row, with the promotion's BundleId and HardPrice while one is active.
    PurchaseOptionConfig Option;
    std::optional<float> Discount;
    // The price before the discount, and the current one (0 without a discount).
    float Price = 0.0f;
    float DiscountedPrice = 0.0f;
    std::string Currency;
    std::int32_t Amount = 0;
    std::string Icon;
    // The first gift item's icon sprite name (none without a gift) and count.
    std::optional<std::string> GiftIcon;
    std::int32_t GiftAmount = 0;
};

} // namespace game
