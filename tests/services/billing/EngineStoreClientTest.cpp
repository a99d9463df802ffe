// The store client over the scripted store: each operation ends in exactly one
// result, whatever the store answers, and a paid order is never confirmed by
// the client itself.
#include <gtest/gtest.h>

#include "services/billing/store/EngineStoreClient.h"
#include "tests/services/billing/StoreTestSupport.h"

namespace services::testing {
namespace {

using Store = platform::StoreBillingStandIn;

// Drives the client with no behaviour above it, so what is checked here is the client's own
// handling of the store's answers.
class EngineStoreClientTest : public ServicesTest {
protected:
    // Replaces both the store and the client and waits for Initialize(), so a test can go straight
    // on to Connect(). Loops call it once per case to begin with a client that has fetched
    // nothing.
    void Make(Store::Delivery delivery = Store::Delivery::MainThread) {
        store = FixtureStore(delivery);
        client = std::make_unique<EngineStoreClient>(store);
        EXPECT_TRUE(Await(client->Initialize(definitions)).IsSuccess);
    }
    // Keeps frames running while it waits, since the client handles the store's answers on the
    // main thread; blocking there would hold up the very answer it waits for.
    template <class T>
    T Await(platform::Task<T> task) {
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Two products are asked for, which is why a successful connect lists 2, however many the
    // catalogue holds.
    const std::vector<platform::StoreProductDefinition> definitions{
        {"gold", "store.gold", platform::StoreProductType::Consumable},
        {"gems", "store.gems", platform::StoreProductType::Consumable}};
    std::shared_ptr<Store> store;
    std::unique_ptr<EngineStoreClient> client;
};

TEST_F(EngineStoreClientTest, ConnectEndsWithTheStoresAnswer) {
    struct Case {
        const char* name;
        Store::ConnectOutcome connect;
        Store::FetchOutcome fetch;
        std::string error;  // empty: success
        std::size_t products;
    };
    // An empty answer is a failure even though the fetch itself worked. An exception from the
    // store does not escape Connect(): its text becomes the error of the result.
    const Case cases[] = {
        {"products fetched", Store::ConnectOutcome::Succeed, Store::FetchOutcome::Catalogue, "", 2},
        {"products fetched empty", Store::ConnectOutcome::Succeed, Store::FetchOutcome::Empty, "0 products fetched", 0},
        {"fetch failed", Store::ConnectOutcome::Succeed, Store::FetchOutcome::Fail, "NoProductsAvailable", 0},
        {"store disconnected", Store::ConnectOutcome::Succeed, Store::FetchOutcome::Disconnect, "NoProductsAvailable", 0},
        {"connect throws", Store::ConnectOutcome::Throw, Store::FetchOutcome::Catalogue, "Store connection broke", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        store->ScriptConnect(c.connect);
        store->ScriptFetch(c.fetch);
        const Result result = Await(client->Connect());
        EXPECT_EQ(result.IsSuccess, c.error.empty());
        EXPECT_EQ(result.Error, c.error);
        // The client is new in each case, so the list that a failure leaves as it was is the empty
        // one.
        EXPECT_EQ(client->Products().size(), c.products) << "the list is kept on a failure";
        EXPECT_EQ(client->HasProduct("gold"), c.products > 0);
    }
}

TEST_F(EngineStoreClientTest, APurchaseEndsWithItsOwnOrderUnconfirmed) {
    using S = Store::PurchaseScript;
    using O = Store::PurchaseOutcome;
    struct Case {
        const char* name;
        S script;
        std::string error;  // empty: success with gold's order
    };
    // An order that arrives for another product must not end the wait: the second case still
    // finishes with gold. An order of two items is refused as a whole, not searched for the
    // product that was asked for.
    const Case cases[] = {
        {"one item", S{}, ""},
        {"an order for another product while waiting", S{O::PendingOtherFirst}, ""},
        {"a pending order of two items", S{O::PendingTwoItems}, "Invalid Order, items:2"},
        {"cancelled in the store's dialog", S{O::Fail}, "UserCancelled The player closed the dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        ASSERT_TRUE(Await(client->Connect()).IsSuccess);
        store->ScriptPurchases({c.script});
        // Has to be announced before the purchase that logs it. The cancelled dialog is an
        // ordinary failed result, so no logged error is expected for it.
        if (c.script.outcome == O::PendingTwoItems) ExpectError("[EngineStoreClient] Invalid Order, items:2");
        const ValueResult<platform::StoreOrder> bought = Await(client->PurchaseAsync("gold"));
        EXPECT_EQ(bought.IsSuccess, c.error.empty());
        EXPECT_EQ(bought.Error, c.error);
        if (bought.IsSuccess) {
            ASSERT_EQ(bought.Data.items.size(), 1u);
            EXPECT_EQ(bought.Data.items[0].product->definition.id, "gold");
        }
        EXPECT_TRUE(store->Confirms().empty()) << "the client confirms nothing on its own";
    }
}

TEST_F(EngineStoreClientTest, DisposeEndsEveryWaitAndASecondInitializeKeepsTheFirstDefinitions) {
    Make();
    // The second call reports success but its single definition is ignored, so the count below
    // stays 2 and not 1 or 3.
    EXPECT_TRUE(Await(client->Initialize({{"other", "store.other", platform::StoreProductType::Consumable}})).IsSuccess);
    EXPECT_EQ(client->Definitions().size(), 2u);
    ASSERT_TRUE(Await(client->Connect()).IsSuccess);
    store->ScriptPurchases({Store::PurchaseScript{Store::PurchaseOutcome::Never}});
    store->ScriptFetchPurchases(true);
    platform::Task<ValueResult<platform::StoreOrder>> purchase = client->PurchaseAsync("gold");
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(purchase.IsCompleted()) << "a silent store keeps the purchase waiting";
    client->Dispose();
    // No frame runs after Dispose(), so it has to complete the waiting task itself, within the
    // call. Anyone awaiting a purchase gets "Disposed" instead of hanging.
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_EQ(purchase.Result().Error, "Disposed");
    EXPECT_EQ(Await(client->PurchaseAsync("gold")).Error, "Client Is Not Initialized");
}

// The store answers from its own thread here, and the same awaits must still work. Nothing
// confirmed the gems order, so a restore finds it pending under the same order id.
TEST_F(EngineStoreClientTest, AnswersFromTheStoresWorkerThreadAreHandledOnTheMainThread) {
    Make(Store::Delivery::WorkerThread);
    ASSERT_TRUE(Await(client->Connect()).IsSuccess);
    const ValueResult<platform::StoreOrder> bought = Await(client->PurchaseAsync("gems"));
    ASSERT_TRUE(bought.IsSuccess);
    const ValueResult<platform::StorePurchases> restored = Await(client->RestoreAsync());
    ASSERT_TRUE(restored.IsSuccess);
    ASSERT_EQ(restored.Data.pending.size(), 1u);
    EXPECT_EQ(restored.Data.pending[0].orderId, bought.Data.orderId);
}

} // namespace
} // namespace services::testing
