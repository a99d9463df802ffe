/*
 * Turns the JSON fields of the service's settings into an object, or into null with the reason in
 * `error`. The checks run in a fixed order and the first failure ends the chain, so `error` tells
 * of that one alone.
 */
#include "services/billing/BillingServiceSettings.h"

#include <algorithm>

#include "services/core/detail/SettingsFields.h"

namespace services {

namespace {

bool CheckId(const std::string& id, const char* member, std::string& error) {
    // An empty id passes as "no behaviour named". Others must match exactly: "Store" passes,
    // "store" is refused.
    if (id.empty() || std::find(BillingServiceSettings::kBehaviourIds.begin(),
                                BillingServiceSettings::kBehaviourIds.end(),
                                id) != BillingServiceSettings::kBehaviourIds.end())
        return true;
    error = std::string("unknown \"") + member + "\" '" + id + "' (known: Dummy, Store)";
    return false;
}

} // namespace

std::unique_ptr<IConcreteSettings> BillingServiceSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<BillingServiceSettings>();
    if (!detail::ReadText(fields, "MainBehaviour", settings->MainBehaviour, error) ||
        !detail::ReadText(fields, "FallbackBehaviour", settings->FallbackBehaviour, error) ||
        !detail::ReadInt(fields, "ConnectTimeoutSeconds", settings->ConnectTimeoutSeconds, 0, error) ||
        !CheckId(settings->MainBehaviour, "MainBehaviour", error) ||
        !CheckId(settings->FallbackBehaviour, "FallbackBehaviour", error))
        return nullptr;
    return settings;
}

} // namespace services
