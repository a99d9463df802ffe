/*
 * Answers connect, purchase and restore with tasks that are already completed and carry one shared
 * error text, so a caller awaits them just as it would a working store.
 */
#include "services/billing/UnavailableBillingBehaviour.h"

namespace services {

platform::Task<ValueResult<bool>> UnavailableBillingBehaviour::Connect() {
    SetIsConnected(false);
    return platform::Task<ValueResult<bool>>::FromResult(Result::Failed.With(std::string(kError), false));
}

platform::Task<BillingPurchaseResult> UnavailableBillingBehaviour::AsyncPurchase(const std::string& productId,
                                                                                 std::optional<std::string> payload) {
    // Listeners run inside this call, before the caller has the task.
    onPurchaseMessage_.Invoke(productId, std::string(kError));
    // The payload is copied here because the result below needs it too and moves it.
    PurchaseData record(InAppData(GetProduct(productId)), std::string(), std::string(), std::string(), payload);
    return platform::Task<BillingPurchaseResult>::FromResult(
        Result::Failed.With(std::string(kError), std::move(record), std::move(payload)));
}

platform::Task<ValueResult<PurchaseSequence>> UnavailableBillingBehaviour::AsyncRestore() {
    return platform::Task<ValueResult<PurchaseSequence>>::FromResult(
        Result::Failed.With(std::string(kError), PurchaseSequence()));
}

} // namespace services
