/*
 * Turns the shop's store calls into calls on the billing service and hands the answers back as the
 * shop's own types. The purchase coroutines await the service and return a StoreOrder, whose
 * OrderId is the transaction id of a successful purchase; MarkDelivered and Confirm later name the
 * order to the service by that id. The IShopStore defaults at the top need nothing but Purchase,
 * so a simpler store still yields orders, without an id.
 */
#include "game/monetisation/shop/ShopStore.h"

#include "services/billing/BillingService.h"
#include "services/billing/InAppEntity.h"
#include "services/core/ServicesManager.h"
#include "platform/runtime/Log.h"

namespace game {

platform::Task<StorePurchase> IShopStore::PurchaseOrder(std::string productId) {
    // The product id is copied into the order first, because the call below moves the string away.
    StoreOrder order{productId, std::string()};
    // Nothing of this object is touched after the await.
    services::Result outcome = co_await Purchase(std::move(productId));
    co_return StorePurchase{std::move(outcome), std::move(order)};
}

// PurchaseOrder is virtual, so a store that overrides only that one gets its own version called
// here too.
platform::Task<StorePurchase> IShopStore::PurchaseOrderWithPayload(std::string productId, std::string) {
    return PurchaseOrder(std::move(productId));
}

services::BillingService* BillingShopStore::Service() {
    services::ServicesManager* manager = services::ServicesManager::Instance();
    return manager ? manager->Get<services::BillingService>() : nullptr;
}

bool BillingShopStore::IsConnected() const {
    const services::BillingService* service = Service();
    return service && service->IsConnected();
}

std::optional<StoreProduct> BillingShopStore::GetProduct(const std::string& productId) const {
    const services::BillingService* service = Service();
    // No service and an unknown product give the same empty answer, so a caller can't tell them
    // apart.
    if (!service) return std::nullopt;
    const services::InAppEntityPtr product = service->GetProduct(productId);
    if (!product) return std::nullopt;
    return StoreProduct{product->Price, product->PriceText, product->CurrencyCode};
}

// The product id is taken by value so that the coroutine owns it while suspended. After the await
// only the result is used, neither this object nor the service pointer.
platform::Task<services::Result> BillingShopStore::Purchase(std::string productId) {
    services::BillingService* service = Service();
    if (!service) co_return services::Result(false, "no billing service");
    const services::ValueResult<services::PurchaseData> result = co_await service->Purchase(std::move(productId));
    // Passes on the outcome alone; PurchaseOrder is the call that also keeps the transaction id.
    co_return services::Result(result);
}

platform::Task<StorePurchase> BillingShopStore::PurchaseOrder(std::string productId) {
    StoreOrder order{productId, std::string()};
    services::BillingService* service = Service();
    if (!service) co_return StorePurchase{services::Result(false, "no billing service"), order};
    const services::ValueResult<services::PurchaseData> result = co_await service->Purchase(std::move(productId));
    // A failed purchase keeps the empty id, so Outcome must be checked before the order is treated
    // as paid.
    if (result.IsSuccess) order.OrderId = result.Data.transactionId;
    co_return StorePurchase{services::Result(result), order};
}

platform::Task<StorePurchase> BillingShopStore::PurchaseOrderWithPayload(std::string productId, std::string payload) {
    StoreOrder order{productId, std::string()};
    services::BillingService* service = Service();
    if (!service) co_return StorePurchase{services::Result(false, "no billing service"), order};
    const services::BillingPurchaseResult result =
        co_await service->PurchaseWithPayload(std::move(productId), std::move(payload));
    if (result.IsSuccess) order.OrderId = result.Data.transactionId;
    // The payload purchase has a result type of its own, so its success flag and error text are
    // copied over one by one.
    co_return StorePurchase{services::Result(result.IsSuccess, result.Error), order};
}

void BillingShopStore::MarkDelivered(const StoreOrder& order) {
    if (services::BillingService* service = Service()) service->MarkDelivered(order.OrderId);
}

void BillingShopStore::Confirm(const StoreOrder& order) {
    services::BillingService* service = Service();
    if (!service) return;
    const services::Result confirmed = service->ConfirmPurchase(order.OrderId);
    // A failed confirmation is only logged: the caller gets no sign of it, and nothing here tries
    // again.
    if (!confirmed.IsSuccess)
        platform::Log::Warning("[BillingShopStore] Order " + order.OrderId + " is not confirmed: " + confirmed.Error);
}

std::vector<StoreOrder> BillingShopStore::TakeUndelivered() {
    std::vector<StoreOrder> orders;
    services::BillingService* service = Service();
    // An empty list can thus also mean that the service isn't there yet, not just that no order is
    // waiting.
    if (!service) return orders;
    for (const services::PurchaseData& record : service->TakeUndelivered())
        orders.push_back(StoreOrder{record.ProductId(), record.transactionId});
    return orders;
}

// Without a service the handler is dropped and an empty connection returned. It isn't attached
// when the service appears later, so the caller has to connect again then; the two methods below
// work the same way.
platform::Connection BillingShopStore::ConnectOnUndelivered(std::function<void()> handler) {
    services::BillingService* service = Service();
    return service ? service->OnUndelivered().Connect(std::move(handler)) : platform::Connection();
}

platform::Connection BillingShopStore::ConnectOnConnected(std::function<void()> handler) {
    services::BillingService* service = Service();
    return service ? service->OnConnected().Connect(std::move(handler)) : platform::Connection();
}

platform::Connection BillingShopStore::ConnectOnFailPurchase(
    std::function<void(const std::string&, const std::string&)> handler) {
    services::BillingService* service = Service();
    return service ? service->OnPurchaseMessage().Connect(std::move(handler)) : platform::Connection();
}

} // namespace game
