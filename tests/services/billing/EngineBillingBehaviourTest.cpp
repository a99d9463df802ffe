// The store behaviour over the scripted store: connecting fills the product
// table with the store's products and applies the blocked-currency rule; one
// purchase runs at a time; a receipt that does not verify grants nothing;
// restore hands back every earlier purchase in order.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "tests/services/billing/StoreTestSupport.h"

namespace services::testing {
namespace {

using Store = platform::StoreBillingStandIn;
using DispatchClock = platform::MainThreadDispatcher::Clock;

// The time the dispatcher's timed actions go by, moved by the test.
DispatchClock::time_point dispatchNow{};
// Passed to MainThreadDispatcher::SetClock() as a plain function, so it can capture nothing and
// reads the file-level variable instead. Time stands still until a test adds to that variable.
DispatchClock::time_point DispatchNow() { return dispatchNow; }

// A connect gives two answers: IsSuccess says that the store replied, Data says whether it may be
// used. With "RUB" blocked and a rouble price in the table the connect still succeeds, but Data is
// false. Each case builds its own store and behaviour, so no rule carries over to the next one.
TEST_F(StoreBehaviourTest, TheBlockedCurrencyRuleDecidesWhetherAConnectedStoreCounts) {
    struct Case {
        const char* name;
        std::string blocked;
        bool withRoubles;
        bool usable;
    };
    const Case cases[] = {
        {"prices in the blocked currency", "RUB", true, false},
        {"no price in it", "RUB", false, true},
        {"an empty code skips the rule", "", true, true},
        {"codes compare case-sensitively", "rub", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ProductDescription> descriptions = StoreDescriptions();
        // The descriptions from StoreDescribe() all have RUB as their default currency, yet the
        // case without this product expects a usable store. The rule therefore has to go by prices
        // the store offers, not by configured defaults such as that of sold_out.
        if (c.withRoubles) descriptions.push_back(StoreDescribe("rubles"));
        Make(descriptions);
        behaviour->SetBlockedCurrencyCode(c.blocked);
        ASSERT_TRUE(Await(behaviour->Initialize()));
        const ValueResult<bool> connect = Await(behaviour->Connect());
        EXPECT_TRUE(connect.IsSuccess);
        EXPECT_EQ(connect.Data, c.usable);
        // True in all four cases, the blocked one included, so a caller that needs the rule's
        // answer must read Data and not IsConnected().
        EXPECT_TRUE(behaviour->IsConnected());
    }
}

// Connects one behaviour twice, because a repeat must rebuild the same table: nothing doubled, and
// the product that is not offered still present with its configured price.
TEST_F(StoreBehaviourTest, ConnectReplacesOfferedEntriesAndKeepsTheOthersConfigured) {
    Make();
    std::vector<std::string> updated;
    auto watch = behaviour->OnProductUpdated().Connect([&](const InAppEntityPtr& e) { updated.push_back(e->Id); });
    for (int connect = 0; connect < 2; ++connect) {
        SCOPED_TRACE(connect);
        // Both records start empty in each round, which makes the expectations below per connect.
        // Without this the second round would count two "Not available" lines and eight updated
        // ids instead of one and four.
        log.Clear();
        updated.clear();
        ASSERT_TRUE(Start());
        EXPECT_EQ(behaviour->GetProduct("gold")->PriceText, "$1.99");
        EXPECT_EQ(behaviour->GetProduct("gold")->CurrencyCode, "USD");
        EXPECT_TRUE(behaviour->GetProduct("gold")->Available);
        // The store does not offer it now: the configured entry and price stay.
        EXPECT_EQ(behaviour->GetProduct("sold_out")->PriceText, "149RUB");
        EXPECT_FALSE(behaviour->GetProduct("sold_out")->Available);
        EXPECT_EQ(CountLog("[EngineBillingBehaviour] Not available: sold_out - store.sold_out"), 1);
        // sold_out is the one description missing here: an entry the store does not offer raises
        // no update. The other four come in the order of StoreDescriptions().
        EXPECT_EQ(updated, (std::vector<std::string>{"gold", "gems", "starter", "pass"}));
        EXPECT_TRUE(behaviour->HasProduct("pass"));
    }
    // The lookup takes the store's id, not the product id "gold". The 42 and the 7 are
    // DeveloperAccountId and AppId from FixtureSettings().
    EXPECT_EQ(*behaviour->GetProductLink("store.gold"), "42/app/7/managed-products/sku-store.gold");
}

// Works in two halves. The first keeps a gold purchase open and shows that gems is refused
// meanwhile; the second starts again with a new store and behaviour, since the open purchase would
// get starter refused as well.
TEST_F(StoreBehaviourTest, PurchasesRunOneAtATimeAndFailWithTheirMessage) {
    Make();
    ASSERT_TRUE(Start());
    std::vector<std::string> heard;
    auto messages = behaviour->OnPurchaseMessage().Connect(
        [&](const std::string& id, const std::string& text) { heard.push_back(id + ": " + text); });
    auto purchased = behaviour->OnProductPurchased().Connect([&](const std::string& id) { heard.push_back("bought " + id); });
    auto updated = behaviour->OnProductUpdated().Connect([&](const InAppEntityPtr& e) {
        heard.push_back("updated " + e->Id + (e->Available ? " available" : " gone"));
    });

    store->ScriptPurchases({Store::PurchaseScript{Store::PurchaseOutcome::Never}});
    // No frame runs between the two calls, so gems must be refused even though the store has had
    // no chance to answer for gold.
    platform::Task<BillingPurchaseResult> first = behaviour->AsyncPurchase("gold", std::string());
    platform::Task<BillingPurchaseResult> second = behaviour->AsyncPurchase("gems", std::string());
    ASSERT_TRUE(FramesUntil([&] { return second.IsCompleted(); }));
    EXPECT_EQ(second.Result().Error, "Already in process purchase");
    EXPECT_EQ(second.Result().Data.ProductId(), "gems") << "the catalogue's entry comes back";
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(behaviour->IsPurchaseInProgress());
    // The refusal is reported under the refused product's id, and gold, still waiting, has raised
    // nothing.
    EXPECT_EQ(heard, std::vector<std::string>{"gems: Already in process purchase"});

    // The first is not affected; a non-consumable leaves the table before it is announced.
    behaviour.reset();
    // The handlers above belonged to the behaviour just destroyed, so all three are subscribed
    // again on the new one.
    Make();
    ASSERT_TRUE(Start());
    heard.clear();
    // Subscribed after Start(), because connecting raises an update for each offered product, and
    // those would come ahead of the two entries expected at the end.
    messages = behaviour->OnPurchaseMessage().Connect(
        [&](const std::string& id, const std::string& text) { heard.push_back(id + ": " + text); });
    purchased = behaviour->OnProductPurchased().Connect([&](const std::string& id) { heard.push_back("bought " + id); });
    updated = behaviour->OnProductUpdated().Connect([&](const InAppEntityPtr& e) {
        heard.push_back("updated " + e->Id + (e->Available ? " available" : " gone"));
    });
    const BillingPurchaseResult starter = Await(behaviour->AsyncPurchase("starter", std::string()));
    ASSERT_TRUE(starter.IsSuccess) << starter.Error;
    EXPECT_TRUE(starter.Data.pending);
    EXPECT_EQ(starter.Data.analyticsTransactionID, starter.Data.transactionId) << "the store's order id";
    EXPECT_FALSE(behaviour->GetProduct("starter")->Available);
    // The order matters to listeners: whoever hears "bought starter" and looks the product up
    // already finds it unavailable and cannot offer it a second time.
    EXPECT_EQ(heard, (std::vector<std::string>{"updated starter gone", "bought starter"}));
    EXPECT_TRUE(store->Confirms().empty()) << "confirmed only once the grant is saved";
}

TEST_F(StoreBehaviourTest, AReceiptThatDoesNotVerifyGrantsNothing) {
    using Form = Store::ReceiptForm;
    struct Case {
        const char* name;
        Form form;
        bool valid;
    };
    // A missing order-id marker does not spoil a receipt: the second case carries a good signature
    // and is granted. The last two fail on the signature, one having none and the other having one
    // that the public key in FixtureSettings() does not match.
    const Case cases[] = {
        {"signed by the store", Form::Signed, true},
        {"signed without the order-id marker", Form::WithoutOrderId, true},
        {"unsigned", Form::Unsigned, false},
        {"signed by another key", Form::Forged, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        ASSERT_TRUE(Start());
        int purchased = 0;
        auto counted = behaviour->OnProductPurchased().Connect([&](const std::string&) { ++purchased; });
        Store::PurchaseScript script;
        script.receipt = c.form;
        store->ScriptPurchases({script});
        const BillingPurchaseResult result = Await(behaviour->AsyncPurchase("gold", std::string()));
        EXPECT_EQ(result.IsSuccess, c.valid);
        EXPECT_EQ(purchased, c.valid ? 1 : 0);
        if (!c.valid) {
            EXPECT_EQ(result.Error, "Receipt not valid");
            const ValueResult<std::vector<PurchaseData>> again = Await(behaviour->FetchUnconfirmed());
            EXPECT_TRUE(again.Data.empty()) << "a pending order that does not verify is not delivered later either";
        }
    }
}

// The orders are placed in the store directly, with no purchase made in this run, as if they were
// left from an earlier one. Restore() is not awaited; the test waits for the third event instead.
TEST_F(StoreBehaviourTest, RestoreRaisesEveryEarlierPurchaseInOrder) {
    Make();
    ASSERT_TRUE(Start());
    for (const char* id : {"gold", "gems", "starter"})
        store->AddPendingOrder(id, std::string("store.") + id,
                               id == std::string("starter") ? platform::StoreProductType::NonConsumable
                                                            : platform::StoreProductType::Consumable);
    std::vector<std::string> raised;
    auto c = behaviour->OnProductPurchased().Connect([&](const std::string& id) { raised.push_back(id); });
    behaviour->Restore();
    ASSERT_TRUE(FramesUntil([&] { return raised.size() == 3; }));
    EXPECT_EQ(raised, (std::vector<std::string>{"gold", "gems", "starter"}));
}

TEST_F(StoreBehaviourTest, ASilentStoreEndsConnectAtTheTimeout) {
    Make();
    // Replaces the settings given by Make() before the behaviour is initialised. The limit drops
    // from 15 seconds to 1, so the step of 1000 ms below is enough to reach it.
    behaviour->SetSettings([] {
        EngineBillingSettings settings = FixtureSettings();
        settings.TimeoutSeconds = 1;
        return settings;
    }());
    store->ScriptFetch(Store::FetchOutcome::Never);
    // Installed before Connect(), so that the timeout is measured on the test's clock from its
    // start. Set later, the deadline could have been taken from one clock and checked against the
    // other.
    platform::MainThreadDispatcher::SetClock(&DispatchNow);
    ASSERT_TRUE(Await(behaviour->Initialize()));
    ExpectError("Connect failed: Connect timed out");
    platform::Task<ValueResult<bool>> connect = behaviour->Connect();
    // Five frames pass while the clock stands still, which shows that elapsed time ends the wait
    // and not the number of frames.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(connect.IsCompleted()) << "the store is still silent";
    dispatchNow += std::chrono::milliseconds(1000);
    Frame();
    ASSERT_TRUE(connect.IsCompleted());
    // SetClock() is static, so the stopped clock belongs to no object of this test and has to be
    // taken off here.
    platform::MainThreadDispatcher::SetClock(nullptr);
    EXPECT_EQ(connect.Result().Error, "Connect timed out");
    EXPECT_FALSE(behaviour->IsConnected());
}

class StoreBehaviourOnAndroidTest : public StoreBehaviourTest {
protected:
    // Members are built before this body runs, so the engine, though declared further down,
    // already exists when SetInfo() is called.
    StoreBehaviourOnAndroidTest() {
        platform::AppInfo info;
        info.platform = "Android";
        platform::Application::SetInfo(info);
    }
    platform::Engine engine;  // the application's facts live in the engine
};

// The warning does not fail the purchase. The payload comes back in two places, Data1 of the
// result and the purchase record itself, and both must hold it unchanged.
TEST_F(StoreBehaviourOnAndroidTest, APayloadIsWarnedAboutAndHandedBack) {
    Make();
    ASSERT_TRUE(Start());
    const BillingPurchaseResult result = Await(behaviour->AsyncPurchase("gold", std::string("Offer 7")));
    ASSERT_TRUE(result.IsSuccess);
    EXPECT_EQ(result.Data1, std::optional<std::string>("Offer 7"));
    EXPECT_EQ(result.Data.payload, std::optional<std::string>("Offer 7"));
    EXPECT_EQ(CountLog("[EngineBillingBehaviour] Store Billing don't support payload"), 1);
}

} // namespace
} // namespace services::testing
