/*
 * Answers each call with an already finished task, so a caller never waits on it; all of it is
 * compiled only without NDEBUG.
 */
#include "services/billing/DummyBillingBehaviour.h"

#ifndef NDEBUG

namespace services {

platform::Task<ValueResult<bool>> DummyBillingBehaviour::Connect() {
    SetIsConnected(true);
    return platform::Task<ValueResult<bool>>::FromResult(Result::Success.With(true));
}

platform::Task<BillingPurchaseResult> DummyBillingBehaviour::AsyncPurchase(const std::string& productId,
                                                                           std::optional<std::string> payload) {
    // The payload is copied here because the next line moves it into the result's second value.
    // `pending` keeps its default of false, as no store holds this order.
    PurchaseData record(InAppData(GetProduct(productId)), std::string(), std::string(), std::string(), payload);
    return platform::Task<BillingPurchaseResult>::FromResult(Result::Success.With(std::move(record), std::move(payload)));
}

platform::Task<ValueResult<PurchaseSequence>> DummyBillingBehaviour::AsyncRestore() {
    return platform::Task<ValueResult<PurchaseSequence>>::FromResult(Result::Success.With(PurchaseSequence()));
}

} // namespace services

#endif // NDEBUG
