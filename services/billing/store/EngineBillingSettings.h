#pragma once
// The store behaviour's settings, stored with the billing service's entry:
//
//   {"$type": "Services.Billing.EngineBillingSettings", "DeveloperAccountId": "...", "AppId": "...",
//    "ApplicationName": "...", "ConsoleAddress": "", "BlockedCurrencyCode": "RUB",
//    "ReceiptPublicKey": "<PEM>", "TimeoutSeconds": 15,
//    "Store": {"Mode": "Desktop", "Catalogue": "settings/desktop_store.json", "Delivery": "Main", "LatencyMs": 0}}
//
// The account and app ids make the console link (after ConsoleAddress, empty
// by default). A store whose prices come in BlockedCurrencyCode connects but is
// not used (an empty code turns the rule off). ReceiptPublicKey is the store's
// public key, which every receipt's signature must verify against. Connect and
// restore give up after TimeoutSeconds (below 1: never). The store of this
// build is the desktop stand-in ("Mode": "Desktop"): it sells from the
// catalogue (a path in the content folder) and keeps its orders in the data
// folder, answering on the main thread or a worker after LatencyMs.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace platform {
class IStoreBilling;
}

namespace services {

class BillingService;

struct EngineBillingSettings : IConcreteSettings {
    using ServiceType = BillingService;
    static constexpr std::string_view kTypeName = "Services.Billing.EngineBillingSettings";
    static constexpr int kDefaultTimeoutSeconds = 15;

    std::string DeveloperAccountId;
    std::string AppId;
    std::string ApplicationName;
    std::string ConsoleAddress;
    std::string BlockedCurrencyCode = "RUB";
    std::string ReceiptPublicKey;
    int TimeoutSeconds = kDefaultTimeoutSeconds;
    std::string Catalogue;
    bool DeliverOnWorkerThread = false;
    int LatencyMs = 0;

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // The desktop store over the catalogue (relative to contentDir) with its
    // orders in dataDir; null with `error` naming what failed.
    std::shared_ptr<platform::IStoreBilling> CreateStore(const std::filesystem::path& contentDir,
                                                         const std::filesystem::path& dataDir,
                                                         std::string& error) const;

    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
