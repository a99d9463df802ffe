#pragma once
// The store of desktop builds and tests. It sells from a catalogue (a JSON
// file, or entries a test adds), signs every receipt with its own private key
// (when it has one), and keeps its pending and confirmed orders in a folder
// when given one, so that a run killed mid-purchase leaves its paid order
// pending for the next run. Without a folder the orders live in memory.
//
// Each call answers from a script after a latency on the stand-in clock, on
// the main thread (through MainThreadDispatcher) or on a worker thread of its
// own, and is written to a call log. Defaults: connect succeeds, products come
// from the catalogue, a purchase gives one pending order of one item, and
// fetching purchases gives the stored orders.
//
// Catalogue file:
//   {"Store": "DesktopStore", "SigningKey": "<PEM>", "Products": [
//     {"StoreId": "hollowfield.gold", "Price": "1.99", "PriceText": "$1.99",
//      "Currency": "USD", "Title": "...", "Description": "...", "Available": true,
//      "Subscription": {"AutoRenewing": true, "IntroductoryPrice": "$0.99", ...}}]}

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/StoreBilling.h"

namespace platform {

struct StoreCatalogueEntry {
    std::string storeSpecificId;
    Decimal price;
    std::string priceText;
    std::string currency;
    std::string title;
    std::string description;
    bool available = true;
    std::optional<StoreSubscriptionInfo> subscription;  // what a bought subscription reports
};

class StoreBillingStandIn : public IStoreBilling {
public:
    enum class Delivery { MainThread, WorkerThread };

    enum class ConnectOutcome { Succeed, Throw, Never };
    enum class FetchOutcome { Catalogue, Empty, Fail, Disconnect, Never };
    enum class PurchaseOutcome {
        Pending,           // one pending order of one item
        PendingTwoItems,   // one pending order holding the product twice
        PendingOtherFirst, // a pending order for another product, then the product's
        Fail,              // purchase failed with the reason and details
        Never,             // no answer at all
    };
    enum class ReceiptForm { Signed, Unsigned, Forged, WithoutOrderId };

    struct PurchaseScript {
        PurchaseOutcome outcome = PurchaseOutcome::Pending;
        StorePurchaseFailureReason reason = StorePurchaseFailureReason::UserCancelled;
        std::string details = "The player closed the dialog";
        ReceiptForm receipt = ReceiptForm::Signed;
    };

    static constexpr const char* kOrdersFile = "store-orders.json";

    explicit StoreBillingStandIn(Delivery delivery = Delivery::MainThread);
    ~StoreBillingStandIn() override;
    StoreBillingStandIn(const StoreBillingStandIn&) = delete;
    StoreBillingStandIn& operator=(const StoreBillingStandIn&) = delete;

    // Reads a catalogue file; false with `error` naming the file and what is wrong.
    bool LoadCatalogue(const std::filesystem::path& file, std::string& error);
    void AddProduct(StoreCatalogueEntry entry);
    void SetSigningKey(std::string privateKeyPem) { signingKey_ = std::move(privateKeyPem); }
    // Keeps the orders in <folder>/store-orders.json, reading what is there.
    void UseOrdersFolder(const std::filesystem::path& folder);

    void ScriptConnect(ConnectOutcome outcome, std::string message = "Store connection broke");
    void ScriptFetch(FetchOutcome outcome, std::string message = "NoProductsAvailable");
    // Taken in order by the purchases; the last one repeats.
    void ScriptPurchases(std::vector<PurchaseScript> scripts);
    void ScriptFetchPurchases(bool succeed, std::string message = "Store unreachable");
    void SetLatency(int milliseconds) { latencyMs_ = milliseconds; }

