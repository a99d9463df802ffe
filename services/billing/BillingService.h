#pragma once
// The service through which the game sells products for real money.
//
// It holds a main behaviour and, in development builds, a fallback one (see
// BillingServiceSettings). Initialize connects the main behaviour and, when
// that does not connect and a fallback is allowed, the fallback; each connect
// gives up after the configured time-out, so a store that never answers cannot
// hold the start-up. The service ends Success and raises OnConnected only when
// a behaviour connected; otherwise it ends Failed with the main behaviour still
// in use. A release build never falls back: its only grant-at-once behaviour
// is not built into it, and the fallback is not tried.
//
// Every purchase goes to the behaviour in use, but only while it is connected:
// a behaviour that is not is asked to connect once more (with the time-out),
// and when that fails the purchase is refused with "store unavailable". So a
// paid product is never given away because the store was out of reach. Around
// each purchase the behaviour's own events come first, then purchase-completed
// (successes only), then purchase-status (every purchase).
//
// A store purchase is paid before it is granted, so the store is told of it
// only after the buyer's grant has been saved: a successful purchase comes back
// pending, the buyer grants it, calls MarkDelivered with its order id (written
// into the state the buyer's save then commits), saves, and calls
// ConfirmPurchase. Orders the store still holds unconfirmed are looked at again
// at every connect and restore: those whose grant was saved are confirmed, the
// others wait in TakeUndelivered for the buyer (OnUndelivered), so every paid
// order is granted exactly once however the game ends.
//
// Main thread only; adding and removing listeners is safe from any thread. A
// purchase still running when the service is destroyed ends without raising
// anything.

#include <chrono>
#include <functional>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "services/billing/BillingBehaviourBase.h"
#include "services/billing/BillingSettings.h"
#include "services/billing/DeliveredOrders.h"
#include "services/billing/PurchaseEventRecords.h"
#include "services/core/Service.h"

namespace services {

class BillingService : public Service {
    HF_TYPE_BODY(BillingService)
public:
    static constexpr std::string_view kTag = "[BillingService]";
    static constexpr std::string_view kStoreUnavailable = "store unavailable";

    BillingService();
    ~BillingService() override;

    // Raised when a behaviour has connected: at the end of Initialize, or when a
    // purchase connected a behaviour that was not.
    platform::Event<>& OnConnected() { return onConnected_; }
    platform::Event<const PurchaseCompletedRecord&>& OnPurchaseCompleted() { return onPurchaseCompleted_; }
    platform::Event<const PurchaseStatusRecord&>& OnPurchaseStatus() { return onPurchaseStatus_; }
    // The events of the behaviour in use at the moment of the call: a listener
    // stays with that behaviour. Before Inject they are events nothing raises.
    platform::Event<const std::string&>& OnProductPurchased();
    platform::Event<const std::string&, const std::string&>& OnPurchaseMessage();
    // The behaviour's purchase-in-progress changes.
    platform::Event<bool>& OnInitializedChanged();
    platform::Event<const InAppEntityPtr&>& OnProductUpdated();

    // Set before Inject to take these instead of what the settings name.
    void SetBehaviours(std::unique_ptr<BillingBehaviourBase> main, std::unique_ptr<BillingBehaviourBase> fallback);
    // The settings stored with the service; when missing, a default one or one
    // without descriptions, Inject takes those of the service's entry.
    void SetSettings(BillingSettings settings) { settings_ = std::move(settings); }
    // Zero or less: no time-out. Overrides the settings.
    void SetConnectTimeout(std::chrono::milliseconds timeout) {
        connectTimeoutOverride_ = timeout;
        connectTimeout_ = timeout;
    }
    std::chrono::milliseconds ConnectTimeout() const { return connectTimeout_; }
    // Whether a main behaviour that does not connect hands over to the fallback;
    // true in development builds only.
    void SetFallbackAllowed(bool allowed) { fallbackAllowed_ = allowed; }

    // Makes the behaviours the settings name (keeping UnavailableBillingBehaviour
    // when the main one is not part of this build), hands both the configured
    // descriptions and puts the main one in use.
    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;
    // Initialises and connects one behaviour; true when it connected.
    platform::Task<bool> Initialize(BillingBehaviourBase* behaviour);

    // Whether the behaviour in use is connected to its store.
    bool IsConnected() const;
    // Whether the behaviour in use has a store purchase in progress.
    bool IsInitialized() const;
    // Whether a purchase asked of this service is still running, whatever
    // behaviour serves it: set when the first one starts, cleared when the last
    // one has its result (success or failure) or is dropped unfinished.
    // OnChangeProcessPurchase is raised on each change, before the purchase's
    // completed and status events.
    bool IsProcessPurchase() const { return purchasesRunning_ > 0; }
    platform::Event<bool>& OnChangeProcessPurchase() { return onChangeProcessPurchase_; }
    BillingBehaviourBase* Behaviour() const { return behaviour_; }
    BillingBehaviourBase* MainBehaviour() const { return main_.get(); }
    BillingBehaviourBase* FallbackBehaviour() const { return fallback_.get(); }

