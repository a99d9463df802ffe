#pragma once
// A behaviour that grants every purchase at once without any store, so that a
// development build can walk the purchase paths. It exists in development
// builds only: a release build has no behaviour that gives products away.
//
// Its Connect succeeds and sets IsConnected, so the service reads as connected
// while it serves. It never raises OnProductPurchased or OnPurchaseMessage.

#ifndef NDEBUG

#include "services/billing/StorelessBillingBehaviour.h"

namespace services {

class DummyBillingBehaviour : public StorelessBillingBehaviour {
    HF_TYPE_BODY(DummyBillingBehaviour)
public:
    static constexpr std::string_view kBehaviourId = "Dummy";

    using StorelessBillingBehaviour::AsyncPurchase;

    std::string_view BehaviourId() const override { return kBehaviourId; }
    std::string Name() const override { return "Dummy"; }

    platform::Task<ValueResult<bool>> Connect() override;
    bool HasProduct(const std::string&) const override { return true; }
    // Success with the table's entry for the id (none for an unknown id), empty
    // receipt, transaction and order ids, and the payload.
    platform::Task<BillingPurchaseResult> AsyncPurchase(const std::string& productId,
                                                        std::optional<std::string> payload) override;
    // Success with the empty sequence.
    platform::Task<ValueResult<PurchaseSequence>> AsyncRestore() override;
};

HF_TYPE(DummyBillingBehaviour, "Services.Billing.DummyBillingBehaviour", HF_BASES(StorelessBillingBehaviour),
        .module = "Services")

} // namespace services

#endif // NDEBUG
