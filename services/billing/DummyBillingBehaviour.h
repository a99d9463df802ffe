#pragma once
// A behaviour that grants every purchase at once without any store, so that a
// development build can walk the purchase paths. It exists in development
// builds only: a release build has no behaviour that gives products away.
//
// Its Connect succeeds and sets IsConnected, so the service reads as connected
// while it serves. It never raises OnProductPurchased or OnPurchaseMessage.

#ifndef NDEBUG

#include "services/billing/BillingBehaviourBase.h"

namespace services {

class DummyBillingBehaviour : public BillingBehaviourBase {
    HF_TYPE_BODY(DummyBillingBehaviour)
public:
    static constexpr std::string_view kBehaviourId = "Dummy";

    using BillingBehaviourBase::AsyncPurchase;

    platform::Event<const std::string&>& OnProductPurchased() override { return onProductPurchased_; }
    platform::Event<const std::string&, const std::string&>& OnPurchaseMessage() override { return onPurchaseMessage_; }

    std::string_view BehaviourId() const override { return kBehaviourId; }
    std::string Name() const override { return "Dummy"; }
    std::optional<std::string> Link() const override { return std::nullopt; }
    std::string Market() const override { return std::string(kAndroidStoreMarket); }

    platform::Task<ValueResult<bool>> Connect() override;
    bool HasProduct(const std::string&) const override { return true; }
    // Success with the table's entry for the id (none for an unknown id), empty
    // receipt, transaction and order ids, and the payload.
    platform::Task<BillingPurchaseResult> AsyncPurchase(const std::string& productId,
                                                        std::optional<std::string> payload) override;
    void Restore() override {}
    // Success with the empty sequence.
    platform::Task<ValueResult<PurchaseSequence>> AsyncRestore() override;
    std::optional<std::string> GetProductLink(const std::string&) const override { return std::nullopt; }

private:
    platform::Event<const std::string&> onProductPurchased_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const std::string&, const std::string&> onPurchaseMessage_{platform::EventErrorPolicy::LogAndContinue};
};

HF_TYPE(DummyBillingBehaviour, "Services.Billing.DummyBillingBehaviour", HF_BASES(BillingBehaviourBase),
        .module = "Services")

} // namespace services

#endif // NDEBUG
