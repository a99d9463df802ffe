/*
 * Reads the configured products and keeps three cases apart: no asset, an asset without a list,
 * and a list that may be empty. GetDescriptions gives an empty vector for all but a filled list.
 * One description that fails makes the whole read fail.
 */
#include "services/billing/BillingSettings.h"

#include <nlohmann/json.hpp>

namespace services {

const std::vector<ProductDescription>& BillingSettings::GetDescriptions() const {
    static const std::vector<ProductDescription> none;
    return productDescriptions ? productDescriptions->GetDescriptions() : none;
}

std::unique_ptr<IConcreteSettings> BillingSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<BillingSettings>();
    auto asset = fields.find("ProductDescriptions");
    if (asset == fields.end() || asset->is_null()) return settings;
    if (!asset->is_object()) {
        error = "\"ProductDescriptions\" must be a JSON object";
        return nullptr;
    }
    // Made before the list is looked up, so {"ProductDescriptions": {}} yields an asset without a
    // list rather than no asset.
    ProductDescriptions& descriptions = settings->productDescriptions.emplace();
    auto list = asset->find("Descriptions");
    if (list == asset->end() || list->is_null()) return settings;
    if (!list->is_array()) {
        error = "\"ProductDescriptions.Descriptions\" must be an array";
        return nullptr;
    }
    auto& read = descriptions.descriptions.emplace();
    read.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        ProductDescription description;
        if (!ProductDescription::Read((*list)[i], description, error)) {
            // The index counts from zero: a fault in the second entry reads "description [1]:
            // ...".
            error = "description [" + std::to_string(i) + "]: " + error;
            return nullptr;
        }
        read.push_back(std::move(description));
    }
    return settings;
}

} // namespace services
