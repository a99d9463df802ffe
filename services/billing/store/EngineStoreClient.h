#pragma once
// Wraps the store's billing package and turns its event-driven calls (connect
// and fetch products, purchase, fetch purchases) into awaitable operations that
// end in exactly one result each.
//
// A purchase ends with the store's pending order, unconfirmed: the order is
// confirmed (Confirm) only once the caller's grant has been saved, so a paid
// order is never lost to a game that dies in between; the store hands it out
// again at the next restore. Restore hands back the pending orders and the
// confirmed ones apart, confirming nothing.
//
// Store events may arrive on any thread: each is handled on the main thread.
// Dispose ends every pending wait with "Disposed". A wait keeps only its first
// completion; later events for it are not seen.

#include <memory>
#include <string>
#include <vector>

#include "platform/device/StoreBilling.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/core/Result.h"

namespace services {

class EngineStoreClient {
public:
    static constexpr std::string_view kTag = "EngineStoreClient";

    explicit EngineStoreClient(std::shared_ptr<platform::IStoreBilling> store);
    ~EngineStoreClient();
    EngineStoreClient(const EngineStoreClient&) = delete;
    EngineStoreClient& operator=(const EngineStoreClient&) = delete;

    // Once: takes the store and keeps the definitions; later calls succeed at
    // once and keep the first definitions.
    platform::Task<Result> Initialize(const std::vector<platform::StoreProductDefinition>& productDefinitions);
    // Connects and fetches the products of the definitions; fails with
    // "0 products fetched" (keeping the old list), the store's disconnect
    // message or fetch-failure reason, or the connect's exception text.
    platform::Task<Result> Connect();
    // The store's one-item order for the product, unconfirmed. "Invalid Order,
    // items:N" for an order of more items (left unconfirmed); the failure
    // reason's name and the store's details for a failed purchase.
    platform::Task<ValueResult<platform::StoreOrder>> PurchaseAsync(std::string productId);
    // The pending and the confirmed orders of one-item carts.
    platform::Task<ValueResult<platform::StorePurchases>> RestoreAsync();
    // Tells the store the order was delivered.
    void Confirm(const platform::StoreOrder& order);

    bool HasProduct(const std::string& id) const;
    bool IsInitialized() const { return initialized_; }
    platform::IStoreBilling* Store() const { return initialized_ ? store_.get() : nullptr; }
    const std::vector<platform::StoreProductPtr>& Products() const { return products_; }
    const std::vector<platform::StoreProductDefinition>& Definitions() const { return definitions_; }

    void Dispose();

private:
    struct Waiter;

    std::shared_ptr<platform::IStoreBilling> store_;
    std::vector<platform::StoreProductDefinition> definitions_;
    std::vector<platform::StoreProductPtr> products_;
    std::unique_ptr<platform::CancellationTokenSource> cancellation_;
    bool initialized_ = false;
    bool disposed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
