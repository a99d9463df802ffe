#pragma once
// The game's nine legacy pack offers, in the order the store and the saved
// records know them, each with its group's tiers and condition.

#include <memory>
#include <vector>

#include "game/monetisation/offers/legacy/LegacyOffer.h"

namespace game {

struct LegacyOfferCatalog {
    static constexpr std::int32_t kDefaultInShopSeconds = 10800;
    // Made fresh, not yet loaded nor linked.
    static std::vector<std::unique_ptr<LegacyOffer>> Create();
    // Links every offer to the other offers of its group.
    static void Link(std::vector<std::unique_ptr<LegacyOffer>>& offers);
};

} // namespace game
