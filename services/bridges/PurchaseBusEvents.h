/*
 * Two bus events carry purchase reports to listeners: one for each status change, with open fields
 * that are also declared as a record, and one for a completed purchase, read through getters only.
 * Both copy their values in, so they do not depend on the service's report after construction.
 */
#pragma once
// The billing service's purchase reports as bus events, for game code and the
// analytics aggregates ("Purchase Real Payment").
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

struct PurchaseStatusEvent : framework::IEvent {
    HF_EVENT_BODY(PurchaseStatusEvent)
    PurchaseStatusEvent(std::string bundleId = {}, std::string callback = {}, std::string currencyType = {},
                        float currencyValue = 0)
        : BundleID(std::move(bundleId)), Callback(std::move(callback)), CurrencyType(std::move(currencyType)),
          CurrencyValue(currencyValue) {}
    // BillingSceneController puts the report's product id here.
    std::string BundleID;
    // Holds the purchase state as text, not a function to call.
    std::string Callback;
    std::string CurrencyType;
    float CurrencyValue;
};
// Names the fields one by one, so renaming a field above means changing it here too.
HF_RECORD(PurchaseStatusEvent, BundleID, Callback, CurrencyType, CurrencyValue)
HF_TYPE(PurchaseStatusEvent, "Services.Billing.PurchaseStatusEvent", HF_BASES(framework::IEvent), .module = "Services",
        .stableName = "Purchase Real Payment")

class PurchaseCompletedEvent : public framework::IEvent {
    HF_EVENT_BODY(PurchaseCompletedEvent)
    PurchaseCompletedEvent(std::string paymentId, float inAppPrice, std::string inAppName, std::string isoCode, bool isValid)
        : paymentId_(std::move(paymentId)), inAppPrice_(inAppPrice), inAppName_(std::move(inAppName)),
          isoCode_(std::move(isoCode)), isValid_(isValid) {}
    const std::string& PaymentId() const { return paymentId_; }
    float InAppPrice() const { return inAppPrice_; }
    const std::string& InAppName() const { return inAppName_; }
    const std::string& InAppCurrencyISOCode() const { return isoCode_; }
    // A completed purchase can still be invalid, so check this before counting the price as paid.
    bool IsValid() const { return isValid_; }

private:
    std::string paymentId_;
    float inAppPrice_;
    std::string inAppName_;
    std::string isoCode_;
    bool isValid_;
};
HF_TYPE(PurchaseCompletedEvent, "Services.Billing.PurchaseCompletedEvent", HF_BASES(framework::IEvent),
        .module = "Services")

}  // namespace services
