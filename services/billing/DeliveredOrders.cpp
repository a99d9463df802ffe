/*
 * Keeps a set of order ids in memory and mirrors it as one JSON array in the preferences. Load
 * replaces the set; Add and Forget rewrite the array only when the set really changed.
 */
#include "services/billing/DeliveredOrders.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

namespace services {

void DeliveredOrders::Load() {
    ids_.clear();
    if (!platform::PlayerPrefs::Current() || !platform::PlayerPrefs::HasKey(kKey)) return;
    // The `false` turns parse exceptions off: broken text gives a discarded value, which is no
    // array and so ends in the warning.
    const nlohmann::json stored = nlohmann::json::parse(platform::PlayerPrefs::GetString(kKey), nullptr, false);
    if (!stored.is_array()) {
        platform::Log::Warning(std::string("[BillingService] ") + kKey + " does not read; no order counts as delivered");
        return;
    }
    for (const nlohmann::json& id : stored)
        if (id.is_string()) ids_.insert(id.get<std::string>());
}

void DeliveredOrders::Add(const std::string& orderId) {
    if (orderId.empty() || !ids_.insert(orderId).second) return;
    Write();
}

void DeliveredOrders::Forget(const std::vector<std::string>& known, const std::vector<std::string>& stillPending) {
    bool changed = false;
    // With known {A, B} and stillPending {B}, A goes; an id C that is in neither list stays.
    for (const std::string& id : known)
        if (std::find(stillPending.begin(), stillPending.end(), id) == stillPending.end()) changed |= ids_.erase(id) > 0;
    if (changed) Write();
}

void DeliveredOrders::Write() const {
    if (!platform::PlayerPrefs::Current()) return;
    if (ids_.empty()) {
        platform::PlayerPrefs::DeleteKey(kKey);
        return;
    }
    platform::PlayerPrefs::SetString(kKey, nlohmann::json(ids_).dump());
}

} // namespace services
