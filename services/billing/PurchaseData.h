#pragma once
// A completed (or refused) purchase as the billing behaviours hand it back.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/billing/InAppEntity.h"
#include "services/billing/SubscriptionEntity.h"

namespace services {

// Anything that names one product.
class IProductIdHolder {
public:
    virtual ~IProductIdHolder() = default;
    virtual std::string ProductId() const = 0;
};

// A product entry (which may be missing) with its subscription record, when
// it is a subscription.
struct InAppData {
    InAppEntityPtr entity;
    std::optional<SubscriptionEntity> subscription;

    InAppData() = default;
    explicit InAppData(InAppEntityPtr entry) : entity(std::move(entry)) {}
    InAppData(InAppEntityPtr entry, SubscriptionEntity record) : entity(std::move(entry)), subscription(std::move(record)) {}
};

struct PurchaseData : IProductIdHolder {
    InAppData inAppData;
    std::string receipt;
    std::string transactionId;
    // The order id analytics reports: the store's order id when the receipt
    // carries one, else the transaction id.
    std::string analyticsTransactionID;
    std::optional<std::string> payload;
    // The store package's product this record was made from; none otherwise.
    std::shared_ptr<const void> storeProduct;
    // Paid but not yet confirmed to the store: the store hands it out again
    // until the buyer's grant has been saved and the purchase confirmed.
    bool pending = false;

    PurchaseData() = default;
    PurchaseData(InAppData data, std::string receiptText, std::string transaction, std::string analyticsTransaction,
                 std::optional<std::string> developerPayload)
        : inAppData(std::move(data)), receipt(std::move(receiptText)), transactionId(std::move(transaction)),
          analyticsTransactionID(std::move(analyticsTransaction)), payload(std::move(developerPayload)) {}

    // The id of the product entry; empty without one.
    std::string ProductId() const override { return inAppData.entity ? inAppData.entity->Id : std::string(); }
};

} // namespace services
