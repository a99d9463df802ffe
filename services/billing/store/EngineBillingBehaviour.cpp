/*
 * Drives the store client through initialize, connect, purchase, restore and confirm, mostly as
 * coroutines over the base's product table. Initialize has to come first, because it makes the
 * client that the other steps use; a purchase or a restore then connects by itself when needed.
 * The converter turns store products into purchase records, and the receipts of new purchases and
 * of unconfirmed orders are verified before their records are handed out. Apart from Initialize,
 * the coroutines copy the shared living_ flag before they wait and test it when they resume, since
 * the members may be gone by then.
 */
#include "services/billing/store/EngineBillingBehaviour.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/billing/BillingService.h"
#include "services/billing/store/StoreTimeout.h"
#include "services/core/ServicesManager.h"

namespace services {

namespace {

std::string Tagged(std::string_view text) { return std::string(EngineBillingBehaviour::kTag) + std::string(text); }

// The engine is tested first, so the platform is asked for only while an engine exists.
bool OnAndroid() {
    return platform::Engine::CurrentOrNull() && platform::Application::platform() == platform::RuntimePlatform::Android;
}

} // namespace

EngineBillingBehaviour::EngineBillingBehaviour() = default;

EngineBillingBehaviour::~EngineBillingBehaviour() {
    // First, so that the waits Dispose ends find the behaviour gone.
    *living_ = false;
    // There is no client when Initialize never ran or could not get a store.
    if (client_) client_->Dispose();
}

// No separator is put after ConsoleAddress, so the address must end with its own. With account
// "12" and app "34" the result is the address followed by 12/app/34/managed-products, and
// GetProductLink adds /sku-gold for the id "gold".
std::optional<std::string> EngineBillingBehaviour::Link() const {
    return settings_.ConsoleAddress + settings_.DeveloperAccountId + "/app/" + settings_.AppId + "/managed-products";
}

std::optional<std::string> EngineBillingBehaviour::GetProductLink(const std::string& apiId) const {
    return *Link() + "/sku-" + apiId;
}

// A missing manager, collection, entry or behaviour settings leaves settings_ as it is. When they
// are found, the whole of settings_ is overwritten, including what SetSettings stored earlier, so
// SetSettings must come after Inject to win.
void EngineBillingBehaviour::Inject(ServicesManager* servicesManager) {
    BillingBehaviourBase::Inject(servicesManager);
    const ServiceSettingsCollection* collection = servicesManager ? servicesManager->SettingsCollection() : nullptr;
    const ServiceSettings* entry = collection ? collection->Find<BillingService>() : nullptr;
    if (const auto* settings = entry ? entry->GetBehaviour<EngineBillingSettings>() : nullptr) settings_ = *settings;
}

// Seconds become milliseconds: 30 gives 30000, while 0 and negative values both give 0.
int EngineBillingBehaviour::TimeoutMs() const { return settings_.TimeoutSeconds < 1 ? 0 : settings_.TimeoutSeconds * 1000; }

std::shared_ptr<EnginePurchaseConverter> EngineBillingBehaviour::CreateConverter(platform::IStoreBilling* store) const {
    return std::make_shared<EnginePurchaseConverter>(store);
}

platform::Task<bool> EngineBillingBehaviour::Initialize() {
    // The client is made once. A later call, for instance after a failed initialization, reuses it
    // and only sends the product definitions again, so a store passed to SetStore after that point
    // is not picked up.
    if (!client_) {
        std::shared_ptr<platform::IStoreBilling> store = store_;
        if (!store) {
            // This text stays the reason when there is no engine; otherwise CreateStore gets the
            // string to put its own reason in.
            std::string error = "no engine gives the content and data folders";
            if (auto* engine = platform::Engine::CurrentOrNull())
                store = settings_.CreateStore(engine->Options().contentDir, engine->Options().dataDir, error);
            if (!store) {
                platform::Log::Warning(Tagged(" The store cannot be made: " + error));
                co_return false;
            }
        }
        client_ = std::make_unique<EngineStoreClient>(std::move(store));
    }
    std::vector<platform::StoreProductDefinition> definitions;
    for (const InAppEntityPtr& entry : Products())
        definitions.push_back({entry->Id, entry->StoreId, static_cast<platform::StoreProductType>(entry->Type)});
    // The definitions are a local of this coroutine, so they stay alive until the client has
    // finished with them.
    const Result result = co_await client_->Initialize(definitions);
    if (!result.IsSuccess) platform::Log::Info(Tagged(" The store client failed to initialize, error: " + result.Error));
    co_return result.IsSuccess;
}

// There are three outcomes: a failure, a success with true, and a success with false when a
// product is priced in the blocked currency. Callers therefore have to look at both IsFailed and
// Data, as AsyncPurchase and AsyncRestore do.
platform::Task<ValueResult<bool>> EngineBillingBehaviour::Connect() {
    if (!client_) {
        SetIsConnected(false);
        co_return Result::Failed.With(std::string("Not Initialized"), false);
    }
    const std::shared_ptr<bool> self = living_;
    // A time-out yields an ordinary failed Result, so it takes the same path below as a connection
    // the store refused.
    const Result connect = co_await detail::Within(client_->Connect(), TimeoutMs(),
                                                   Result::Failed.WithError("Connect timed out"));
    if (!*self) co_return Result::Failed.With(std::string("Disposed"), false);
    if (!connect.IsSuccess) {
        platform::Log::Error(Tagged(" Connect failed: " + connect.Error));
        SetIsConnected(false);
        co_return Result::Failed.With(connect.Error, false);
    }
    SetIsConnected(true);
    converter_ = CreateConverter(client_->Store());
    bool blocked = false;
    for (const platform::StoreProductPtr& product : client_->Products()) {
        if (!product) continue;
        // Tested before availability, so a product that cannot be bought still counts towards
        // blocking. One match among many products is enough, and an empty code blocks nothing.
        if (!settings_.BlockedCurrencyCode.empty() && product->metadata.isoCurrencyCode == settings_.BlockedCurrencyCode)
            blocked = true;
        if (!product->availableToPurchase) {
            platform::Log::Info(Tagged(" Not available: " + product->definition.id + " - " +
                                       product->definition.storeSpecificId));
            continue;
        }
        const InAppEntityPtr entry = converter_->ToPurchaseData(product).inAppData.entity;
        platform::Log::Info(Tagged(" " + entry->Id + ": " + entry->PriceText));
        // The table is updated before listeners are told, so that one which looks the product up
        // finds the store's entry rather than the configured one.
        StoreProduct(entry);
        NotifyProductUpdated(entry);
    }
    co_return Result::Success.With(!blocked);
}

PurchaseData EngineBillingBehaviour::MakePurchaseData(const std::string& productId,
                                                      std::optional<std::string> payload) const {
    SubscriptionEntity subscription;
    InAppData data = TryGetSubscription(productId, subscription) ? InAppData(GetProduct(productId), subscription)
                                                                 : InAppData(GetProduct(productId));
    return PurchaseData(std::move(data), std::string(), std::string(), std::string(), std::move(payload));
}

// The message goes to the event and the error into the result. They differ only for a failed
// connect, where the letter case of "Not Initialized" is not the same, so code that compares
// either text must use the right one.
BillingPurchaseResult EngineBillingBehaviour::Fail(const std::string& productId,
                                                   const std::optional<std::string>& payload, const std::string& error,
                                                   const std::string& message) {
    onPurchaseMessage_.Invoke(productId, message);
    return Result::Failed.With(error, MakePurchaseData(productId, payload), payload);
}

// The verifier is built for each check, so a key changed through SetSettings applies from the next
// one. It is given the store-specific id, not the catalogue id that the rest of this class uses.
bool EngineBillingBehaviour::Verified(const platform::StoreProduct& product) const {
    return ReceiptVerifier(settings_.ReceiptPublicKey)
        .IsValid(product.receipt, product.definition.storeSpecificId, product.transactionId);
}

platform::Task<BillingPurchaseResult> EngineBillingBehaviour::AsyncPurchase(const std::string& productIdRef,
                                                                            std::optional<std::string> payload) {
    // The caller's string may be gone after the first wait, so the coroutine keeps its own copy.
    const std::string productId = productIdRef;
    const std::shared_ptr<bool> self = living_;
    // Prepared while the behaviour surely exists, so that the exits after its destruction need no
    // member.
    BillingPurchaseResult gone = Result::Failed.With(std::string("Disposed"), PurchaseData(), payload);
    if (!IsConnected()) {
        const ValueResult<bool> connect = co_await Connect();
        if (!*self) co_return gone;
        if (connect.IsFailed() || !connect.Data) co_return Fail(productId, payload, "Not Initialized", "Not initialized");
    }
    if (OnAndroid() && payload && !payload->empty())
        platform::Log::Warning(Tagged(" " + Name() + " don't support payload"));
    co_await platform::Yield();
    if (!*self) co_return gone;
    // Nothing waits between this test and setting the flag, so two calls cannot both pass: the
    // first to resume from the yield sets the flag and the second fails here. Putting a wait
    // between the two steps would break the rule of one purchase at a time.
    if (IsPurchaseInProgress())
        co_return Fail(productId, payload, "Already in process purchase", "Already in process purchase");
    SetIsPurchaseInProgress(true);
    // Unlike connect and restore, this wait has no time-out, so the in-progress flag stays set
    // until the client answers.
    const ValueResult<platform::StoreOrder> bought = co_await client_->PurchaseAsync(productId);
    if (!*self) co_return gone;
    co_await platform::Yield();
    if (!*self) co_return gone;
    // Cleared before any outcome is reported, so listeners of either event already find no
    // purchase in progress.
    SetIsPurchaseInProgress(false);
    if (bought.IsFailed()) co_return Fail(productId, payload, bought.Error, bought.Error);
    const platform::StoreProductPtr product = bought.Data.items.front().product;
    if (!Verified(*product)) {
        // Never delivered nor confirmed: the store takes an unconfirmed payment back.
        platform::Log::Warning(Tagged(" The receipt of order " + product->transactionId + " for " + productId +
                                      " does not verify"));
        co_return Fail(productId, payload, std::string(kReceiptNotValid), std::string(kReceiptNotValid));
    }
    if (!converter_) converter_ = CreateConverter(client_->Store());
    PurchaseData record = converter_->ToPurchaseData(product);
    record.payload = payload;
    record.pending = true;
    // A consumable can be bought again and stays available. Any other type, subscriptions
    // included, is switched off in the table, and listeners learn of that before the purchase
    // event.
    if (product->definition.type != platform::StoreProductType::Consumable) {
        if (const InAppEntityPtr entry = GetProduct(productId)) {
            entry->Available = false;
            NotifyProductUpdated(entry);
        }
    }
    onProductPurchased_.Invoke(product->definition.id);
    co_return Result::Success.With(std::move(record), payload);
}

platform::Task<ValueResult<PurchaseSequence>> EngineBillingBehaviour::AsyncRestore() {
    const std::shared_ptr<bool> self = living_;
    if (!IsConnected()) {
        const ValueResult<bool> connect = co_await Connect();
        if (!*self || connect.IsFailed() || !connect.Data)
            co_return Result::Failed.With(std::string("Not Connected"), PurchaseSequence());
    }
    if (!client_) co_return Result::Failed.With(std::string("Not Connected"), PurchaseSequence());
    const ValueResult<platform::StorePurchases> restored = co_await detail::Within(
        client_->RestoreAsync(), TimeoutMs(),
        Result::Failed.With(std::string("Restore timed out"), platform::StorePurchases()));
    if (!*self) co_return Result::Failed.With(std::string("Disposed"), PurchaseSequence());
    if (restored.IsFailed()) co_return Result::Failed.With(restored.Error, PurchaseSequence());
    if (!converter_) converter_ = CreateConverter(client_->Store());
    // Pending orders first, then confirmed ones; each record is made when it is asked for.
    struct Walk {
        // The flag is true for an item from a pending order and becomes the pending field of its
        // record.
        std::vector<std::pair<platform::StoreProductPtr, bool>> items;
        std::size_t next = 0;
    };
    // Shared because copying a std::function copies its captures: copies of the sequence then
    // advance one common position. Two pending items and one confirmed item give records with
    // pending true, true and false, and after that none on every further call.
    auto walk = std::make_shared<Walk>();
    for (const platform::StoreOrder& order : restored.Data.pending)
        for (const platform::StoreCartItem& item : order.items) walk->items.emplace_back(item.product, true);
    for (const platform::StoreOrder& order : restored.Data.confirmed)
        for (const platform::StoreCartItem& item : order.items) walk->items.emplace_back(item.product, false);
    std::shared_ptr<EnginePurchaseConverter> converter = converter_;
    // The lambda captures the walk and the converter but not this, so asking for a record reads no
    // member of the behaviour.
    co_return Result::Success.With(PurchaseSequence([walk, converter]() {
        if (walk->next >= walk->items.size())
            return platform::Task<std::optional<PurchaseData>>::FromResult(std::nullopt);
        const auto& [product, pending] = walk->items[walk->next++];
        PurchaseData record = converter->ToPurchaseData(product);
        record.pending = pending;
        return platform::Task<std::optional<PurchaseData>>::FromResult(std::optional<PurchaseData>(std::move(record)));
    }));
}

// Returns at once; the results arrive later as purchase events, or as a log line when the restore
// fails.
void EngineBillingBehaviour::Restore() { platform::FireAndForget(RestoreAndRaise(), "EngineBillingBehaviour"); }

platform::Task<void> EngineBillingBehaviour::RestoreAndRaise() {
    const std::shared_ptr<bool> self = living_;
    ValueResult<PurchaseSequence> restored = co_await AsyncRestore();
    if (!*self) co_return;
    if (restored.IsFailed()) {
        platform::Log::Error(Tagged(" Restore failed: " + restored.Error));
        co_return;
    }
    for (;;) {
        std::optional<PurchaseData> record = co_await restored.Data.Next();
        // The flag is tested on every round, before the event member is used, because the
        // behaviour may have gone since the previous record. The sequence itself lives in this
        // coroutine's frame.
        if (!record || !*self) co_return;
        onProductPurchased_.Invoke(record->ProductId());
    }
}

// Does not connect by itself, unlike AsyncRestore, and ignores confirmed orders. An order that has
// no product or does not verify is skipped without failing the call: of three pending orders with
// one bad receipt, two records come back.
platform::Task<ValueResult<std::vector<PurchaseData>>> EngineBillingBehaviour::FetchUnconfirmed() {
    using R = ValueResult<std::vector<PurchaseData>>;
    const std::shared_ptr<bool> self = living_;
    if (!client_ || !IsConnected()) co_return Result::Failed.With(std::string("Not Connected"), std::vector<PurchaseData>());
    const ValueResult<platform::StorePurchases> restored = co_await detail::Within(
        client_->RestoreAsync(), TimeoutMs(),
        Result::Failed.With(std::string("Restore timed out"), platform::StorePurchases()));
    if (!*self) co_return R::Fail("Disposed");
    if (restored.IsFailed()) co_return Result::Failed.With(restored.Error, std::vector<PurchaseData>());
    if (!converter_) converter_ = CreateConverter(client_->Store());
    std::vector<PurchaseData> unconfirmed;
    for (const platform::StoreOrder& order : restored.Data.pending) {
        const platform::StoreProductPtr& product = order.items.front().product;
        if (!product) continue;
        if (!Verified(*product)) {
            platform::Log::Warning(Tagged(" The receipt of pending order " + product->transactionId + " for " +
                                          product->definition.id + " does not verify; it is not delivered"));
            continue;
        }
        PurchaseData record = converter_->ToPurchaseData(product);
        record.pending = true;
        unconfirmed.push_back(std::move(record));
    }
    co_return Result::Success.With(std::move(unconfirmed));
}

// The order is rebuilt from the record alone, with its transaction id as the order id and its
// store product as the single item, so both must reach this call unchanged. Success says that the
// order was passed to the client, not what the store made of it.
Result EngineBillingBehaviour::ConfirmPurchase(const PurchaseData& purchase) {
    if (!client_ || !purchase.storeProduct) return Result::Failed.WithError("Not Connected");
    platform::StoreOrder order;
    order.orderId = purchase.transactionId;
    // Only this behaviour's records carry a store product, and it made them from the store's.
    order.items.push_back(
        platform::StoreCartItem{std::static_pointer_cast<const platform::StoreProduct>(purchase.storeProduct)});
    client_->Confirm(order);
    return Result(true, "");
}

} // namespace services
