#pragma once
// The seam to the store's billing package: connect, fetch the products of a
// list of definitions, buy a product, confirm a pending order, fetch earlier
// purchases, and one event per outcome. On a device a thin adapter over the
// store's package stands behind it; on Linux, StoreBillingStandIn.
//
// An order stays pending until it is confirmed: a store hands a pending order
// out again (at the next fetch of purchases) until the game confirms it, so a
// paid order is never lost by a game that dies before its grant was kept.
//
// Events may be raised on any thread the store chooses: a listener that
// reaches game state must post to the main thread itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TimeSpan.h"

namespace platform {

// The numbers are the game's product kinds.
enum class StoreProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct StoreProductDefinition {
    std::string id;               // the game's product id
    std::string storeSpecificId;  // the id in the store
    StoreProductType type = StoreProductType::Consumable;
};

struct StoreProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    Decimal localizedPrice;
};

// The store's answer to a yes-or-no question it may not support.
enum class StoreAnswer { True, False, Unsupported };

// What the store knows of a subscription the player holds.
struct StoreSubscriptionInfo {
    StoreAnswer isSubscribed = StoreAnswer::False;
    StoreAnswer isExpired = StoreAnswer::False;
    StoreAnswer isCancelled = StoreAnswer::False;
    StoreAnswer isFreeTrial = StoreAnswer::False;
    StoreAnswer isAutoRenewing = StoreAnswer::False;
    StoreAnswer isIntroductoryPricePeriod = StoreAnswer::False;
    DateTime expireDate;
    DateTime cancelDate;
    TimeSpan remainingTime;
    std::string introductoryPrice;
    TimeSpan introductoryPricePeriod;
    std::int64_t introductoryPriceCycles = 0;
    TimeSpan freeTrialPeriod;
    std::string freeTrialPeriodText;
};

struct StoreProduct {
    StoreProductDefinition definition;
    StoreProductMetadata metadata;
    bool availableToPurchase = false;
    // The receipt of the product's purchase (empty when it has none) and the
    // store's id of that purchase.
    std::string receipt;
    std::string transactionId;
    // None: the store gives no subscription information for it.
    std::optional<StoreSubscriptionInfo> subscription;
};
using StoreProductPtr = std::shared_ptr<const StoreProduct>;

struct StoreCartItem {
    StoreProductPtr product;
};

struct StoreOrder {
    std::string orderId;
    std::vector<StoreCartItem> items;
};

enum class StorePurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* ToString(StorePurchaseFailureReason reason);

struct StoreFailedOrder {
    StoreOrder order;
    StorePurchaseFailureReason reason = StorePurchaseFailureReason::Unknown;
    std::string details;
};

struct StorePurchases {
    std::vector<StoreOrder> pending;    // paid, not yet confirmed
    std::vector<StoreOrder> confirmed;  // confirmed earlier (non-consumables and subscriptions)
};

class IStoreBilling {
public:
    virtual ~IStoreBilling() = default;

    // Completes when the store is reachable; may throw.
    virtual Task<void> Connect() = 0;
    // Answers with OnProductsFetched, OnProductsFetchFailed or OnStoreDisconnected.
    virtual void FetchProducts(const std::vector<StoreProductDefinition>& definitions) = 0;
    // Buys the product of that game id; answers with OnPurchasePending or OnPurchaseFailed.
    virtual void Purchase(const std::string& productId) = 0;
    // The order was delivered: it stops being pending.
    virtual void ConfirmPurchase(const StoreOrder& order) = 0;
    // Answers with OnPurchasesFetched or OnPurchasesFetchFailed.
    virtual void FetchPurchases() = 0;

    virtual Event<const std::string&>& OnStoreDisconnected() = 0;
    virtual Event<const std::vector<StoreProductPtr>&>& OnProductsFetched() = 0;
    virtual Event<const std::string&>& OnProductsFetchFailed() = 0;
    virtual Event<const StoreOrder&>& OnPurchasePending() = 0;
    virtual Event<const StoreFailedOrder&>& OnPurchaseFailed() = 0;
    virtual Event<const StorePurchases&>& OnPurchasesFetched() = 0;
    virtual Event<const std::string&>& OnPurchasesFetchFailed() = 0;
};

}  // namespace platform
