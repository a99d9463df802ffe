#pragma once
// Turns the store package's products into the billing records: the product
// entry, the subscription record and (EnginePurchaseConverter) the purchase
// record, with the rule that finds the store's order id in a receipt.
//
// The subscription cache keeps, per product id, the store product a record was
// last made from and what the store said of it, so that a product asked about
// again reuses the answer until the store hands out a new product object.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/device/StoreBilling.h"
#include "services/billing/InAppEntity.h"
#include "services/billing/PurchaseData.h"
#include "services/billing/SubscriptionEntity.h"

namespace services {

class EngineProductConverter {
public:
    using IntroJson = std::function<std::string(const std::string& productId)>;

    explicit EngineProductConverter(platform::IStoreBilling* store) : store_(store) {}
    virtual ~EngineProductConverter() = default;

    static InAppEntityPtr ToEntity(const platform::StoreProduct& product);
    // No receipt, or no subscription information from the store: every flag
    // false and every other field unset.
    SubscriptionEntity GetSubscriptionEntity(const platform::StoreProductPtr& product, const IntroJson& introJson = {});
    void OnInitialized() {}

    // The order id for analytics: the 24 characters of the receipt from the
    // store's "GPA." marker (at position 1 or later), else the transaction id.
    static std::string AnalyticsOrderId(const platform::StoreProduct& product);

    platform::IStoreBilling* Store() const { return store_; }

private:
    struct CachedInfo {
        platform::StoreProductPtr product;
        std::optional<platform::StoreSubscriptionInfo> info;
        std::string introText;
    };
    std::map<std::string, CachedInfo> subscriptions_;
    platform::IStoreBilling* store_;
};

class EnginePurchaseConverter : public EngineProductConverter {
public:
    using EngineProductConverter::EngineProductConverter;

    // The entry (with its subscription record for a subscription), the receipt,
    // the transaction id, the analytics order id, no payload and the product.
    PurchaseData ToPurchaseData(const platform::StoreProductPtr& product);
};

} // namespace services
