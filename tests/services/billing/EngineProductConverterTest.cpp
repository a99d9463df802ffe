// The product converter: store products become entries, subscription records
// and purchase records, and the store's order id is found in the receipt.
#include <gtest/gtest.h>

#include "services/billing/store/EngineProductConverter.h"

namespace services::testing {
namespace {

using platform::StoreAnswer;

// Builds a product for sale at $4.99 under the id "pass"; the arguments are the parts the
// converter decides by. Without info the subscription stays empty, which stands for a store that
// gives no subscription details.
platform::StoreProductPtr Product(std::string receipt, std::string transaction,
                                  platform::StoreProductType type = platform::StoreProductType::Consumable,
                                  std::optional<platform::StoreSubscriptionInfo> info = std::nullopt) {
    auto product = std::make_shared<platform::StoreProduct>();
    product->definition = {"pass", "store.pass", type};
    product->metadata = {"$4.99", "Pass", "A month", "USD", platform::Decimal::Parse("4.99")};
    product->availableToPurchase = true;
    product->receipt = std::move(receipt);
    product->transactionId = std::move(transaction);
    product->subscription = std::move(info);
    return product;
}

TEST(EngineProductConverter, TheAnalyticsOrderIdIsTheReceiptsStoreOrderIdElseTheTransaction) {
    // 24 characters long, the length that the cases below expect to be cut out of a receipt.
    const std::string id = "GPA.1234-5678-9012-34567";
    struct Case {
        const char* name;
        std::string receipt;
        std::string expected;
    };
    // The receipt is searched as plain text. In the first case exactly 24 characters are taken,
    // which leaves out the escaped quote behind the id. In the fourth the receipt is
    // "xGPA.1234-5": the match is at position 1 and 10 characters remain, so those 10 are the
    // answer. A match at position 0 counts as none, so a receipt that is the bare id gives the
    // transaction id.
    const Case cases[] = {
        {"the marker and a 24-character id", R"({"Payload":"{\"orderId\":\")" + id + R"(\"}"})", id},
        {"no marker", R"({"Payload":"{\"orderId\":\"DS-7\"}"})", "transaction"},
        {"the marker at the very start", id, "transaction"},
        {"a receipt ending early", "x" + id.substr(0, 10), id.substr(0, 10)},
        {"a blank receipt", "  ", "transaction"},
        {"no receipt", "", "transaction"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineProductConverter::AnalyticsOrderId(*Product(c.receipt, "transaction")), c.expected) << c.name;
}

// The store answers with a StoreAnswer, which can also be Unsupported, while the record holds
// plain flags: a flag is expected to be set only on True. A product lacking either the receipt or
// the info must give a record with default values.
TEST(EngineProductConverter, SubscriptionRecordsFollowWhatTheStoreSays) {
    platform::StoreSubscriptionInfo renewingCancelled;
    renewingCancelled.isSubscribed = StoreAnswer::True;
    renewingCancelled.isAutoRenewing = StoreAnswer::True;
    renewingCancelled.isCancelled = StoreAnswer::True;
    renewingCancelled.expireDate = platform::DateTime(2026, 4, 1, 0, 0, 0, platform::DateTimeKind::Utc);
    renewingCancelled.cancelDate = platform::DateTime(2026, 3, 10, 0, 0, 0, platform::DateTimeKind::Utc);
    // With expiry on 1 April, 12 days left means 20 March, which is after the cancel on 10 March:
    // a cancelled subscription that still runs. The converter copies this span, so the test does
    // not depend on today's date.
    renewingCancelled.remainingTime = platform::TimeSpan(12, 0, 0, 0);
    platform::StoreSubscriptionInfo intro;
    intro.isSubscribed = StoreAnswer::Unsupported;
    intro.isIntroductoryPricePeriod = StoreAnswer::True;
    intro.introductoryPrice = "$0.99";
    intro.introductoryPricePeriod = platform::TimeSpan(7, 0, 0, 0);
    intro.introductoryPriceCycles = 2;
    intro.isCancelled = StoreAnswer::True;  // not renewing: not asked
    platform::StoreSubscriptionInfo trial;
    trial.isFreeTrial = StoreAnswer::True;
    trial.freeTrialPeriod = platform::TimeSpan(3, 0, 0, 0);
    trial.freeTrialPeriodText = "3 days";

    // The expected records are written out by hand and set only what should be carried over. A
    // field left alone keeps its default, so the comparison also catches a value that should not
    // have been copied.
    SubscriptionEntity renewing;
    renewing.isSubscribed = true;
    renewing.isAutoRenewing = true;
    renewing.isCancelled = true;
    renewing.expireDate = renewingCancelled.expireDate;
    renewing.cancelDate = renewingCancelled.cancelDate;
    renewing.remainingTime = renewingCancelled.remainingTime;
    // isCancelled is left out although the store's info says True, because isAutoRenewing was not
    // set there. isSubscribed is left out too, since Unsupported does not count as a yes.
    SubscriptionEntity introRecord;
    introRecord.isIntroductoryPricePeriod = true;
    introRecord.introductoryPrice = "$0.99";
    introRecord.introductoryPricePeriod = intro.introductoryPricePeriod;
    introRecord.introductoryPriceCycles = 2;
    SubscriptionEntity trialRecord;
    trialRecord.isFreeTrial = true;
    trialRecord.freeTrialPeriod = trial.freeTrialPeriod;
    trialRecord.freeTrialPeriodText = "3 days";

    struct Case {
        const char* name;
        platform::StoreProductPtr product;
        SubscriptionEntity expected;
    };
    // The first case passes the complete info of a running subscription with an empty receipt and
    // still expects an empty record: the receipt is required before the info is looked at.
    const Case cases[] = {
        {"no receipt", Product("", "t", platform::StoreProductType::Subscription, renewingCancelled), {}},
        {"no info", Product("receipt", "t", platform::StoreProductType::Subscription), {}},
        {"auto-renewing and cancelled", Product("receipt", "t", platform::StoreProductType::Subscription, renewingCancelled),
         renewing},
        {"intro period", Product("receipt", "t", platform::StoreProductType::Subscription, intro), introRecord},
        {"free trial", Product("receipt", "t", platform::StoreProductType::Subscription, trial), trialRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The converter is built on a null pointer, so ToPurchaseData() must manage these products
        // without what is normally passed here.
        EnginePurchaseConverter converter(nullptr);
        const PurchaseData record = converter.ToPurchaseData(c.product);
        // A subscription product gets a record even when there is nothing to put in it. ASSERT
        // ends the test here if it is missing, before the next line dereferences it.
        ASSERT_TRUE(record.inAppData.subscription);
        const SubscriptionEntity& got = *record.inAppData.subscription;
        EXPECT_EQ(got.isSubscribed, c.expected.isSubscribed);
        EXPECT_EQ(got.isExpired, c.expected.isExpired);
        EXPECT_EQ(got.isAutoRenewing, c.expected.isAutoRenewing);
        EXPECT_EQ(got.isCancelled, c.expected.isCancelled);
        EXPECT_EQ(got.expireDate, c.expected.expireDate);
        EXPECT_EQ(got.cancelDate, c.expected.cancelDate);
        EXPECT_EQ(got.remainingTime, c.expected.remainingTime);
        EXPECT_EQ(got.isIntroductoryPricePeriod, c.expected.isIntroductoryPricePeriod);
        EXPECT_EQ(got.introductoryPrice, c.expected.introductoryPrice);
        EXPECT_EQ(got.introductoryPricePeriod, c.expected.introductoryPricePeriod);
        EXPECT_EQ(got.introductoryPriceCycles, c.expected.introductoryPriceCycles);
        EXPECT_EQ(got.isFreeTrial, c.expected.isFreeTrial);
        EXPECT_EQ(got.freeTrialPeriod, c.expected.freeTrialPeriod);
        EXPECT_EQ(got.freeTrialPeriodText, c.expected.freeTrialPeriodText);
        ASSERT_NE(record.inAppData.entity, nullptr);
        EXPECT_EQ(record.inAppData.entity->PriceText, "$4.99");
        EXPECT_EQ(record.ProductId(), "pass");
    }
}

} // namespace
} // namespace services::testing
