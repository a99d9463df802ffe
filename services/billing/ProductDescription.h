#pragma once
// A product as the content configures it: the game's id, the store's id per
// market, the kind and the default price shown until a store answers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/billing/InAppEntity.h"

namespace services {

// The store product id of one market.
struct MarketProductId {
    std::string key;    // the market name
    std::string value;  // the store product id there
};

struct ProductDescription {
    std::string id;
    std::vector<MarketProductId> marketIds;
    InAppType type = InAppType::Consumable;
    float defaultPrice = 0;
    std::string defaultCurrencyCode;

    // The first pair whose key equals the market exactly, else the game's id.
    const std::string& GetId(std::string_view market) const;

    // {"Id", "MarketIds": [{"Key", "Value"}], "Type": "Consumable", "DefaultPrice",
    // "DefaultCurrencyCode"}. False, with `error` saying what is wrong, for a
    // missing id, an unknown kind or a price that is negative or not a number.
    static bool Read(const nlohmann::json& fields, ProductDescription& description, std::string& error);
};

// The descriptions asset. Its list may be absent, which the service's settings
// check tells apart from an empty one.
struct ProductDescriptions {
    std::optional<std::vector<ProductDescription>> descriptions;

    // The list, or an empty one.
    const std::vector<ProductDescription>& GetDescriptions() const;
};

} // namespace services
