/*
 * Mirrors the billing service's purchase flag onto the active state of one scene object.
 */
#include "screens/startup/BillingProcessViewController.h"

#include "platform/engine/GameObject.h"

namespace ui {

void BillingProcessViewController::InjectHandler() {
    services::BillingService* billing = GetService();
    if (!billing) return;
    changed_ = billing->OnChangeProcessPurchase().Connect([this](bool busy) { Apply(busy); });
    // The connection reports only changes, so a purchase already running is picked up here.
    Apply(billing->IsProcessPurchase());
}

void BillingProcessViewController::DisposeServiceControllerHandler() { changed_.Disconnect(); }

void BillingProcessViewController::Apply(bool busy) {
    if (platform::GameObject* mark = busyMark.Get()) mark->SetActive(busy);
}

}  // namespace ui
