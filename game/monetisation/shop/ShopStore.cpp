#include "game/monetisation/shop/ShopStore.h"

#include "services/billing/BillingService.h"
#include "services/billing/InAppEntity.h"
#include "services/core/ServicesManager.h"

namespace game {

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
    if (!service) return std::nullopt;
    const services::InAppEntityPtr product = service->GetProduct(productId);
    if (!product) return std::nullopt;
    return StoreProduct{product->Price, product->PriceText, product->CurrencyCode};
}

platform::Task<services::Result> BillingShopStore::Purchase(std::string productId) {
    services::BillingService* service = Service();
    if (!service) co_return services::Result(false, "no billing service");
    const services::ValueResult<services::PurchaseData> result = co_await service->Purchase(std::move(productId));
    co_return services::Result(result);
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
