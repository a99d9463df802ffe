#pragma once
// The billing service's settings: the configured products.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/billing/ProductDescription.h"
#include "services/core/ServiceSettings.h"

namespace services {

class BillingService;

struct BillingSettings : IConcreteSettings {
    using ServiceType = BillingService;
    static constexpr std::string_view kTypeName = "Services.Billing.BillingSettings";

    // The descriptions asset; none when the settings name no asset.
    std::optional<ProductDescriptions> productDescriptions;
    // Set on a settings object made as a default one: the service then takes
    // the settings of its entry instead.
    bool isDefault = false;

    void OnDefaultSettingsCreate() { isDefault = true; }
    // The asset's list, or an empty one when there is no asset.
    const std::vector<ProductDescription>& GetDescriptions() const;

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "ProductDescriptions": {"Descriptions": [description...]}}; an
    // absent "ProductDescriptions" is no asset, an asset without "Descriptions"
    // holds no list. A description that does not read is an error.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
