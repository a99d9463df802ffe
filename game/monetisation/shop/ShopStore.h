#pragma once
// What the shop needs of the store: whether it is connected, a product's
// price, a purchase by product id, and the connected and failed-purchase
// notices. BillingShopStore is the game's: the billing service of the running
// services, looked up on each use (none before the services exist: not
// connected, no product, a purchase fails with "no billing service"). Tests
// give the purchase controller a scripted store instead.

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "services/core/Result.h"

namespace services {
class BillingService;
}

namespace game {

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
};

class BillingShopStore final : public IShopStore {
public:
    bool IsConnected() const override;
    std::optional<StoreProduct> GetProduct(const std::string& productId) const override;
    platform::Task<services::Result> Purchase(std::string productId) override;
    platform::Connection ConnectOnConnected(std::function<void()> handler) override;
    platform::Connection ConnectOnFailPurchase(
        std::function<void(const std::string&, const std::string&)> handler) override;

private:
    static services::BillingService* Service();
};

} // namespace game
