#include "platform/device/StoreBillingStandIn.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/codec/Signature.h"
#include "platform/device/StandInClock.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/TaskUtilities.h"

namespace platform {

const char* ToString(StorePurchaseFailureReason reason) {
    switch (reason) {
    case StorePurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case StorePurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case StorePurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case StorePurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case StorePurchaseFailureReason::UserCancelled: return "UserCancelled";
    case StorePurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case StorePurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case StorePurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

namespace {

StoreAnswer ReadAnswer(const nlohmann::json& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end() || !it->is_boolean()) return StoreAnswer::Unsupported;
    return it->get<bool>() ? StoreAnswer::True : StoreAnswer::False;
}

TimeSpan ReadDays(const nlohmann::json& fields, const char* name) {
    return TimeSpan(fields.value(name, 0), 0, 0, 0);
}

StoreSubscriptionInfo ReadSubscription(const nlohmann::json& fields) {
    StoreSubscriptionInfo info;
    info.isSubscribed = ReadAnswer(fields, "Subscribed");
    info.isExpired = ReadAnswer(fields, "Expired");
    info.isCancelled = ReadAnswer(fields, "Cancelled");
    info.isFreeTrial = ReadAnswer(fields, "FreeTrial");
    info.isAutoRenewing = ReadAnswer(fields, "AutoRenewing");
    info.isIntroductoryPricePeriod = ReadAnswer(fields, "IntroductoryPricePeriod");
    info.remainingTime = ReadDays(fields, "RemainingDays");
    info.introductoryPrice = fields.value("IntroductoryPrice", std::string());
    info.introductoryPricePeriod = ReadDays(fields, "IntroductoryPeriodDays");
    info.introductoryPriceCycles = fields.value("IntroductoryCycles", 0);
    info.freeTrialPeriod = ReadDays(fields, "FreeTrialDays");
    info.freeTrialPeriodText = fields.value("FreeTrialText", std::string());
    return info;
}

std::string OrderNumber(int number, bool storeForm) {
    char text[32];
    if (storeForm)
        std::snprintf(text, sizeof text, "GPA.3301-%04d-0000-%05d", number / 100000 % 10000, number % 100000);
    else
        std::snprintf(text, sizeof text, "DS-%d", number);
    return text;
}

}  // namespace

StoreBillingStandIn::StoreBillingStandIn(Delivery delivery) : delivery_(delivery) {
    if (delivery_ == Delivery::WorkerThread) worker_ = std::thread([this] { WorkerLoop(); });
}

StoreBillingStandIn::~StoreBillingStandIn() {
    *alive_ = false;
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

bool StoreBillingStandIn::LoadCatalogue(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "the store catalogue " + file.string() + " cannot be read";
        return false;
    }
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object() || !root.contains("Products") || !root["Products"].is_array()) {
        error = "the store catalogue " + file.string() + " is not an object with a \"Products\" array";
        return false;
    }
    std::vector<StoreCatalogueEntry> entries;
    for (std::size_t i = 0; i < root["Products"].size(); ++i) {
        const nlohmann::json& row = root["Products"][i];
        StoreCatalogueEntry entry;
        Decimal price;
        if (!row.is_object() || !row.value("StoreId", std::string()).size() ||
            !Decimal::TryParse(row.value("Price", std::string()), price)) {
            error = "the store catalogue " + file.string() + ": product [" + std::to_string(i) +
                    "] needs a \"StoreId\" and a decimal \"Price\" text";
            return false;
        }
        entry.storeSpecificId = row["StoreId"].get<std::string>();
        entry.price = price;
        entry.priceText = row.value("PriceText", row["Price"].get<std::string>());
        entry.currency = row.value("Currency", std::string());
        entry.title = row.value("Title", std::string());
        entry.description = row.value("Description", std::string());
        entry.available = row.value("Available", true);
        if (row.contains("Subscription") && row["Subscription"].is_object())
            entry.subscription = ReadSubscription(row["Subscription"]);
        entries.push_back(std::move(entry));
    }
    storeName_ = root.value("Store", storeName_);
    signingKey_ = root.value("SigningKey", std::string());
    catalogue_ = std::move(entries);
    return true;
}

void StoreBillingStandIn::AddProduct(StoreCatalogueEntry entry) { catalogue_.push_back(std::move(entry)); }

void StoreBillingStandIn::UseOrdersFolder(const std::filesystem::path& folder) {
    ordersFolder_ = folder;
    ReadOrders();
}

void StoreBillingStandIn::ScriptConnect(ConnectOutcome outcome, std::string message) {
    connect_ = outcome;
    connectMessage_ = std::move(message);
}

void StoreBillingStandIn::ScriptFetch(FetchOutcome outcome, std::string message) {
    fetch_ = outcome;
    fetchMessage_ = std::move(message);
}

void StoreBillingStandIn::ScriptPurchases(std::vector<PurchaseScript> scripts) {
    purchases_.assign(scripts.begin(), scripts.end());
    if (purchases_.empty()) purchases_.emplace_back();
}

void StoreBillingStandIn::ScriptFetchPurchases(bool succeed, std::string message) {
    fetchPurchasesSucceeds_ = succeed;
    fetchPurchasesMessage_ = std::move(message);
}

void StoreBillingStandIn::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> StoreBillingStandIn::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> StoreBillingStandIn::Confirms() const {
    std::lock_guard lock(mutex_);
    return confirms_;
}

std::vector<std::string> StoreBillingStandIn::PendingOrderIds() const {
    std::vector<std::string> ids;
    for (const StoredOrder& order : orders_)
        if (!order.confirmed) ids.push_back(order.orderId);
    return ids;
}

void StoreBillingStandIn::Deliver(std::function<void()> action) {
    auto guarded = [alive = alive_, action = std::move(action)] {
        if (*alive) action();
    };
    auto hand = [this, alive = alive_](std::function<void()> run) {
        if (!*alive) return;
        if (delivery_ == Delivery::MainThread) {
            MainThreadDispatcher::Enqueue(std::move(run));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(run));
        }
        wake_.notify_all();
    };
    if (latencyMs_ <= 0) {
        hand(std::move(guarded));
        return;
    }
    // The latency runs on the stand-in clock, so a test's frames decide it.
    auto wait = [](int milliseconds, std::shared_ptr<std::atomic<bool>> alive, decltype(hand) handOver,
                   std::function<void()> run) -> Task<void> {
        co_await StandInLatency(milliseconds);
        if (*alive) handOver(std::move(run));
    };
    FireAndForget(wait(latencyMs_, alive_, std::move(hand), std::move(guarded)), "StoreBillingStandIn");
}

