/*
 * Prices rewards in two ways. A reward sold through the store is priced by the billing product its
 * entity's PurchaseId names: RefreshPrices hands those prices to the model, while GetPrice and
 * GetPriceText look the product up at the time of the call. A pack put together at run time
 * arrives on the event bus as a DynamicPackRequest, is valued by PackValue, matched to a bundle
 * and put into the model before the events about it go out. Initialize and Subscribe set up the
 * billing and bus connections, and Unsubscribe ends both.
 */
#include "game/monetisation/rewards/PriceController.h"

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/items/ItemController.h"
#include "game/monetisation/rewards/PriceStaticConfig.h"
#include "platform/runtime/Log.h"
#include "services/billing/InAppEntity.h"

namespace game {

std::string PriceController::GetPriceText(std::int32_t rewardId) const {
    const RewardProvider* rewards = GetModel();
    if (!rewards) return {};
    const auto found = rewards->RewardEntities().find(rewardId);
    if (found == rewards->RewardEntities().end() || !found->second) return {};
    const std::string& purchase = found->second->PurchaseId;
    // Tested before the billing lookup, so a dynamic pack gets its fixed text even while there is
    // no billing service.
    if (purchase == RewardConfig::kDynamicPurchase) return kDynamicPriceText;
    const services::BillingService* billing = GetService();
    if (!billing || purchase.empty()) return {};
    const services::InAppEntityPtr product = billing->GetProduct(purchase);
    return product ? product->PriceText : std::string();
}

std::optional<double> PriceController::GetPrice(std::int32_t rewardId) const {
    const RewardProvider* rewards = GetModel();
    if (!rewards) return std::nullopt;
    const auto found = rewards->RewardEntities().find(rewardId);
    if (found == rewards->RewardEntities().end() || !found->second) return std::nullopt;
    const std::string& purchase = found->second->PurchaseId;
    if (purchase == RewardConfig::kDynamicPurchase) return -1.0;
    const services::BillingService* billing = GetService();
    if (!billing || purchase.empty()) return std::nullopt;
    const services::InAppEntityPtr product = billing->GetProduct(purchase);
    if (!product) return std::nullopt;
    return product->Price.ToDouble();
}

std::optional<double> PriceController::PackValue(const std::vector<RewardItem>& items, const ItemIdLookup& itemId,
                                                 const ItemValueLookup& itemValue) {
    double sum = 0.0;
    bool known = true;
    for (const RewardItem& item : items) {
        const std::optional<std::int32_t> id = itemId ? itemId(item.ItemName) : std::nullopt;
        const std::optional<std::int32_t> value = id && itemValue ? itemValue(*id) : std::nullopt;
        if (!value) {
            platform::Log::Error("Item ID = -1 and value not Found: '" + item.ItemName +
                                 "'; the pack is not priced");
            // The loop goes on after a failure so that one call logs every unknown item; the flag
            // then discards the whole sum.
            known = false;
            continue;
        }
        sum += static_cast<double>(item.Count) * *value;
    }
    if (!known) return std::nullopt;
    // Count 3 at value 50 and Count 10 at value 20 sum to 350 and give 3.5. An empty list gives 0,
    // which is a known value and not none.
    return 0.01 * sum;
}

void PriceController::OnPackRequest(const DynamicPackRequest& request) {
    RewardProvider* rewards = GetModel();
    if (!rewards) return;
    ItemIdLookup itemId = itemId_;
    if (!itemId)
        itemId = [](std::string_view name) -> std::optional<std::int32_t> {
            ItemController* items = ItemController::Controller();
            const auto id = items ? items->ItemIdByName(name) : std::nullopt;
            return id ? std::optional<std::int32_t>(static_cast<std::int32_t>(*id)) : std::nullopt;
        };
    const std::optional<double> value =
        PackValue(request.RewardItems, itemId, [rewards](std::int32_t id) { return rewards->FindItemValue(id); });
    if (!value) return;
    // The step must be strictly above the value: 3.5 gives bundle4, 4.0 gives bundle5, and 12.5
    // passes over the steps up to 10 and gives bundle15. From 100 upwards no step is greater, so
    // bundle100 is used.
    const std::string purchase(PriceStaticConfig::BundleFor(*value));
    // Replaced before the events are published, so a listener that asks for this reward's price
    // already finds the new product.
    rewards->ReplaceRewardEntity(std::make_shared<RewardEntity>(request.RewardId, request.RewardItems, purchase));
    if (framework::EventManager* bus = GetEventManager()) {
        bus->Publish(PlacementValueEvent(PlacementValueType::SelectItemResourcesEvent, static_cast<float>(*value), true));
        bus->Publish(BlueprintRewardEvent(request.BlueprintID, purchase));
    }
}

void PriceController::Subscribe() {
    SceneServiceController::Subscribe();
    // The flag keeps a repeated call from adding the handler twice. It stays false without a bus,
    // so a later call can still subscribe.
    if (framework::EventManager* bus = GetEventManager(); bus && !subscribed_) {
        bus->Subscribe<DynamicPackRequest>(this, &PriceController::OnPackRequest);
        subscribed_ = true;
    }
}

void PriceController::RefreshPrices() {
    RewardProvider* rewards = GetModel();
    const services::BillingService* billing = GetService();
    if (!rewards || !billing) return;
    rewards->UpdatePrices([billing](const std::string& purchase) -> std::optional<double> {
        const services::InAppEntityPtr product = billing->GetProduct(purchase);
        if (!product) return std::nullopt;
        return product->Price.ToDouble();
    });
}

void PriceController::Initialize() {
    SceneServiceController::Initialize();
    // The handler is only needed while billing is not connected yet; the refresh below covers a
    // service that already is. Testing connected_ prevents a second handler when Initialize runs
    // again.
    if (services::BillingService* billing = GetService(); billing && !billing->IsConnected() && !connected_.Connected())
        connected_ = billing->OnConnected().Connect([this] { RefreshPrices(); });
    RefreshPrices();
}

void PriceController::Unsubscribe() {
    // The handler captures this, so it must be gone before the controller is.
    connected_.Disconnect();
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_)
        bus->Unsubscribe<DynamicPackRequest>(this, &PriceController::OnPackRequest);
    subscribed_ = false;
    SceneServiceController::Unsubscribe();
}

void PriceController::OnDestroy() {
    Unsubscribe();
    SceneServiceController::OnDestroy();
}

}  // namespace game
