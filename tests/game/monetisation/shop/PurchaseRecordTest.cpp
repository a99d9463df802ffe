// A purchase record published on the bus reaches the listeners of purchases
// (the analytics listen by the purchase interface, not by the record's type)
// with what was bought, how many and each currency's price.
#include <gtest/gtest.h>

#include <vector>

#include "framework/events/EventManager.h"
#include "game/monetisation/shop/PurchaseRecord.h"
#include "platform/runtime/Object.h"

struct PurchaseHeard : platform::Object {
    HF_TYPE_BODY(PurchaseHeard)
public:
    void OnPurchase(const services::IPurchaseAnalyticsEvent& e) {
        std::string line = e.PurchaseId() + " " + e.PurchaseType() + " x" + std::to_string(e.PurchaseAmount());
        for (const auto& [currency, price] : e.Currencies()) line += " " + currency + "=" + std::to_string(price);
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};
HF_TYPE(PurchaseHeard, "Tests.Shop.PurchaseHeard", HF_BASES(platform::Object))

namespace {

TEST(PurchaseRecord, ReachesPurchaseListenersWithItsValues) {
    framework::EventManager bus;
    PurchaseHeard heard;
    bus.Subscribe<services::IPurchaseAnalyticsEvent>(&heard, &PurchaseHeard::OnPurchase);
    game::PurchaseRecord record("medkit", "SingleItem", 2, {{"gold", 30}, {"Tokens", 1}});
    bus.Publish(record);
    record.SetPurchaseId("coins_small");
    record.SetPurchaseType("Pack");
    record.SetPurchaseAmount(1);
    record.SetCurrencies({});
    bus.Publish(record);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"medkit SingleItem x2 gold=30 Tokens=1", "coins_small Pack x1"}));
}

}  // namespace
