#include "platform/device/StoreBillingStandIn.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/runtime/MainThreadDispatcher.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform {
namespace {

using Store = StoreBillingStandIn;

struct StoreBillingStandInTest : ::testing::Test {
    void SetUp() override {
        MainThreadDispatcher::SetMainThread();
        MainThreadDispatcher::Clear();
    }
    void TearDown() override { MainThreadDispatcher::Clear(); }

    static std::unique_ptr<Store> Open(const std::filesystem::path& folder, Store::Delivery delivery = Store::Delivery::MainThread) {
        auto store = std::make_unique<Store>(delivery);
        store->AddProduct({"hollowfield.gold", Decimal::Parse("1.99"), "$1.99", "USD", "Gold", "Coins", true, {}});
        store->UseOrdersFolder(folder);
        return store;
    }
    const std::vector<StoreProductDefinition> definitions{{"gold", "hollowfield.gold", StoreProductType::Consumable}};
};

// A pending order outlives the store that took the payment; a confirmed
// consumable is used up and never handed out again.
TEST_F(StoreBillingStandInTest, APaidOrderStaysPendingAcrossRunsUntilItIsConfirmed) {
    testing::TemporaryFolder data;
    std::string orderId;
    {
        auto store = Open(data.Path());
        std::optional<StoreOrder> pending;
        auto c = store->OnPurchasePending().Connect([&](const StoreOrder& order) { pending = order; });
        store->FetchProducts(definitions);
        store->Purchase("gold");
        MainThreadDispatcher::Pump();
        ASSERT_TRUE(pending);
        ASSERT_EQ(pending->items.size(), 1u);
        orderId = pending->orderId;
        EXPECT_EQ(orderId.size(), 24u);
        EXPECT_EQ(pending->items[0].product->transactionId, orderId);
        EXPECT_NE(pending->items[0].product->receipt.find(orderId), std::string::npos);
    }
    auto next = Open(data.Path());
    EXPECT_EQ(next->PendingOrderIds(), std::vector<std::string>{orderId});
    StorePurchases fetched;
    auto c = next->OnPurchasesFetched().Connect([&](const StorePurchases& purchases) { fetched = purchases; });
    next->FetchPurchases();
    MainThreadDispatcher::Pump();
    ASSERT_EQ(fetched.pending.size(), 1u);
    EXPECT_EQ(fetched.pending[0].items[0].product->definition.id, "gold");
    next->ConfirmPurchase(fetched.pending[0]);
    EXPECT_EQ(next->Confirms(), std::vector<std::string>{orderId});
    EXPECT_TRUE(Open(data.Path())->PendingOrderIds().empty());
}

TEST_F(StoreBillingStandInTest, AWorkerThreadDeliversTheAnswers) {
    testing::TemporaryFolder data;
    auto store = Open(data.Path(), Store::Delivery::WorkerThread);
    std::thread::id answeredOn;
    auto c = store->OnProductsFetched().Connect(
        [&](const std::vector<StoreProductPtr>&) { answeredOn = std::this_thread::get_id(); });
    store->FetchProducts(definitions);
    store->WaitIdle();
    EXPECT_NE(answeredOn, std::thread::id());
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace platform
