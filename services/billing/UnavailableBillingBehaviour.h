#pragma once
// The behaviour the billing service keeps when no store behaviour of this
// build can serve (a release build names the development dummy, or the
// settings name none). It holds the configured products, so every price label
// still finds its entry and default price, but it never connects: every
// purchase and restore fails with "store unavailable".

#include "services/billing/BillingBehaviourBase.h"

namespace services {

class UnavailableBillingBehaviour : public BillingBehaviourBase {
    HF_TYPE_BODY(UnavailableBillingBehaviour)
public:
    static constexpr std::string_view kError = "store unavailable";

    using BillingBehaviourBase::AsyncPurchase;

    platform::Event<const std::string&>& OnProductPurchased() override { return onProductPurchased_; }
    platform::Event<const std::string&, const std::string&>& OnPurchaseMessage() override { return onPurchaseMessage_; }

    std::string Name() const override { return "Unavailable"; }
    std::optional<std::string> Link() const override { return std::nullopt; }
    std::string Market() const override { return std::string(kAndroidStoreMarket); }

    // Fails with "store unavailable" and false.
    platform::Task<ValueResult<bool>> Connect() override;
    bool HasProduct(const std::string&) const override { return false; }
    // Fails with "store unavailable", the catalogue's record and the payload,
    // and raises OnPurchaseMessage with the same text.
    platform::Task<BillingPurchaseResult> AsyncPurchase(const std::string& productId,
                                                        std::optional<std::string> payload) override;
    void Restore() override {}
    platform::Task<ValueResult<PurchaseSequence>> AsyncRestore() override;
    std::optional<std::string> GetProductLink(const std::string&) const override { return std::nullopt; }

private:
    platform::Event<const std::string&> onProductPurchased_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const std::string&, const std::string&> onPurchaseMessage_{platform::EventErrorPolicy::LogAndContinue};
};

HF_TYPE(UnavailableBillingBehaviour, "Services.Billing.UnavailableBillingBehaviour", HF_BASES(BillingBehaviourBase),
        .module = "Services")

} // namespace services
