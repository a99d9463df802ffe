/*
 * Checks one configured product and picks its store id for a market. Read fills a local object and
 * moves it out only at the end, so a failure leaves the caller's description untouched. The id is
 * checked before kind, price and markets so that their errors can name the product.
 */
#include "services/billing/ProductDescription.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "services/core/detail/SettingsFields.h"

namespace services {

const std::string& ProductDescription::GetId(std::string_view market) const {
    // Returns a reference into this description, valid only while it lives unchanged. Of two pairs
    // with the same key the earlier wins.
    for (const MarketProductId& pair : marketIds)
        if (pair.key == market) return pair.value;
    return id;
}

bool ProductDescription::Read(const nlohmann::json& fields, ProductDescription& description, std::string& error) {
    if (!fields.is_object()) {
        error = "a product description must be a JSON object";
        return false;
    }
    ProductDescription read;
    // Starts as the default kind's name, so text that ReadText leaves alone still parses, as
    // Consumable.
    std::string type = std::string(ToString(read.type));
    if (!detail::ReadText(fields, "Id", read.id, error) || !detail::ReadText(fields, "Type", type, error) ||
        !detail::ReadText(fields, "DefaultCurrencyCode", read.defaultCurrencyCode, error))
        return false;
    if (read.id.empty()) {
        error = "a product description needs a non-empty \"Id\"";
        return false;
    }
    const std::string where = "product '" + read.id + "': ";
    if (!TryParseInAppType(type, read.type)) {
        error = where + "unknown \"Type\" '" + type + "' (known: Consumable, NonConsumable, Subscription)";
        return false;
    }
    if (auto price = fields.find("DefaultPrice"); price != fields.end() && !price->is_null()) {
        // The type test must come first, since get<double> throws on a value that is not a number.
        // A price of 0 passes, -0.5 does not.
        if (!price->is_number() || !std::isfinite(price->get<double>()) || price->get<double>() < 0) {
            error = where + "\"DefaultPrice\" must be a number of at least 0";
            return false;
        }
        read.defaultPrice = price->get<float>();
    }
    if (auto markets = fields.find("MarketIds"); markets != fields.end() && !markets->is_null()) {
        if (!markets->is_array()) {
            error = where + "\"MarketIds\" must be an array";
            return false;
        }
        for (const auto& pair : *markets) {
            MarketProductId market;
            if (!pair.is_object() || !detail::ReadText(pair, "Key", market.key, error) ||
                !detail::ReadText(pair, "Value", market.value, error) || market.key.empty() || market.value.empty()) {
                // Replaces any text ReadText has set, so a wrong type and an empty string give the
                // same message.
                error = where + "each of \"MarketIds\" needs a non-empty \"Key\" and \"Value\"";
                return false;
            }
            read.marketIds.push_back(std::move(market));
        }
    }
    description = std::move(read);
    return true;
}

const std::vector<ProductDescription>& ProductDescriptions::GetDescriptions() const {
    static const std::vector<ProductDescription> none;
    // An absent list and an empty one look alike here; telling them apart takes a look at
    // `descriptions` itself.
    return descriptions ? *descriptions : none;
}

} // namespace services
