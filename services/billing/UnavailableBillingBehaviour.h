#pragma once
// The behaviour the billing service keeps when no store behaviour of this
// build can serve (a release build names the development dummy, or the
// settings name none). It holds the configured products, so every price label
// still finds its entry and default price, but it never connects: every
// purchase and restore fails with "store unavailable".

#include "services/billing/StorelessBillingBehaviour.h"

namespace services {

class UnavailableBillingBehaviour : public StorelessBillingBehaviour {
    HF_TYPE_BODY(UnavailableBillingBehaviour)
public:
    static constexpr std::string_view kError = "store unavailable";

    using StorelessBillingBehaviour::AsyncPurchase;

    std::string Name() const override { return "Unavailable"; }

    // Fails with "store unavailable" and false.
    platform::Task<ValueResult<bool>> Connect() override;
    bool HasProduct(const std::string&) const override { return false; }
    // Fails with "store unavailable", the catalogue's record and the payload,
    // and raises OnPurchaseMessage with the same text.
    platform::Task<BillingPurchaseResult> AsyncPurchase(const std::string& productId,
                                                        std::optional<std::string> payload) override;
    platform::Task<ValueResult<PurchaseSequence>> AsyncRestore() override;
};

HF_TYPE(UnavailableBillingBehaviour, "Services.Billing.UnavailableBillingBehaviour", HF_BASES(StorelessBillingBehaviour),
        .module = "Services")

} // namespace services
