/*
 * Each store operation creates a shared Completion, hooks it to the store events that can end it
 * and to the client's cancellation, then calls the store and awaits the Completion's task.
 * Handlers move to the main thread before they touch the Completion or the client. The order of
 * calls is Initialize, Connect, then purchases and restores, with Confirm once an order has been
 * delivered. Dispose cancels what is still waiting, and a client disposed after Initialize cannot
 * be initialized again.
 */
#include "services/billing/store/EngineStoreClient.h"

#include <functional>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"

namespace services {

namespace {

constexpr const char* kDisposed = "Disposed";
constexpr const char* kNotInitialized = "Client Is Not Initialized";

// Runs a store event's handling on the main thread.
void OnMain(std::function<void()> action) {
    // On the main thread the action runs inside the store's own event call, so a wait can be
    // complete before the store call that caused it returns.
    if (platform::MainThreadDispatcher::IsMainThread())
        action();
    else
        platform::MainThreadDispatcher::Enqueue(std::move(action));
}

// One pending operation: its first completion wins, and completing drops its
// store subscriptions and its cancellation registration.
template <class R>
struct Completion {
    platform::TaskCompletionSource<R> source;
    std::vector<platform::Connection> connections;
    platform::CancellationRegistration registration;
    // A plain flag without a lock: it relies on completions running on one thread, which OnMain
    // sees to for store events. Dispose completes waits too, so it belongs on the main thread as
    // well.
    bool done = false;

