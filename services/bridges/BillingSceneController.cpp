/*
 * Passes purchase reports from the billing service to the event bus, field by field. Subscribe
 * hooks two handlers to the service and Unsubscribe removes them; each handler builds one event
 * and publishes it at once, keeping nothing. Without a service nothing is hooked, and without a
 * bus the report is dropped.
 */
#include "services/bridges/BillingSceneController.h"

#include "framework/events/EventManager.h"
#include "services/bridges/PurchaseBusEvents.h"

namespace services {

void BillingSceneController::Subscribe() {
    SceneServiceController::Subscribe();
    if (BillingService* billing = GetService()) {
        billing->OnPurchaseStatus().Add({this, &BillingSceneController::OnPurchaseStatus});
        billing->OnPurchaseCompleted().Add({this, &BillingSceneController::OnPurchaseCompleted});
    }
}

void BillingSceneController::Unsubscribe() {
    if (BillingService* billing = GetService()) {
        // Removal names the same object and method pair that Subscribe added, so the two lists
        // must be changed together.
        billing->OnPurchaseStatus().Remove({this, &BillingSceneController::OnPurchaseStatus});
        billing->OnPurchaseCompleted().Remove({this, &BillingSceneController::OnPurchaseCompleted});
    }
    SceneServiceController::Unsubscribe();
}

void BillingSceneController::OnPurchaseStatus(const PurchaseStatusRecord& record) {
    if (auto* bus = GetEventManager())
        bus->Publish(PurchaseStatusEvent(record.productId, record.state, record.currency, record.price));
}

void BillingSceneController::OnPurchaseCompleted(const PurchaseCompletedRecord& record) {
    // Published whether or not the purchase is valid; listeners must look at the flag.
    if (auto* bus = GetEventManager())
        bus->Publish(PurchaseCompletedEvent(record.paymentId, record.inAppPrice, record.inAppName,
                                            record.inAppCurrencyIsoCode, record.isValid));
}

}  // namespace services
