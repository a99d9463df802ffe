#pragma once
// The base of the behaviours the billing service sells through: the product
// table built from the configured descriptions, the purchase-in-progress and
// connected flags, the lookups, and the purchase without payload. Connecting,
// buying, restoring and the market are the concrete behaviour's.
//
// Every configured product has an entry from SetDescriptions on (the service
// calls it at Inject), with the configured price; a store behaviour later
// replaces the entries of the products the store offers. Main thread only;
// adding and removing listeners is safe from any thread.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "services/billing/InAppEntity.h"
#include "services/billing/ProductDescription.h"
#include "services/billing/PurchaseData.h"
#include "services/billing/PurchaseSequence.h"
#include "services/billing/SubscriptionEntity.h"
#include "services/core/Result.h"

namespace services {

class ServicesManager;

// The market of the Android store: the key under which descriptions keep that
// store's product ids.
inline constexpr std::string_view kAndroidStoreMarket = "AndroidStore";

using BillingPurchaseResult = PairResult<PurchaseData, std::optional<std::string>>;

// A behaviour that knows the store user's billing id.
class IBillingUserIdProvider {
public:
    virtual ~IBillingUserIdProvider() = default;
    virtual platform::Task<ValueResult<std::string>> GetUserBillingId() = 0;
};

class BillingBehaviourBase : public platform::Object {
    HF_TYPE_BODY(BillingBehaviourBase)
public:
    BillingBehaviourBase();
    ~BillingBehaviourBase() override;

    // Raised for every entry SetDescriptions writes and by NotifyProductUpdated.
    platform::Event<const InAppEntityPtr&>& OnProductUpdated() { return onProductUpdated_; }
    // Raised when IsPurchaseInProgress changes.
    platform::Event<bool>& OnPurchaseInProgressChanged() { return onPurchaseInProgressChanged_; }
    // The product id of every successful purchase and every restored one.
    virtual platform::Event<const std::string&>& OnProductPurchased() = 0;
    // (product id, message) for the player about a purchase.
    virtual platform::Event<const std::string&, const std::string&>& OnPurchaseMessage() = 0;

    // The id the behaviour is named by in the settings; empty when it has none,
    // and the service then names it by its class.
    virtual std::string_view BehaviourId() const { return {}; }
    virtual std::string Name() const = 0;
    virtual std::optional<std::string> Link() const = 0;
    virtual std::string Market() const = 0;

    // Clears the purchase-in-progress flag without raising its event.
    virtual void Inject(ServicesManager* servicesManager);
    // Completes with true at once.
    virtual platform::Task<bool> Initialize();
    // True when the store is connected and usable.
    virtual platform::Task<ValueResult<bool>> Connect() = 0;
    virtual bool HasProduct(const std::string& id) const = 0;
    // The purchase with the empty text (not none) as payload.
    platform::Task<ValueResult<PurchaseData>> AsyncPurchase(const std::string& productId);
    virtual platform::Task<BillingPurchaseResult> AsyncPurchase(const std::string& productId,
                                                                std::optional<std::string> payload) = 0;
    // Starts the restore of earlier purchases and returns at once.
    virtual void Restore() = 0;
    virtual platform::Task<ValueResult<PurchaseSequence>> AsyncRestore() = 0;
    // True for every kind.
    virtual bool IsTypeSupported(InAppType type) const;
    virtual bool TryGetProduct(const std::string& id, InAppEntityPtr& entity) const;
    // The empty record and false when there is none.
    virtual bool TryGetSubscription(const std::string& id, SubscriptionEntity& subscription) const;
    virtual std::optional<std::string> GetProductLink(const std::string& apiId) const = 0;
    // The paid purchases the store still holds unconfirmed (a run that ended
    // before its grant was saved, a purchase that completed late), each with a
    // receipt that verified. None for a behaviour without a store.
    virtual platform::Task<ValueResult<std::vector<PurchaseData>>> FetchUnconfirmed();
    // Tells the store the purchase was delivered; called once the buyer's grant
    // has been saved. Nothing to do for a behaviour without a store.
    virtual Result ConfirmPurchase(const PurchaseData& purchase);

    // The table's entry, or null.
    InAppEntityPtr GetProduct(const std::string& productId) const;
    bool ContainsProduct(const std::string& productId) const { return products_.contains(productId); }
    // In the order the ids were first added.
    std::vector<InAppEntityPtr> Products() const;
    std::vector<SubscriptionEntity> Subscriptions() const;

    bool IsPurchaseInProgress() const { return purchaseInProgress_; }
    // Raises OnPurchaseInProgressChanged only when the value changes.
    void SetIsPurchaseInProgress(bool value);
    bool IsConnected() const { return connected_; }

    // One entry per description, in order: a later description with an id
    // already there replaces the entry (both raise OnProductUpdated). The price
    // text is the price's shortest text followed by the currency ("149RUB").
    void SetDescriptions(const std::vector<ProductDescription>& descriptions);
    void NotifyProductUpdated(const InAppEntityPtr& entity);

protected:
    void SetIsConnected(bool value) { connected_ = value; }
    // Writes an entry into the table, keeping the id's first position.
    void StoreProduct(const InAppEntityPtr& entity);

private:
    platform::Event<const InAppEntityPtr&> onProductUpdated_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<bool> onPurchaseInProgressChanged_{platform::EventErrorPolicy::LogAndContinue};
    std::unordered_map<std::string, InAppEntityPtr> products_;
    std::vector<std::string> productOrder_;
    // No billing operation writes it yet; read unchanged.
    std::unordered_map<std::string, SubscriptionEntity> subscriptions_;
    bool purchaseInProgress_ = false;
    bool connected_ = false;
};

HF_TYPE(BillingBehaviourBase, "Services.Billing.BillingBehaviourBase", HF_BASES(platform::Object),
        .module = "Services", .creatable = false)

} // namespace services