    // Queries of the behaviour in use; none, false or empty before Inject.
    bool HasProduct(const std::string& id) const;
    InAppEntityPtr GetProduct(const std::string& productId) const;
    InAppEntityPtr FindProduct(const std::string& productId) const;
    std::vector<InAppEntityPtr> Products() const;
    std::optional<SubscriptionEntity> GetSubscription(const std::string& productId) const;
    bool IsTypeSupported(InAppType type) const;

    platform::Task<ValueResult<PurchaseData>> Purchase(std::string productId);
    // The second value is the payload the behaviour hands back.
    platform::Task<BillingPurchaseResult> PurchaseWithPayload(std::string productId, std::optional<std::string> payload);
    // Start a purchase and return at once; `data`, when given, gets the record
    // once the purchase has ended, successful or not.
    void Purchase(const InAppEntity& entity);
    void Purchase(std::string id, std::function<void(const PurchaseData&)> data);
    void Restore();
    platform::Task<ValueResult<PurchaseSequence>> AsyncRestore();
    platform::Task<ValueResult<std::string>> GetUserBillingId();

    // Records the order as granted, in the state the caller's next save writes.
    void MarkDelivered(const std::string& orderId);
    // Tells the store the order was delivered; for a successful purchase or an
    // undelivered one taken, once its grant has been saved. An order id the
    // service does not hold (the dummy's empty one) is a success with nothing to do.
    Result ConfirmPurchase(const std::string& orderId);
    // The paid purchases found again whose grant was never saved, in the order
    // found; taking them leaves them to the caller's grant and confirm.
    std::vector<PurchaseData> TakeUndelivered();
    bool HasUndelivered() const { return !undelivered_.empty(); }
    // Raised when undelivered purchases were found.
    platform::Event<>& OnUndelivered() { return onUndelivered_; }
    const DeliveredOrders& Delivered() const { return delivered_; }
    // Looks at the store's unconfirmed orders (after a connect and a restore).
    platform::Task<void> CollectUnconfirmed();

protected:
    bool IsNecessaryByDefault() const override { return false; }
    // In order, stopping at the first: "Missing behaviour : IBillingBehaviour",
    // "Missing settings : BillingSettings", "Missing descriptions :
    // BillingSettings" (an asset without a list), "Missing settings :
    // BillingSettings" (no description).
    bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;

private:
    class RunningPurchase;
    void ChangeRunningPurchases(int delta);
    platform::Task<void> PurchaseAndReport(std::string id, std::function<void(const PurchaseData&)> data);
    // The behaviour in use, connected again when it is not; false when it stays
    // unconnected.
    platform::Task<bool> EnsureConnected(BillingBehaviourBase& behaviour);
    void ReportConnected();
    // The price and currency of a product: the record's entry, else the table's.
    std::pair<float, std::string> PriceOf(const std::string& productId, const InAppEntityPtr& entry) const;

    platform::Event<> onConnected_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const PurchaseCompletedRecord&> onPurchaseCompleted_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const PurchaseStatusRecord&> onPurchaseStatus_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> onUndelivered_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<bool> onChangeProcessPurchase_{platform::EventErrorPolicy::LogAndContinue};
    int purchasesRunning_ = 0;
    DeliveredOrders delivered_;
    // Paid purchases not yet granted, and granted ones not yet confirmed, by order id.
    std::vector<PurchaseData> undelivered_;
    std::vector<PurchaseData> awaitingConfirm_;
    // What the behaviour events answer before there is a behaviour.
    platform::Event<const std::string&> noProductPurchased_;
    platform::Event<const std::string&, const std::string&> noPurchaseMessage_;
    platform::Event<bool> noInitializedChanged_;
    platform::Event<const InAppEntityPtr&> noProductUpdated_;

    // False from the start of the destructor: a behaviour ended while it goes
    // resumes this service's waits, which must find it gone before its members are.
    std::shared_ptr<std::atomic<bool>> living_ = std::make_shared<std::atomic<bool>>(true);
    std::optional<BillingSettings> settings_;
    std::unique_ptr<BillingBehaviourBase> main_;
    std::unique_ptr<BillingBehaviourBase> fallback_;
    BillingBehaviourBase* behaviour_ = nullptr;
    bool behavioursSet_ = false;
    std::optional<std::chrono::milliseconds> connectTimeoutOverride_;
    std::chrono::milliseconds connectTimeout_;
    bool fallbackAllowed_;
};

HF_TYPE(BillingService, "Services.Billing.BillingService", HF_BASES(Service), .module = "Services")

} // namespace services
