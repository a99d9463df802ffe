#pragma once
// A purchase made with the game's currencies, as the analytics read it: what
// was bought (its id and kind), how many, and the price paid in each
// currency. Published on the bus, it reaches every listener of purchases.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"
#include "services/analytics/events/AccrualEvents.h"

namespace game {

class PurchaseRecord : public services::IPurchaseAnalyticsEvent {
    HF_EVENT_BODY(PurchaseRecord)
public:
    PurchaseRecord() = default;
    PurchaseRecord(std::string purchaseId, std::string purchaseType, std::int32_t purchaseAmount,
                   services::CurrencyPrices currencies)
        : purchaseId_(std::move(purchaseId)),
          purchaseType_(std::move(purchaseType)),
          purchaseAmount_(purchaseAmount),
          currencies_(std::move(currencies)) {}

    std::string PurchaseId() const override { return purchaseId_; }
    std::string PurchaseType() const override { return purchaseType_; }
    std::int32_t PurchaseAmount() const override { return purchaseAmount_; }
    services::CurrencyPrices Currencies() const override { return currencies_; }

    void SetPurchaseId(std::string id) { purchaseId_ = std::move(id); }
    void SetPurchaseType(std::string type) { purchaseType_ = std::move(type); }
    void SetPurchaseAmount(std::int32_t amount) { purchaseAmount_ = amount; }
    void SetCurrencies(services::CurrencyPrices currencies) { currencies_ = std::move(currencies); }

private:
    std::string purchaseId_;
    std::string purchaseType_;
    std::int32_t purchaseAmount_ = 0;
    services::CurrencyPrices currencies_;
};
HF_TYPE(PurchaseRecord, "Scripts.Shop.Model.PurchaseRecord", HF_BASES(services::IPurchaseAnalyticsEvent),
        .module = "Game")

}  // namespace game