    void Complete(R result) {
        if (done) return;
        // Set before anything else, so that a completion arriving while the steps below run finds
        // the wait already ended. The result goes out last, when no store event can reach this
        // wait any more.
        done = true;
        for (platform::Connection& connection : connections) connection.Disconnect();
        registration.Unregister();
        source.TrySetResult(std::move(result));
    }
};

std::string InvalidOrder(std::size_t items) {
    return platform::Format("[{0}] Invalid Order, items:{1}", EngineStoreClient::kTag, static_cast<long long>(items));
}

} // namespace

EngineStoreClient::EngineStoreClient(std::shared_ptr<platform::IStoreBilling> store) : store_(std::move(store)) {}

EngineStoreClient::~EngineStoreClient() {
    // Dispose ends the waits while the members still exist. The flag is cleared after it for
    // handlers that hold a plain pointer to the client and may run later.
    Dispose();
    *alive_ = false;
}

platform::Task<Result> EngineStoreClient::Initialize(
    const std::vector<platform::StoreProductDefinition>& productDefinitions) {
    // Tested before the store, so a repeated call succeeds without touching the definitions or the
    // fetched products. After Dispose this is false again, and the next line refuses.
    if (initialized_) co_return Result(true, "");
    if (!store_ || disposed_) co_return Result::Failed.WithError("No store");
    definitions_ = productDefinitions;
    products_.clear();
    initialized_ = true;
    co_return Result(true, "");
}

platform::Task<Result> EngineStoreClient::Connect() {
    if (!initialized_) co_return Result::Failed.WithError(kNotInitialized);
    // Created here and not in Initialize, which is why PurchaseAsync and RestoreAsync answer that
    // the client is not initialized until Connect has been called.
    cancellation_ = std::make_unique<platform::CancellationTokenSource>();
    auto wait = std::make_shared<Completion<Result>>();
    wait->registration = cancellation_->Token().Register([wait] { wait->Complete(Result::Failed.WithError(kDisposed)); });
    std::weak_ptr<bool> alive = alive_;
    // All handlers are connected before the store is asked to connect, so an event raised during
    // that call is not missed. A disconnect ends the wait whether the store was still connecting
    // or already fetching.
    wait->connections.push_back(store_->OnStoreDisconnected().Connect([wait](const std::string& message) {
        OnMain([wait, message] {
            platform::Log::Info("Disconected with: " + message);
            wait->Complete(Result::Failed.WithError(message));
        });
    }));
    wait->connections.push_back(store_->OnProductsFetched().Connect(
        [this, wait, alive](const std::vector<platform::StoreProductPtr>& products) {
            OnMain([this, wait, alive, products] {
                // A fetch that arrives after the wait has ended must not replace the product list.
                if (wait->done) return;
                platform::Log::Info(platform::Format("Fetched {0}", static_cast<long long>(products.size())));
                if (products.empty()) {
                    wait->Complete(Result::Failed.WithError("0 products fetched"));
                    return;
                }
                // The action may have been queued while the client was alive and run after it was
                // destroyed, so the member is written only if the flag still holds. The locked
                // pointer alone is not enough, because another holder could keep the flag's memory
                // alive.
                if (auto live = alive.lock(); live && *live) products_ = products;
                wait->Complete(Result(true, ""));
            });
        }));
    wait->connections.push_back(store_->OnProductsFetchFailed().Connect([wait](const std::string& reason) {
        OnMain([wait, reason] {
            platform::Log::Info("Fetched failed with " + reason);
            wait->Complete(Result::Failed.WithError(reason));
        });
    }));
    std::shared_ptr<platform::IStoreBilling> store = store_;
    std::string thrown;
    bool answered = true;
    // Covers both ways to fail: the store's Connect throwing at once, and its task ending with an
    // exception that the await below rethrows.
    try {
        // The store's connect or the client's end, whichever comes first: a client disposed while the store has
        // not answered (the game quitting) leaves no frame waiting on an answer that will never come.
        platform::Task<void> connecting = store->Connect();
        platform::TaskCompletionSource<bool> reached;
        // Weak, because the callback is stored in this very state and a strong pointer would make
        // the state keep itself alive.
        std::weak_ptr<platform::detail::TaskState<void>> connectState = connecting.SharedState();
        connecting.SharedState()->OnCompleted([reached, connectState]() mutable {
            auto done = connectState.lock();
            if (!done) return;
            try {
                // Result rethrows the connect's exception, which the catch hands on to the
                // awaiting side.
                platform::Task<void>(done).Result();
                reached.TrySetResult(true);
            } catch (...) {
                reached.TrySetException(std::current_exception());
            }
        });
        platform::CancellationRegistration ended =
            cancellation_->Token().Register([reached]() mutable { reached.TrySetResult(false); });
        // True when the store connected, false when Dispose cancelled first; whichever comes first
        // sets the value and the other is ignored.
        answered = co_await reached.GetTask();
        ended.Unregister();
    } catch (const std::exception& error) {
        thrown = error.what();
    }
    if (!answered) {
        for (platform::Connection& connection : wait->connections) connection.Disconnect();
        co_return Result::Failed.WithError(kDisposed);
    }
    // A disconnect event can end the wait while the store is still connecting. Its result is then
    // returned and no products are requested; if the connect also threw, the earlier message
    // stands, since Complete ignores a second result.
    if (!thrown.empty() || wait->done) {
        for (platform::Connection& connection : wait->connections) connection.Disconnect();
        if (!thrown.empty()) {
            platform::Log::Warning(std::string("[") + std::string(kTag) + "] Connect threw: " + thrown);
            wait->Complete(Result::Failed.WithError(thrown));
        }
        co_return co_await wait->source.GetTask();
    }
    // The client may have gone during the await, so the flag is read before the members
    // initialized_ and definitions_. The store itself is held by the local copy.
    if (auto live = alive.lock(); live && *live && initialized_) store->FetchProducts(definitions_);
    co_return co_await wait->source.GetTask();
}

platform::Task<ValueResult<platform::StoreOrder>> EngineStoreClient::PurchaseAsync(std::string productId) {
    using R = ValueResult<platform::StoreOrder>;
    if (!initialized_ || !cancellation_) co_return Result::Failed.With(std::string(kNotInitialized), platform::StoreOrder());
    auto wait = std::make_shared<Completion<R>>();
    wait->registration = cancellation_->Token().Register(
        [wait] { wait->Complete(Result::Failed.With(std::string(kDisposed), platform::StoreOrder())); });
    wait->connections.push_back(store_->OnPurchasePending().Connect([wait, productId](const platform::StoreOrder& order) {
        OnMain([wait, productId, order] {
            if (wait->done || order.items.empty()) return;
            if (order.items.size() != 1) platform::Log::Error(InvalidOrder(order.items.size()));
            // The first item decides whose order this is. Orders for other products are passed
            // over and the wait goes on, so purchases of different products can wait side by side.
            const platform::StoreProductPtr& product = order.items.front().product;
            if (!product || product->definition.id != productId) return;
            // An order of three items led by this product ends the wait with "Invalid Order,
            // items:3" and stays unconfirmed.
            if (order.items.size() != 1) {
                wait->Complete(Result::Failed.With(
                    platform::Format("Invalid Order, items:{0}", static_cast<long long>(order.items.size())),
                    platform::StoreOrder()));
                return;
            }
            wait->Complete(Result::Success.With(order));
        });
    }));
    wait->connections.push_back(store_->OnPurchaseFailed().Connect([wait, productId](const platform::StoreFailedOrder& failed) {
        OnMain([wait, productId, failed] {
            if (wait->done || failed.order.items.empty()) return;
            // Unlike a pending order, a failed one with several items is only logged here; it
            // still ends the wait with the store's reason.
            if (failed.order.items.size() != 1) platform::Log::Error(InvalidOrder(failed.order.items.size()));
            const platform::StoreProductPtr& product = failed.order.items.front().product;
            if (!product || product->definition.id != productId) return;
            wait->Complete(Result::Failed.With(
                platform::Format("{0} {1}", platform::ToString(failed.reason), failed.details), platform::StoreOrder()));
        });
    }));
    // Must follow the subscriptions above, as the store may answer within this call.
    store_->Purchase(productId);
    co_return co_await wait->source.GetTask();
}

platform::Task<ValueResult<platform::StorePurchases>> EngineStoreClient::RestoreAsync() {
    using R = ValueResult<platform::StorePurchases>;
    if (!initialized_ || !cancellation_)
        co_return Result::Failed.With(std::string(kNotInitialized), platform::StorePurchases());
    auto wait = std::make_shared<Completion<R>>();
    wait->registration = cancellation_->Token().Register(
        [wait] { wait->Complete(Result::Failed.With(std::string(kDisposed), platform::StorePurchases())); });
    wait->connections.push_back(store_->OnPurchasesFetched().Connect([wait](const platform::StorePurchases& fetched) {
        OnMain([wait, fetched] {
            if (wait->done) return;
            platform::StorePurchases kept;
            for (const platform::StoreOrder& order : fetched.pending) {
                // Of pending orders with 0, 1 and 2 items, the first is dropped silently, the
                // second kept and the third logged and left out. The operation succeeds even if
                // none remain.
                if (order.items.empty()) continue;
                if (order.items.size() == 1)
                    kept.pending.push_back(order);
                else
                    platform::Log::Error(platform::Format("[{0}] Invalid Order Fetch, items:{1}", kTag,
                                                          static_cast<long long>(order.items.size())));
            }
            // Passed on as the store gave them, without the item check.
            kept.confirmed = fetched.confirmed;
            wait->Complete(Result::Success.With(std::move(kept)));
        });
    }));
    wait->connections.push_back(store_->OnPurchasesFetchFailed().Connect([wait](const std::string& message) {
        OnMain([wait, message] { wait->Complete(Result::Failed.With(message, platform::StorePurchases())); });
    }));
    store_->FetchPurchases();
    co_return co_await wait->source.GetTask();
}

void EngineStoreClient::Confirm(const platform::StoreOrder& order) {
    // Does nothing before Initialize or after Dispose; such an order stays unconfirmed with the
    // store.
    if (initialized_ && store_) store_->ConfirmPurchase(order);
}

bool EngineStoreClient::HasProduct(const std::string& id) const {
    // Looks in the last successful fetch, not in the definitions, so a product that was requested
    // but not returned by the store counts as absent.
    for (const platform::StoreProductPtr& product : products_)
        if (product && product->definition.id == id) return true;
    return false;
}

void EngineStoreClient::Dispose() {
    // A client that was never initialized is left as it is and can still be initialized later.
    if (disposed_ || !initialized_) return;
    // Set before cancelling, so that code resumed by an ending wait can call Dispose again without
    // effect.
    disposed_ = true;
    if (cancellation_) cancellation_->Cancel();
    cancellation_.reset();
    definitions_.clear();
    products_.clear();
    initialized_ = false;
}

} // namespace services
