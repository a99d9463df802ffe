/*
 * Checks how billing behaviours turn product descriptions into entries, track a running purchase
 * and report purchase results. Most tests drive the shared base through a scripted behaviour whose
 * outcomes are set in advance: descriptions go in first, then entries are looked up or bought by
 * id, and signals record what changed. The rest cover the creation of behaviours by name and the
 * dummy, which grants every purchase at once and is tested only where NDEBUG is not defined.
 */
#include <gtest/gtest.h>

#include "services/billing/BillingBehaviours.h"
#include "services/billing/DummyBillingBehaviour.h"
#include "tests/services/billing/BillingTestSupport.h"

namespace services::testing {
namespace {

TEST(BillingBehaviourBaseTest, DescriptionsBecomeEntriesWithTheirDefaultPrices) {
    // The price goes in as a float and is compared as a decimal parsed from text, so 0.99f must
    // become exactly 0.99 and not the nearest binary fraction.
    struct Case {
        float price;
        const char* currency;
        const char* priceText;
        const char* decimal;
    };
    const std::vector<Case> cases = {
        {149, "RUB", "149RUB", "149"},
        {0.99f, "USD", "0.99USD", "0.99"},
        {0, "RUB", "0RUB", "0"},
        {1234.5f, "", "1234.5", "1234.5"},
    };
    for (const Case& c : cases) {
        ScriptedBillingBehaviour behaviour;
        behaviour.SetDescriptions({Describe("gold", c.price, c.currency, InAppType::NonConsumable)});
        InAppEntityPtr gold = behaviour.GetProduct("gold");
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->PriceText, c.priceText);
        EXPECT_EQ(gold->Price, platform::Decimal::Parse(c.decimal)) << c.priceText;
        EXPECT_EQ(gold->CurrencyCode, c.currency);
        EXPECT_EQ(gold->StoreId, "store.gold");  // the id of the behaviour's market
        EXPECT_EQ(gold->Type, InAppType::NonConsumable);
        // Descriptions alone do not make a product available, and they leave the title and
        // description unset instead of empty.
        EXPECT_FALSE(gold->Available);
        EXPECT_FALSE(gold->Title.has_value());
        EXPECT_FALSE(gold->Description.has_value());
    }
}

TEST(BillingBehaviourBaseTest, RepeatedIdsReplaceTheEntryAndAnEmptyListChangesNothing) {
    ScriptedBillingBehaviour behaviour;
    std::vector<std::string> updates;
    auto connection = behaviour.OnProductUpdated().Connect(
        [&](const InAppEntityPtr& entity) { updates.push_back(entity->Id + ":" + entity->PriceText); });

    behaviour.SetDescriptions({Describe("gold", 149, "RUB"), Describe("gems", 5, "USD"), Describe("gold", 299, "RUB")});
    // The signal is raised once for each description, repeated ids included, so three descriptions
    // give three updates but only two products.
    EXPECT_EQ(updates, (std::vector<std::string>{"gold:149RUB", "gems:5USD", "gold:299RUB"}));
    ASSERT_EQ(behaviour.Products().size(), 2u);
    EXPECT_EQ(behaviour.Products()[0]->Id, "gold");  // keeps the place it was first given
    EXPECT_EQ(behaviour.GetProduct("gold")->PriceText, "299RUB");

    InAppEntityPtr before = behaviour.GetProduct("gold");
    // An empty list does not clear the products: no update is raised and the entry stays the very
    // same object.
    behaviour.SetDescriptions({});
    EXPECT_EQ(updates.size(), 3u);
    EXPECT_EQ(behaviour.GetProduct("gold"), before);
    EXPECT_EQ(behaviour.Products().size(), 2u);

    InAppEntityPtr found;
    EXPECT_TRUE(behaviour.TryGetProduct("gems", found));
    EXPECT_EQ(found->Id, "gems");
    // found still points to gems here, so the null below shows that a failed lookup overwrites the
    // caller's variable.
    EXPECT_FALSE(behaviour.TryGetProduct("missing", found));
    EXPECT_EQ(found, nullptr);
    SubscriptionEntity subscription;
    // Set to true beforehand for the same reason: the failed lookup has to reset the record.
    subscription.isSubscribed = true;
    EXPECT_FALSE(behaviour.TryGetSubscription("gold", subscription));
    EXPECT_FALSE(subscription.isSubscribed);  // the empty record
}

TEST(BillingBehaviourBaseTest, PurchaseInProgressRaisesOnlyOnChangesAndInjectClearsItSilently) {
    ScriptedBillingBehaviour behaviour;
    std::vector<bool> changes;
    auto connection = behaviour.OnPurchaseInProgressChanged().Connect([&](bool value) { changes.push_back(value); });
    // The flag starts as false, so this raises nothing. Of the two calls with true that follow,
    // only the first is a change.
    behaviour.SetIsPurchaseInProgress(false);
    behaviour.SetIsPurchaseInProgress(true);
    behaviour.SetIsPurchaseInProgress(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    // Inject puts the flag back to false without raising the signal. The next true is therefore a
    // change again, and the listener sees true twice in a row.
    behaviour.Inject(nullptr);
    EXPECT_FALSE(behaviour.IsPurchaseInProgress());
    EXPECT_EQ(changes, std::vector<bool>{true});
    behaviour.SetIsPurchaseInProgress(true);
    behaviour.SetIsPurchaseInProgress(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
}

TEST(BillingBehaviourBaseTest, PurchaseWithoutPayloadPassesTheEmptyText) {
    ScriptedBillingBehaviour behaviour;
    behaviour.SetDescriptions(SampleDescriptions());
    // The outcomes are used in order, one for each purchase: the first is granted and the second
    // fails.
    behaviour.purchases = {PurchaseOutcome::Granted, PurchaseOutcome::Fails};
    ValueResult<PurchaseData> granted = behaviour.AsyncPurchase("gold").Result();
    ValueResult<PurchaseData> failed = behaviour.AsyncPurchase("gold").Result();
    ASSERT_EQ(behaviour.payloads.size(), 2u);
    // The payload is present but empty, which is not the same as having no payload.
    EXPECT_EQ(behaviour.payloads[0], std::optional<std::string>(""));
    EXPECT_TRUE(granted.IsSuccess);
    EXPECT_EQ(granted.Data.ProductId(), "gold");
    EXPECT_FALSE(failed.IsSuccess);
    EXPECT_EQ(failed.Error, "UserCancelled details");
    EXPECT_EQ(failed.Data.ProductId(), "gold");  // the record comes back with the failure
}

TEST(BillingBehavioursTest, TheDummyExistsInDevelopmentBuildsOnly) {
    // Compared with the build constant, so the test holds in both kinds of build.
    EXPECT_EQ(MakeBillingBehaviour("Dummy") != nullptr, kBillingDevelopmentBehaviours);
    EXPECT_EQ(MakeBillingBehaviour(""), nullptr);
    EXPECT_EQ(MakeBillingBehaviour("Shop"), nullptr);
    EXPECT_NE(MakeBillingBehaviour("Store"), nullptr) << "the store behaviour is part of every build";
}

#ifndef NDEBUG
TEST(DummyBillingBehaviourTest, ConnectsAndGrantsEveryPurchaseAtOnce) {
    DummyBillingBehaviour dummy;
    dummy.SetDescriptions(SampleDescriptions());
    EXPECT_EQ(dummy.Name(), "Dummy");
    EXPECT_EQ(dummy.Market(), kAndroidStoreMarket);
    EXPECT_EQ(dummy.GetProduct("gold")->StoreId, "gold");  // the samples name no id for the Android store
    EXPECT_FALSE(dummy.IsConnected());

    ValueResult<bool> connect = dummy.Connect().Result();
    EXPECT_TRUE(connect.IsSuccess && connect.Data);
    EXPECT_TRUE(dummy.IsConnected());
    // Any id counts as known, even though only configured products have an entry.
    EXPECT_TRUE(dummy.HasProduct("anything"));

    // Both signals add to one counter, which must still be 0 after two purchases: the dummy raises
    // neither of them.
    int events = 0;
    auto purchased = dummy.OnProductPurchased().Connect([&](const std::string&) { ++events; });
    auto progress = dummy.OnPurchaseInProgressChanged().Connect([&](bool) { ++events; });
    BillingPurchaseResult known = dummy.AsyncPurchase("gold", std::string("Offer 2")).Result();
    EXPECT_TRUE(known.IsSuccess);
    EXPECT_EQ(known.Data.inAppData.entity, dummy.GetProduct("gold"));
    EXPECT_EQ(known.Data.payload, std::optional<std::string>("Offer 2"));
    EXPECT_EQ(known.Data1, std::optional<std::string>("Offer 2"));
    EXPECT_EQ(known.Data.receipt, "");
    EXPECT_EQ(known.Data.analyticsTransactionID, "");

    BillingPurchaseResult unknown = dummy.AsyncPurchase("not-configured", std::nullopt).Result();
    EXPECT_TRUE(unknown.IsSuccess);
    // An id without a description is still granted, so a caller can meet a successful purchase
    // whose entity is null.
    EXPECT_EQ(unknown.Data.inAppData.entity, nullptr);
    EXPECT_EQ(events, 0);

    ValueResult<PurchaseSequence> restored = dummy.AsyncRestore().Result();
    ASSERT_TRUE(restored.IsSuccess);
    // Restoring succeeds with a sequence that is already at its end: the first Next() gives no
    // value.
    EXPECT_FALSE(restored.Data.Next().Result().has_value());
}
#endif

} // namespace
} // namespace services::testing
