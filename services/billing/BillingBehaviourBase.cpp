/*
 * Keeps a behaviour's products in two members that move in step: a map from id to entry for the
 * lookups and a list of ids for a stable order. SetDescriptions fills both through StoreProduct,
 * and the lookups only read them. The purchase-in-progress flag is cleared at Inject and later
 * changed through SetIsPurchaseInProgress, which tells listeners. The other methods are defaults
 * that suit a behaviour without a store.
 */
#include "services/billing/BillingBehaviourBase.h"

#include <memory>

#include "platform/runtime/Text.h"

namespace services {

BillingBehaviourBase::BillingBehaviourBase() = default;
BillingBehaviourBase::~BillingBehaviourBase() = default;

void BillingBehaviourBase::Inject(ServicesManager*) { purchaseInProgress_ = false; }

platform::Task<bool> BillingBehaviourBase::Initialize() { return platform::Task<bool>::FromResult(true); }

platform::Task<ValueResult<PurchaseData>> BillingBehaviourBase::AsyncPurchase(const std::string& productId) {
    // Nothing of this object is touched after the await.
    BillingPurchaseResult result = co_await AsyncPurchase(productId, std::string());
    // Both outcomes carry the data, so a caller can still read it after a refusal; the payload
    // half of the pair is dropped.
    if (result.IsFailed()) co_return Result::Failed.With(result.Error, result.Data);
    co_return Result::Success.With(result.Data);
}

bool BillingBehaviourBase::IsTypeSupported(InAppType) const { return true; }

platform::Task<ValueResult<std::vector<PurchaseData>>> BillingBehaviourBase::FetchUnconfirmed() {
    return platform::Task<ValueResult<std::vector<PurchaseData>>>::FromResult(
        Result::Success.With(std::vector<PurchaseData>()));
}

Result BillingBehaviourBase::ConfirmPurchase(const PurchaseData&) { return Result(true, ""); }

bool BillingBehaviourBase::TryGetProduct(const std::string& id, InAppEntityPtr& entity) const {
    entity = GetProduct(id);
    return entity != nullptr;
}

bool BillingBehaviourBase::TryGetSubscription(const std::string& id, SubscriptionEntity& subscription) const {
    auto it = subscriptions_.find(id);
    if (it == subscriptions_.end()) {
        // Clears what the caller passed in, so a miss cannot leave an earlier record behind.
        subscription = SubscriptionEntity{};
        return false;
    }
    subscription = it->second;
    return true;
}

InAppEntityPtr BillingBehaviourBase::GetProduct(const std::string& productId) const {
    auto it = products_.find(productId);
    return it == products_.end() ? nullptr : it->second;
}

std::vector<InAppEntityPtr> BillingBehaviourBase::Products() const {
    std::vector<InAppEntityPtr> entries;
    entries.reserve(productOrder_.size());
    // at would throw for an id without an entry; StoreProduct lists an id only after putting it
    // into the map.
    for (const std::string& id : productOrder_) entries.push_back(products_.at(id));
    return entries;
}

std::vector<SubscriptionEntity> BillingBehaviourBase::Subscriptions() const {
    std::vector<SubscriptionEntity> records;
    records.reserve(subscriptions_.size());
    for (const auto& [id, record] : subscriptions_) records.push_back(record);
    return records;
}

void BillingBehaviourBase::SetIsPurchaseInProgress(bool value) {
    if (value == purchaseInProgress_) return;
    // Set before the event, so a listener that reads the flag sees the new value.
    purchaseInProgress_ = value;
    onPurchaseInProgressChanged_.Invoke(value);
}

void BillingBehaviourBase::StoreProduct(const InAppEntityPtr& entity) {
    // The entity must not be null. Storing ids a, b, a leaves the order a, b, with a's second
    // entry in the map.
    auto [it, added] = products_.insert_or_assign(entity->Id, entity);
    if (added) productOrder_.push_back(entity->Id);
}

void BillingBehaviourBase::SetDescriptions(const std::vector<ProductDescription>& descriptions) {
    for (const ProductDescription& description : descriptions) {
        auto entity = std::make_shared<InAppEntity>();
        entity->Id = description.id;
        entity->StoreId = description.GetId(Market());
        entity->Available = false;
        entity->Type = description.type;
        entity->CurrencyCode = description.defaultCurrencyCode;
        entity->Price = platform::Decimal::FromFloat(description.defaultPrice);
        entity->PriceText = platform::FloatToRoundTrip(description.defaultPrice) + description.defaultCurrencyCode;
        // Stored before the event, so a listener that looks the id up finds this entry.
        StoreProduct(entity);
        onProductUpdated_.Invoke(entity);
    }
}

void BillingBehaviourBase::NotifyProductUpdated(const InAppEntityPtr& entity) { onProductUpdated_.Invoke(entity); }

} // namespace services
