#pragma once
// The billing behaviour that sells through the store's billing package. It
// turns the product table into the store's product definitions, connects
// through EngineStoreClient, replaces the table's entries with the store's
// localized products, decides whether the store counts as usable (prices in
// the blocked currency do not), runs one purchase at a time, and restores
// earlier purchases.
//
// A purchase counts only when the store's signature over its receipt verifies
// against the settings' public key; otherwise it fails with "Receipt not
// valid" and nothing is delivered. A successful purchase is handed back
// pending: the store is told of it (ConfirmPurchase) only once the buyer has
// saved its grant, and the store's unconfirmed purchases are found again by
// FetchUnconfirmed. Connect and restore give up after the settings' time-out.
//
// Main thread only. A purchase or restore still running when the behaviour is
// destroyed ends without touching it.

#include <memory>
#include <optional>
#include <string>

#include "platform/device/StoreBilling.h"
#include "services/billing/BillingBehaviourBase.h"
#include "services/billing/store/EngineBillingSettings.h"
#include "services/billing/store/EngineProductConverter.h"
#include "services/billing/store/EngineStoreClient.h"
#include "services/billing/store/ReceiptVerifier.h"

namespace services {

class EngineBillingBehaviour : public BillingBehaviourBase {
    HF_TYPE_BODY(EngineBillingBehaviour)
public:
    static constexpr std::string_view kBehaviourId = "Store";
    static constexpr std::string_view kTag = "[EngineBillingBehaviour]";
    static constexpr std::string_view kReceiptNotValid = "Receipt not valid";

    EngineBillingBehaviour();
    ~EngineBillingBehaviour() override;

    using BillingBehaviourBase::AsyncPurchase;

    // Set before Initialize to sell through this store instead of the one the
    // settings make; set to take these settings instead of the entry's.
    void SetStore(std::shared_ptr<platform::IStoreBilling> store) { store_ = std::move(store); }
    void SetSettings(EngineBillingSettings settings) { settings_ = std::move(settings); }
    const EngineBillingSettings& Settings() const { return settings_; }
    const std::string& BlockedCurrencyCode() const { return settings_.BlockedCurrencyCode; }
    void SetBlockedCurrencyCode(std::string code) { settings_.BlockedCurrencyCode = std::move(code); }
    EngineStoreClient* Client() const { return client_.get(); }

    platform::Event<const std::string&>& OnProductPurchased() override { return onProductPurchased_; }
    platform::Event<const std::string&, const std::string&>& OnPurchaseMessage() override { return onPurchaseMessage_; }
    std::string_view BehaviourId() const override { return kBehaviourId; }
    std::string Name() const override { return "Store Billing"; }
    // The console's managed-products page of the app.
    std::optional<std::string> Link() const override;
    std::string Market() const override { return std::string(kAndroidStoreMarket); }

    // The base's, then takes the EngineBillingSettings of the service's entry.
    void Inject(ServicesManager* servicesManager) override;
    platform::Task<bool> Initialize() override;
    platform::Task<ValueResult<bool>> Connect() override;
    bool HasProduct(const std::string& id) const override { return client_ && client_->HasProduct(id); }
    platform::Task<BillingPurchaseResult> AsyncPurchase(const std::string& productId,
                                                        std::optional<std::string> payload) override;
    void Restore() override;
    platform::Task<ValueResult<PurchaseSequence>> AsyncRestore() override;
    std::optional<std::string> GetProductLink(const std::string& apiId) const override;
    platform::Task<ValueResult<std::vector<PurchaseData>>> FetchUnconfirmed() override;
    Result ConfirmPurchase(const PurchaseData& purchase) override;

    // The record a failed purchase hands back: the catalogue's entry (or none)
    // with its subscription record, no receipt or ids, and the payload.
    PurchaseData MakePurchaseData(const std::string& productId, std::optional<std::string> payload) const;
    std::shared_ptr<EnginePurchaseConverter> CreateConverter(platform::IStoreBilling* store) const;

private:
    BillingPurchaseResult Fail(const std::string& productId, const std::optional<std::string>& payload,
                               const std::string& error, const std::string& message);
    bool Verified(const platform::StoreProduct& product) const;
    int TimeoutMs() const;
    platform::Task<void> RestoreAndRaise();

    platform::Event<const std::string&> onProductPurchased_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const std::string&, const std::string&> onPurchaseMessage_{platform::EventErrorPolicy::LogAndContinue};
    EngineBillingSettings settings_;
    std::shared_ptr<platform::IStoreBilling> store_;
    std::unique_ptr<EngineStoreClient> client_;
    std::shared_ptr<EnginePurchaseConverter> converter_;
    // False from the start of the destructor on; every wait looks at it when it resumes.
    std::shared_ptr<bool> living_ = std::make_shared<bool>(true);
};

HF_TYPE(EngineBillingBehaviour, "Services.Billing.EngineBillingBehaviour", HF_BASES(BillingBehaviourBase),
        .module = "Services")

} // namespace services