void StoreBillingStandIn::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::function<void()> action = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        action();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void StoreBillingStandIn::WaitIdle() {
    if (delivery_ != Delivery::WorkerThread) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return stopping_ || (queue_.empty() && !busy_); });
}

Task<void> StoreBillingStandIn::Connect() {
    Record("connect");
    const ConnectOutcome outcome = connect_;
    if (outcome == ConnectOutcome::Throw) throw InvalidOperationError(connectMessage_);
    if (outcome == ConnectOutcome::Never) {
        TaskCompletionSource<void> never;
        return never.GetTask();
    }
    TaskCompletionSource<void> connected;
    Deliver([connected]() mutable { connected.TrySetResult(); });
    return connected.GetTask();
}

const StoreCatalogueEntry* StoreBillingStandIn::Find(const std::string& storeSpecificId) const {
    for (const StoreCatalogueEntry& entry : catalogue_)
        if (entry.storeSpecificId == storeSpecificId) return &entry;
    return nullptr;
}

StoreProductPtr StoreBillingStandIn::MakeProduct(const StoreProductDefinition& definition, const std::string& receipt,
                                                 const std::string& transactionId) const {
    auto product = std::make_shared<StoreProduct>();
    product->definition = definition;
    product->receipt = receipt;
    product->transactionId = transactionId;
    if (const StoreCatalogueEntry* entry = Find(definition.storeSpecificId)) {
        product->metadata = StoreProductMetadata{entry->priceText, entry->title, entry->description, entry->currency,
                                                 entry->price};
        product->availableToPurchase = entry->available;
        if (!receipt.empty()) product->subscription = entry->subscription;
    }
    return product;
}

