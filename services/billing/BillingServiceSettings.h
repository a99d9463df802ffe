#pragma once
// Which behaviours serve the billing service, and how long a store may take
// to connect before start-up goes on without it.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class BillingService;

struct BillingServiceSettings : IConcreteSettings {
    using ServiceType = BillingService;
    static constexpr std::string_view kTypeName = "Services.Billing.BillingServiceSettings";
    // Every id content may name, whether or not this build makes it: the dummy
    // exists in development builds only, and a release build reads the same
    // content. "Store" sells through the store's billing package.
    static constexpr std::array<std::string_view, 2> kBehaviourIds = {"Dummy", "Store"};
    static constexpr int kDefaultConnectTimeoutSeconds = 15;

    std::string MainBehaviour;
    // Tried when the main behaviour does not connect, in development builds only.
    std::string FallbackBehaviour;
    // Whole seconds; below 1 means no time-out.
    int ConnectTimeoutSeconds = kDefaultConnectTimeoutSeconds;

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "MainBehaviour", "FallbackBehaviour", "ConnectTimeoutSeconds"};
    // an id that is neither empty nor known is an error.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
