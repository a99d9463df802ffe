/*
 * Copies store products into the billing service's own records. ToEntity is the shared first step,
 * and ToPurchaseData builds on it, adding the subscription record where there is one and an order
 * id picked from the receipt. Subscription answers go through a cache owned by the converter
 * object, which GetSubscriptionEntity and ToPurchaseData share; the static methods keep no state.
 */
#include "services/billing/store/EngineProductConverter.h"

#include <algorithm>
#include <cctype>

namespace services {

namespace {

// Only an outright True counts; every other answer becomes false in the record.
bool Yes(platform::StoreAnswer answer) { return answer == platform::StoreAnswer::True; }

bool IsBlank(const std::string& text) {
    // Taking unsigned char matters: isspace is undefined for the negative values a plain char can
    // hold.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

InAppEntityPtr EngineProductConverter::ToEntity(const platform::StoreProduct& product) {
    auto entity = std::make_shared<InAppEntity>();
    entity->Id = product.definition.id;
    entity->StoreId = product.definition.storeSpecificId;
    entity->Available = product.availableToPurchase;
    // The cast carries the number over, so both enums must give the same value to the same kind of
    // product.
    entity->Type = static_cast<InAppType>(product.definition.type);
    entity->Price = product.metadata.localizedPrice;
    entity->PriceText = product.metadata.localizedPriceString;
    entity->CurrencyCode = product.metadata.isoCurrencyCode;
    entity->Description = product.metadata.localizedDescription;
    entity->Title = product.metadata.localizedTitle;
    return entity;
}

SubscriptionEntity EngineProductConverter::GetSubscriptionEntity(const platform::StoreProductPtr& product,
                                                                 const IntroJson& introJson) {
    SubscriptionEntity record;
    if (!product) return record;
    const std::string& id = product->definition.id;
    auto cached = subscriptions_.find(id);
    // Compares the pointers, not the contents: a new product object under the same id replaces the
    // entry, while the same object reuses it without calling introJson again.
    if (cached == subscriptions_.end() || cached->second.product != product) {
        CachedInfo info{product, product->subscription, introJson ? introJson(id) : std::string()};
        cached = subscriptions_.insert_or_assign(id, std::move(info)).first;
    }
    // The store has nothing to say of a product without a receipt.
    if (product->receipt.empty() || !cached->second.info) return record;
    const platform::StoreSubscriptionInfo& info = *cached->second.info;
    record.isExpired = Yes(info.isExpired);
    record.isAutoRenewing = Yes(info.isAutoRenewing);
    record.isIntroductoryPricePeriod = Yes(info.isIntroductoryPricePeriod);
    record.isFreeTrial = Yes(info.isFreeTrial);
    record.isSubscribed = Yes(info.isSubscribed);
    // Stays unset, rather than false, for a subscription that does not renew, so the cancel date
    // below is not filled in for it either.
    if (record.isAutoRenewing) record.isCancelled = Yes(info.isCancelled);
    if (record.isSubscribed) {
        record.expireDate = info.expireDate;
        record.remainingTime = info.remainingTime;
    }
    if (record.isCancelled.value_or(false)) record.cancelDate = info.cancelDate;
    if (record.isIntroductoryPricePeriod) {
        record.introductoryPricePeriod = info.introductoryPricePeriod;
        record.introductoryPrice = info.introductoryPrice;
        record.introductoryPriceCycles = info.introductoryPriceCycles;
    }
    if (record.isFreeTrial) {
        record.freeTrialPeriod = info.freeTrialPeriod;
        record.freeTrialPeriodText = info.freeTrialPeriodText;
    }
    return record;
}

std::string EngineProductConverter::AnalyticsOrderId(const platform::StoreProduct& product) {
    const std::string& receipt = product.receipt;
    if (receipt.empty() || IsBlank(receipt)) return product.transactionId;
    const std::size_t marker = receipt.find("GPA.");
    // With a receipt such as {"orderId":"GPA.1234-5678-9012-34567"} the marker is at 12 and the 24
    // characters from there are the whole id. A receipt that begins with the marker gives the
    // transaction id instead.
    if (marker == std::string::npos || marker < 1) return product.transactionId;
    return receipt.substr(marker, 24);
}

PurchaseData EnginePurchaseConverter::ToPurchaseData(const platform::StoreProductPtr& product) {
    if (!product) return PurchaseData();
    InAppEntityPtr entry = ToEntity(*product);
    InAppData data = product->definition.type == platform::StoreProductType::Subscription
                         ? InAppData(entry, GetSubscriptionEntity(product))
                         : InAppData(entry);
    PurchaseData record(std::move(data), product->receipt, product->transactionId, AnalyticsOrderId(*product),
                        std::nullopt);
    record.storeProduct = product;
    return record;
}

} // namespace services