    // Pays an order for the product as if a purchase completed without the
    // game watching (a late answer): it is stored pending, raising nothing.
    void AddPendingOrder(const std::string& productId, const std::string& storeSpecificId, StoreProductType type);
    // Runs at the start of every confirm, before the store writes anything.
    void SetBeforeConfirm(std::function<void(const StoreOrder&)> hook) { beforeConfirm_ = std::move(hook); }
    // Worker delivery: blocks until every queued callback has been raised.
    void WaitIdle();

    std::vector<std::string> Calls() const;
    // The ids of the orders confirmed, in order.
    std::vector<std::string> Confirms() const;
    std::vector<std::string> PendingOrderIds() const;

    Task<void> Connect() override;
    void FetchProducts(const std::vector<StoreProductDefinition>& definitions) override;
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const StoreOrder& order) override;
    void FetchPurchases() override;

    Event<const std::string&>& OnStoreDisconnected() override { return disconnected_; }
    Event<const std::vector<StoreProductPtr>&>& OnProductsFetched() override { return productsFetched_; }
    Event<const std::string&>& OnProductsFetchFailed() override { return productsFetchFailed_; }
    Event<const StoreOrder&>& OnPurchasePending() override { return purchasePending_; }
    Event<const StoreFailedOrder&>& OnPurchaseFailed() override { return purchaseFailed_; }
    Event<const StorePurchases&>& OnPurchasesFetched() override { return purchasesFetched_; }
    Event<const std::string&>& OnPurchasesFetchFailed() override { return purchasesFetchFailed_; }

private:
    struct StoredOrder {
        std::string orderId;
        std::string productId;
        std::string storeSpecificId;
        StoreProductType type = StoreProductType::Consumable;
        std::string receipt;
        int items = 1;
        bool confirmed = false;
    };

    void Record(std::string call);
    void Deliver(std::function<void()> action);
    void WorkerLoop();
    StoredOrder& MakeOrder(const std::string& productId, const std::string& storeSpecificId, StoreProductType type,
                           ReceiptForm form, int items);
    StoreOrder ToOrder(const StoredOrder& stored) const;
    StoreProductPtr MakeProduct(const StoreProductDefinition& definition, const std::string& receipt,
                                const std::string& transactionId) const;
    const StoreCatalogueEntry* Find(const std::string& storeSpecificId) const;
    void ReadOrders();
    void WriteOrders() const;

    const Delivery delivery_;
    Event<const std::string&> disconnected_{EventErrorPolicy::LogAndContinue};
    Event<const std::vector<StoreProductPtr>&> productsFetched_{EventErrorPolicy::LogAndContinue};
    Event<const std::string&> productsFetchFailed_{EventErrorPolicy::LogAndContinue};
    Event<const StoreOrder&> purchasePending_{EventErrorPolicy::LogAndContinue};
    Event<const StoreFailedOrder&> purchaseFailed_{EventErrorPolicy::LogAndContinue};
    Event<const StorePurchases&> purchasesFetched_{EventErrorPolicy::LogAndContinue};
    Event<const std::string&> purchasesFetchFailed_{EventErrorPolicy::LogAndContinue};

    std::string storeName_ = "DesktopStore";
    std::vector<StoreCatalogueEntry> catalogue_;
    std::string signingKey_;
    std::optional<std::filesystem::path> ordersFolder_;
    std::vector<StoredOrder> orders_;
    int nextOrder_ = 1;
    std::map<std::string, StoreProductDefinition> definitions_;  // by game id, as last fetched

    ConnectOutcome connect_ = ConnectOutcome::Succeed;
    std::string connectMessage_;
    FetchOutcome fetch_ = FetchOutcome::Catalogue;
    std::string fetchMessage_;
    std::deque<PurchaseScript> purchases_{PurchaseScript{}};
    bool fetchPurchasesSucceeds_ = true;
    std::string fetchPurchasesMessage_;
    int latencyMs_ = 0;
    std::function<void(const StoreOrder&)> beforeConfirm_;

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::string> confirms_;

    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
    // Deliveries still waiting when the stand-in goes do nothing.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace platform
