#pragma once
// Republishes the billing service's purchase reports on the bus while its
// object is enabled: every purchase status as a PurchaseStatusEvent and every
// completed purchase as a PurchaseCompletedEvent. Enabling and disabling
// again and again leaves one handler of each kind on the service while
// enabled and none while disabled.
#include "framework/models/EmptyModel.h"
#include "services/billing/BillingService.h"
#include "services/billing/PurchaseEventRecords.h"
#include "services/controllers/SceneServiceController.h"

namespace services {

class BillingSceneController : public SceneServiceController<BillingService, framework::EmptyModel> {
    HF_TYPE_BODY(BillingSceneController)
public:
    void Subscribe() override;
    void Unsubscribe() override;
    BillingService* Billing() const { return GetService(); }

    void OnPurchaseStatus(const PurchaseStatusRecord& record);
    void OnPurchaseCompleted(const PurchaseCompletedRecord& record);
};
HF_TYPE(BillingSceneController, "Services.Billing.BillingSceneController",
        HF_BASES(services::SceneServiceController<services::BillingService, framework::EmptyModel>),
        .module = "Services")

}  // namespace services