void StoreBillingStandIn::FetchProducts(const std::vector<StoreProductDefinition>& definitions) {
    Record("fetch products " + std::to_string(definitions.size()));
    for (const StoreProductDefinition& definition : definitions) definitions_[definition.id] = definition;
    switch (fetch_) {
    case FetchOutcome::Never: return;
    case FetchOutcome::Fail:
        Deliver([this, message = fetchMessage_] { productsFetchFailed_.Invoke(message); });
        return;
    case FetchOutcome::Disconnect:
        Deliver([this, message = fetchMessage_] { disconnected_.Invoke(message); });
        return;
    case FetchOutcome::Empty:
        Deliver([this] { productsFetched_.Invoke(std::vector<StoreProductPtr>()); });
        return;
    case FetchOutcome::Catalogue: break;
    }
    std::vector<StoreProductPtr> products;
    for (const StoreProductDefinition& definition : definitions)
        if (Find(definition.storeSpecificId)) products.push_back(MakeProduct(definition, {}, {}));
    Deliver([this, products = std::move(products)] { productsFetched_.Invoke(products); });
}

StoreBillingStandIn::StoredOrder& StoreBillingStandIn::MakeOrder(const std::string& productId,
                                                                 const std::string& storeSpecificId,
                                                                 StoreProductType type, ReceiptForm form, int items) {
    StoredOrder order;
    const int number = nextOrder_++;
    order.orderId = OrderNumber(number, form != ReceiptForm::WithoutOrderId);
    order.productId = productId;
    order.storeSpecificId = storeSpecificId;
    order.type = type;
    order.items = items;
    nlohmann::ordered_json purchase;
    purchase["orderId"] = order.orderId;
    purchase["productId"] = storeSpecificId;
    purchase["purchaseToken"] = "token-" + std::to_string(number);
    const std::string json = purchase.dump();
    std::string signature;
    if (form == ReceiptForm::Forged)
        signature = Signature::Sign(json, Signature::Generate().privateKeyPem);
    else if (form != ReceiptForm::Unsigned && !signingKey_.empty())
        signature = Signature::Sign(json, signingKey_);
    nlohmann::ordered_json payload;
    payload["json"] = json;
    payload["signature"] = signature;
    nlohmann::ordered_json receipt;
    receipt["Store"] = storeName_;
    receipt["TransactionID"] = order.orderId;
    receipt["Payload"] = payload.dump();
    order.receipt = receipt.dump();
    orders_.push_back(std::move(order));
    WriteOrders();
    return orders_.back();
}

StoreOrder StoreBillingStandIn::ToOrder(const StoredOrder& stored) const {
    StoreOrder order;
    order.orderId = stored.orderId;
    const StoreProductDefinition definition{stored.productId, stored.storeSpecificId, stored.type};
    const StoreProductPtr product = MakeProduct(definition, stored.receipt, stored.orderId);
    for (int i = 0; i < stored.items; ++i) order.items.push_back(StoreCartItem{product});
    return order;
}

void StoreBillingStandIn::AddPendingOrder(const std::string& productId, const std::string& storeSpecificId,
                                          StoreProductType type) {
    MakeOrder(productId, storeSpecificId, type, ReceiptForm::Signed, 1);
}

void StoreBillingStandIn::Purchase(const std::string& productId) {
    Record("purchase " + productId);
    const PurchaseScript script = purchases_.front();
    if (purchases_.size() > 1) purchases_.pop_front();
    auto definition = definitions_.find(productId);
    const StoreCatalogueEntry* entry = definition == definitions_.end() ? nullptr : Find(definition->second.storeSpecificId);
    if (script.outcome == PurchaseOutcome::Never) return;
    if (!entry || !entry->available || script.outcome == PurchaseOutcome::Fail) {
        StoreFailedOrder failed;
        const StoreProductDefinition known =
            definition == definitions_.end() ? StoreProductDefinition{productId, productId, StoreProductType::Consumable}
                                             : definition->second;
        failed.order.items.push_back(StoreCartItem{MakeProduct(known, {}, {})});
        failed.reason = script.outcome == PurchaseOutcome::Fail ? script.reason : StorePurchaseFailureReason::ProductUnavailable;
        failed.details = script.outcome == PurchaseOutcome::Fail ? script.details : "The store does not sell " + productId;
        Deliver([this, failed = std::move(failed)] { purchaseFailed_.Invoke(failed); });
        return;
    }
    const StoreProductDefinition& bought = definition->second;
    std::vector<StoreOrder> answers;
    if (script.outcome == PurchaseOutcome::PendingOtherFirst) {
        for (const auto& [id, other] : definitions_)
            if (id != productId && Find(other.storeSpecificId)) {
                answers.push_back(ToOrder(MakeOrder(id, other.storeSpecificId, other.type, script.receipt, 1)));
                break;
            }
    }
    const int items = script.outcome == PurchaseOutcome::PendingTwoItems ? 2 : 1;
    answers.push_back(ToOrder(MakeOrder(productId, bought.storeSpecificId, bought.type, script.receipt, items)));
    Deliver([this, answers = std::move(answers)] {
        for (const StoreOrder& order : answers) purchasePending_.Invoke(order);
    });
}

