/*
 * Reads the billing settings from JSON and later builds the store they describe. Read fills a
 * fresh object and gives it out only when its checks pass; otherwise it returns null with the
 * reason in error. EngineBillingBehaviour calls CreateStore from Initialize when no store was set
 * beforehand.
 */
#include "services/billing/store/EngineBillingSettings.h"

#include "platform/device/StoreBillingStandIn.h"
#include "services/core/detail/SettingsFields.h"

namespace services {

std::shared_ptr<platform::IStoreBilling> EngineBillingSettings::CreateStore(const std::filesystem::path& contentDir,
                                                                            const std::filesystem::path& dataDir,
                                                                            std::string& error) const {
    using Store = platform::StoreBillingStandIn;
    auto store = std::make_shared<Store>(DeliverOnWorkerThread ? Store::Delivery::WorkerThread
                                                               : Store::Delivery::MainThread);
    // An empty Catalogue skips the loading and is no failure, while a named one that does not load
    // gives up the whole store. An absolute path in Catalogue replaces contentDir, as joining
    // paths with / does.
    if (!Catalogue.empty() && !store->LoadCatalogue(contentDir / Catalogue, error)) return nullptr;
    if (!dataDir.empty()) store->UseOrdersFolder(dataDir);
    store->SetLatency(LatencyMs);
    return store;
}

std::unique_ptr<IConcreteSettings> EngineBillingSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<EngineBillingSettings>();
    // The chain stops at the first field that is refused, so error describes that one.
    if (!detail::ReadText(fields, "DeveloperAccountId", settings->DeveloperAccountId, error) ||
        !detail::ReadText(fields, "AppId", settings->AppId, error) ||
        !detail::ReadText(fields, "ApplicationName", settings->ApplicationName, error) ||
        !detail::ReadText(fields, "ConsoleAddress", settings->ConsoleAddress, error) ||
        !detail::ReadText(fields, "BlockedCurrencyCode", settings->BlockedCurrencyCode, error) ||
        !detail::ReadText(fields, "ReceiptPublicKey", settings->ReceiptPublicKey, error) ||
        !detail::ReadInt(fields, "TimeoutSeconds", settings->TimeoutSeconds, -1, error))
        return nullptr;
    auto store = fields.find("Store");
    // A missing or null "Store" is valid: the catalogue, delivery and latency settings then keep
    // their defaults.
    if (store == fields.end() || store->is_null()) return settings;
    if (!store->is_object()) {
        error = "\"Store\" must name the store: {\"Mode\": \"Desktop\", ...}";
        return nullptr;
    }
    std::string mode = "Desktop";
    std::string delivery = "Main";
    if (!detail::ReadText(*store, "Mode", mode, error) || !detail::ReadText(*store, "Catalogue", settings->Catalogue, error) ||
        !detail::ReadText(*store, "Delivery", delivery, error) ||
        !detail::ReadInt(*store, "LatencyMs", settings->LatencyMs, 0, error))
        return nullptr;
    // The mode is checked but not kept. The comparison is exact, so "desktop" is refused as well.
    if (mode != "Desktop") {
        error = "\"Store\": only the \"Desktop\" mode is built";
        return nullptr;
    }
    if (delivery != "Main" && delivery != "Worker") {
        error = "\"Store.Delivery\" must be \"Main\" or \"Worker\"";
        return nullptr;
    }
    // Only two texts get this far, so one comparison decides: "Worker" gives true and "Main" gives
    // false.
    settings->DeliverOnWorkerThread = delivery == "Worker";
    return settings;
}

} // namespace services
