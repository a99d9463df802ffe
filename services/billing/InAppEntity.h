#pragma once
// The product vocabulary of billing: the kind of a product and its entry in a
// behaviour's product table.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Decimal.h"

namespace services {

// The numbers are the store package's product kinds.
enum class InAppType : std::int32_t {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

std::string_view ToString(InAppType type);
// The enumerator's name; false for anything else.
bool TryParseInAppType(std::string_view text, InAppType& type);

// One product as the game shows and sells it. Owned by a behaviour's product
// table and shared with whoever asked for it, so a later update of the entry
// (the store's localised price) reaches every holder.
struct InAppEntity {
    std::string Id;       // the game's product id
    std::string StoreId;  // the product id in the store
    platform::Decimal Price;
    std::string PriceText;  // the price as shown to the player
    InAppType Type = InAppType::Consumable;
    bool Available = false;  // the store offers it for purchase now
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::string CurrencyCode;  // ISO code of Price
};

using InAppEntityPtr = std::shared_ptr<InAppEntity>;

} // namespace services