void StoreBillingStandIn::ConfirmPurchase(const StoreOrder& order) {
    if (beforeConfirm_) beforeConfirm_(order);
    Record("confirm " + order.orderId);
    {
        std::lock_guard lock(mutex_);
        confirms_.push_back(order.orderId);
    }
    bool changed = false;
    for (StoredOrder& stored : orders_)
        if (stored.orderId == order.orderId && !stored.confirmed) {
            stored.confirmed = true;
            changed = true;
        }
    if (!changed) return;
    // A confirmed consumable is used up: only the others are found again.
    std::erase_if(orders_, [](const StoredOrder& stored) {
        return stored.confirmed && stored.type == StoreProductType::Consumable;
    });
    WriteOrders();
}

void StoreBillingStandIn::FetchPurchases() {
    Record("fetch purchases");
    if (!fetchPurchasesSucceeds_) {
        Deliver([this, message = fetchPurchasesMessage_] { purchasesFetchFailed_.Invoke(message); });
        return;
    }
    StorePurchases purchases;
    for (const StoredOrder& stored : orders_)
        (stored.confirmed ? purchases.confirmed : purchases.pending).push_back(ToOrder(stored));
    Deliver([this, purchases = std::move(purchases)] { purchasesFetched_.Invoke(purchases); });
}

void StoreBillingStandIn::ReadOrders() {
    orders_.clear();
    nextOrder_ = 1;
    if (!ordersFolder_) return;
    const std::filesystem::path file = *ordersFolder_ / kOrdersFile;
    std::ifstream in(file);
    if (!in) return;
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object() || !root.contains("Orders") || !root["Orders"].is_array()) {
        Log::Error("[StoreBillingStandIn] The orders in " + file.string() + " do not read; the store starts empty");
        return;
    }
    nextOrder_ = root.value("NextOrder", 1);
    for (const nlohmann::json& row : root["Orders"]) {
        if (!row.is_object()) continue;
        StoredOrder order;
        order.orderId = row.value("OrderId", std::string());
        order.productId = row.value("ProductId", std::string());
        order.storeSpecificId = row.value("StoreId", std::string());
        order.type = static_cast<StoreProductType>(row.value("Type", 0));
        order.receipt = row.value("Receipt", std::string());
        order.items = row.value("Items", 1);
        order.confirmed = row.value("Confirmed", false);
        orders_.push_back(std::move(order));
    }
}

void StoreBillingStandIn::WriteOrders() const {
    if (!ordersFolder_) return;
    nlohmann::ordered_json root;
    root["NextOrder"] = nextOrder_;
    root["Orders"] = nlohmann::ordered_json::array();
    for (const StoredOrder& order : orders_) {
        nlohmann::ordered_json row;
        row["OrderId"] = order.orderId;
        row["ProductId"] = order.productId;
        row["StoreId"] = order.storeSpecificId;
        row["Type"] = static_cast<int>(order.type);
        row["Receipt"] = order.receipt;
        row["Items"] = order.items;
        row["Confirmed"] = order.confirmed;
        root["Orders"].push_back(std::move(row));
    }
    std::error_code ignored;
    std::filesystem::create_directories(*ordersFolder_, ignored);
    const std::filesystem::path file = *ordersFolder_ / kOrdersFile;
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << root.dump(1) << '\n';
        out.flush();
        if (!out) {
            Log::Error("[StoreBillingStandIn] The orders cannot be written to " + file.string());
            return;
        }
    }
    // Renamed into place, so a run killed while writing leaves the last whole file.
    std::filesystem::rename(partial, file, ignored);
    if (ignored) Log::Error("[StoreBillingStandIn] The orders cannot be written to " + file.string());
}

}  // namespace platform
