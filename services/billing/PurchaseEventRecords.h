#pragma once
// The two records the billing service raises around every purchase; the
// game's billing glue republishes them on the event bus.

#include <string>
#include <utility>

namespace services {

// Raised for a successful purchase (isValid true) and for a paid purchase whose
// receipt the store does not sign for (isValid false): only a valid one is money paid.
struct PurchaseCompletedRecord {
    std::string paymentId;
    float inAppPrice = 0;
    std::string inAppName;
    std::string inAppCurrencyIsoCode;
    bool isValid = false;

    PurchaseCompletedRecord() = default;
    PurchaseCompletedRecord(std::string payment, float price, std::string name, std::string currencyIsoCode, bool valid)
        : paymentId(std::move(payment)), inAppPrice(price), inAppName(std::move(name)),
          inAppCurrencyIsoCode(std::move(currencyIsoCode)), isValid(valid) {}
};

// Raised once for every purchase, after purchase-completed when there is one.
struct PurchaseStatusRecord {
    std::string productId;
    std::string state;     // "Complete", or the error text of the failure
    std::string currency;  // always "Real": a real-money purchase
    float price = 0;

    PurchaseStatusRecord() = default;
    PurchaseStatusRecord(std::string product, std::string stateText, std::string currencyText, float priceValue)
        : productId(std::move(product)), state(std::move(stateText)), currency(std::move(currencyText)),
          price(priceValue) {}
};

} // namespace services
