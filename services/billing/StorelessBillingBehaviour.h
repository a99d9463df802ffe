#pragma once
// What the behaviours without a store package behind them share: the Android
// store's market (so they pick the same store ids as the store would), no
// console links, nothing to restore, and their own two events.

#include "services/billing/BillingBehaviourBase.h"

namespace services {

class StorelessBillingBehaviour : public BillingBehaviourBase {
    HF_TYPE_BODY(StorelessBillingBehaviour)
public:
    using BillingBehaviourBase::AsyncPurchase;

    platform::Event<const std::string&>& OnProductPurchased() override { return onProductPurchased_; }
    platform::Event<const std::string&, const std::string&>& OnPurchaseMessage() override { return onPurchaseMessage_; }
    std::optional<std::string> Link() const override { return std::nullopt; }
    std::string Market() const override { return std::string(kAndroidStoreMarket); }
    void Restore() override {}
    std::optional<std::string> GetProductLink(const std::string&) const override { return std::nullopt; }

protected:
    platform::Event<const std::string&> onProductPurchased_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const std::string&, const std::string&> onPurchaseMessage_{platform::EventErrorPolicy::LogAndContinue};
};

HF_TYPE(StorelessBillingBehaviour, "Services.Billing.StorelessBillingBehaviour", HF_BASES(BillingBehaviourBase),
        .module = "Services", .creatable = false)

} // namespace services
