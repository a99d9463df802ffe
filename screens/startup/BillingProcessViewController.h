#pragma once
// The busy mark of a store purchase: its object is shown while the billing
// service has a purchase running and hidden otherwise, so the player sees the
// game is waiting for the store. It follows the service from the moment the
// scene hands it over until this object goes.

#include "framework/models/EmptyModel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "services/billing/BillingService.h"
#include "services/controllers/SceneServiceController.h"

namespace platform {
class GameObject;
}

namespace ui {

class BillingProcessViewController
    : public services::SceneServiceController<services::BillingService, framework::EmptyModel> {
    HF_TYPE_BODY(BillingProcessViewController)
public:
    platform::WeakRef<platform::GameObject> busyMark;

    void Apply(bool busy);

protected:
    void InjectHandler() override;
    void DisposeServiceControllerHandler() override;

private:
    platform::Connection changed_;
};
HF_TYPE(BillingProcessViewController, "Scripts.Billing.BillingProcessViewController",
        HF_BASES(services::SceneServiceController<services::BillingService, framework::EmptyModel>),
        .module = "Game")
HF_RECORD(BillingProcessViewController, busyMark)

}  // namespace ui
