#pragma once
// What the shop needs of the store: whether it is connected, a product's
// price, a purchase by product id, and the connected and failed-purchase
// notices; and the confirm step of a paid order: the shop grants it, marks it
// delivered, saves, and only then confirms it, so an order the store paid is
// granted exactly once however the game ends. Paid orders whose grant was never
// saved come back through TakeUndelivered. BillingShopStore is the game's: the billing service of the running
// services, looked up on each use (none before the services exist: not
// connected, no product, a purchase fails with "no billing service"). Tests
// give the purchase controller a scripted store instead.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "services/core/Result.h"

namespace services {
class BillingService;
}

namespace game {

// A paid order: its product and the store's order id (empty where the store
// keeps none, such as a development build's store-less purchases).
struct StoreOrder {
    std::string ProductId;
    std::string OrderId;
};

struct StorePurchase {
    services::Result Outcome;
    StoreOrder Order;
};

struct StoreProduct {
    platform::Decimal Price;  // localised price
    std::string PriceText;    // as the store shows it
    std::string CurrencyCode; // ISO code
};

class IShopStore {
public:
    virtual ~IShopStore() = default;
    virtual bool IsConnected() const = 0;
    virtual std::optional<StoreProduct> GetProduct(const std::string& productId) const = 0;
    // Completes with the store's outcome; a failure carries the store's error text.
    virtual platform::Task<services::Result> Purchase(std::string productId) = 0;
    [[nodiscard]] virtual platform::Connection ConnectOnConnected(std::function<void()> handler) = 0;
    // (product, reason) of every failed purchase.
    [[nodiscard]] virtual platform::Connection ConnectOnFailPurchase(
        std::function<void(const std::string&, const std::string&)> handler) = 0;

    // The purchase with the order it paid; by default Purchase's outcome with no order id.
    virtual platform::Task<StorePurchase> PurchaseOrder(std::string productId);
    // The same with a payload the store keeps with the order; by default the payload is dropped.
    virtual platform::Task<StorePurchase> PurchaseOrderWithPayload(std::string productId, std::string payload);
    // Writes the order as granted into the state the next save commits.
    virtual void MarkDelivered(const StoreOrder&) {}
    // After the grant's save: the store may forget the order.
    virtual void Confirm(const StoreOrder&) {}
    // Paid orders whose grant was never saved; taking them makes them the caller's.
    virtual std::vector<StoreOrder> TakeUndelivered() { return {}; }
    [[nodiscard]] virtual platform::Connection ConnectOnUndelivered(std::function<void()>) { return {}; }
};

class BillingShopStore final : public IShopStore {
public:
    bool IsConnected() const override;
    std::optional<StoreProduct> GetProduct(const std::string& productId) const override;
    platform::Task<services::Result> Purchase(std::string productId) override;
    platform::Connection ConnectOnConnected(std::function<void()> handler) override;
    platform::Connection ConnectOnFailPurchase(
        std::function<void(const std::string&, const std::string&)> handler) override;
    platform::Task<StorePurchase> PurchaseOrder(std::string productId) override;
    platform::Task<StorePurchase> PurchaseOrderWithPayload(std::string productId, std::string payload) override;
    void MarkDelivered(const StoreOrder& order) override;
    void Confirm(const StoreOrder& order) override;
    std::vector<StoreOrder> TakeUndelivered() override;
    platform::Connection ConnectOnUndelivered(std::function<void()> handler) override;

private:
    static services::BillingService* Service();
};

} // namespace game
