/*
 * Checks the billing value types on literals alone, with no service or store behind them: how a
 * product's store id is picked, how a receipt is read and written, and what the two settings
 * readers accept. The readers take parsed JSON and an error text, and answer null when they refuse
 * the content. Where they accept it, the tests cast the result down to the concrete settings type
 * before looking at its fields.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"
#include "services/billing/BillingServiceSettings.h"
#include "services/billing/BillingSettings.h"
#include "services/billing/ProductDescription.h"
#include "services/billing/PurchaseReceipt.h"

namespace services::testing {
namespace {

// Pairs are tried in list order and keys are compared with their case, so two AndroidStore pairs
// give first.gold, while a lone androidstore pair matches nothing and the game id gold is
// returned.
TEST(ProductDescriptionTest, GetIdTakesTheFirstPairOfTheMarketElseTheGameId) {
    struct Case {
        const char* name;
        std::vector<MarketProductId> pairs;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"no pairs", {}, "gold"},
        {"another market only", {{"OtherMarket", "other.gold"}}, "gold"},
        {"the market", {{"OtherMarket", "other.gold"}, {"AndroidStore", "store.gold"}}, "store.gold"},
        {"two pairs for the market", {{"AndroidStore", "first.gold"}, {"AndroidStore", "second.gold"}}, "first.gold"},
        {"a key that differs in case", {{"androidstore", "lower.gold"}}, "gold"},
    };
    for (const Case& c : cases) {
        ProductDescription description;
        description.id = "gold";
        description.marketIds = c.pairs;
        EXPECT_EQ(description.GetId("AndroidStore"), c.expected) << c.name;
    }
}

TEST(PurchaseReceiptTest, TryParseAcceptsOnlyAnObjectOfTexts) {
    using Text = std::optional<std::string>;
    struct Case {
        const char* name;
        // Optional, so that no text at all and an empty text are separate cases; both are refused.
        std::optional<std::string_view> text;
        bool parses;
        Text store, transaction, payload;
    };
    const std::vector<Case> cases = {
        {"no text", std::nullopt, false, {}, {}, {}},
        {"empty text", "", false, {}, {}, {}},
        {"an empty object", "{}", true, {}, {}, {}},
        {"text that is not JSON", "not a receipt", false, {}, {}, {}},
        {"JSON that is not an object", "[\"Store\"]", false, {}, {}, {}},
        {"a member that is not a text", R"({"Store": 5, "TransactionID": "T-1"})", false, {}, {}, {}},
        {"null and absent members", R"({"Store": null, "Payload": "Offer 3"})", true, {}, {}, "Offer 3"},
        {"a valid object", R"({"Store": "AndroidStore", "TransactionID": "T-1", "Payload": "{\"json\":1}"})", true,
         "AndroidStore", "T-1", "{\"json\":1}"},
    };
    for (const Case& c : cases) {
        // The fields start out filled to show that parsing replaces all three whatever the
        // outcome. With a numeric Store the parse fails and even the well-formed T-1 is not kept.
        PurchaseReceipt receipt{"stale", "stale", "stale"};
        EXPECT_EQ(PurchaseReceipt::TryParse(c.text, receipt), c.parses) << c.name;
        EXPECT_EQ(receipt.Store, c.store) << c.name;
        EXPECT_EQ(receipt.TransactionID, c.transaction) << c.name;
        EXPECT_EQ(receipt.Payload, c.payload) << c.name;
    }
}

TEST(PurchaseReceiptTest, ParseNamesWhatIsWrongAndTheTextFormReadsBack) {
    try {
        PurchaseReceipt::Parse(std::nullopt);
        FAIL() << "no text was accepted";
    } catch (const platform::ArgumentError& error) {
        // Absent text raises an argument error that names the parameter, while text that is
        // present but malformed raises a format error with a fixed message. Callers can tell the
        // two apart by type.
        EXPECT_NE(std::string(error.what()).find("receiptString"), std::string::npos);
    }
    try {
        PurchaseReceipt::Parse("{broken");
        FAIL() << "broken text was accepted";
    } catch (const platform::FormatError& error) {
        EXPECT_STREQ(error.what(), "Invalid receipt string");
    }

    // Members without a value are written as null rather than left out, and the order of the
    // members is part of the expected text.
    EXPECT_EQ(PurchaseReceipt{}.ToString(), R"({"Store":null,"TransactionID":null,"Payload":null})");
    // The quotes inside the transaction id make the round trip depend on escaping: written raw,
    // they would end the JSON text early and Parse would throw.
    const PurchaseReceipt full{"AndroidStore", "T-\"9\"", "Offer 3"};
    EXPECT_EQ(PurchaseReceipt::Parse(static_cast<std::string>(full)), full);
}

TEST(BillingSettingsTest, DescriptionsAreNeverNone) {
    BillingSettings settings;
    // A missing asset and an asset without a list both come out as an empty list, so callers can
    // loop over the descriptions without checking either level first.
    EXPECT_TRUE(settings.GetDescriptions().empty());  // no asset
    settings.productDescriptions.emplace();
    EXPECT_TRUE(settings.GetDescriptions().empty());  // an asset without a list
    EXPECT_FALSE(settings.isDefault);
    // The flag marks settings that were created as a placeholder; the service's Inject prefers the
    // entry's settings over such ones even when they hold descriptions.
    settings.OnDefaultSettingsCreate();
    EXPECT_TRUE(settings.isDefault);
}

TEST(BillingSettingsTest, ReaderKeepsAssetAndListApartAndRefusesBadDescriptions) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;  // empty: reads; else a part of the error
        // The defaults let the rows that expect an error leave both flags out; they are looked at
        // only when the JSON reads.
        bool hasAsset = false;
        bool hasList = false;
    };
    const std::vector<Case> cases = {
        {"no asset", R"({})", "", false, false},
        {"an asset without a list", R"({"ProductDescriptions": {}})", "", true, false},
        {"an empty list", R"({"ProductDescriptions": {"Descriptions": []}})", "", true, true},
        {"a product without an id", R"({"ProductDescriptions": {"Descriptions": [{"DefaultPrice": 1}]}})", "\"Id\""},
        {"an unknown kind", R"({"ProductDescriptions": {"Descriptions": [{"Id": "a", "Type": "Rental"}]}})",
         "product 'a': unknown \"Type\" 'Rental'"},
        {"a negative price", R"({"ProductDescriptions": {"Descriptions": [{"Id": "a", "DefaultPrice": -1}]}})",
         "\"DefaultPrice\""},
        {"a market pair without a value",
         R"({"ProductDescriptions": {"Descriptions": [{"Id": "a", "MarketIds": [{"Key": "AndroidStore"}]}]}})",
         "\"MarketIds\""},
    };
    for (const Case& c : cases) {
        std::string error;
        auto read = BillingSettings::Read(nlohmann::json::parse(c.json), error);
        if (std::string(c.error).empty()) {
            ASSERT_NE(read, nullptr) << c.name << ": " << error;
            auto& settings = static_cast<BillingSettings&>(*read);
            EXPECT_EQ(settings.productDescriptions.has_value(), c.hasAsset) << c.name;
            // This asks whether a list is present, not whether it has products: the empty list
            // counts as present, whereas an empty asset object has none.
            EXPECT_EQ(settings.productDescriptions && settings.productDescriptions->descriptions, c.hasList) << c.name;
        } else {
            EXPECT_EQ(read, nullptr) << c.name;
            // Only a part of the message is compared, enough to show that it names the offending
            // member or, for an unknown kind, the product and the value.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }

    std::string error;
    auto read = BillingSettings::Read(nlohmann::json::parse(R"({"ProductDescriptions": {"Descriptions": [
        {"Id": "gold", "MarketIds": [{"Key": "AndroidStore", "Value": "store.gold"}], "Type": "NonConsumable",
         "DefaultPrice": 0.99, "DefaultCurrencyCode": "USD"}]}})"),
                                      error);
    ASSERT_NE(read, nullptr) << error;
    const ProductDescription& gold = static_cast<BillingSettings&>(*read).GetDescriptions().at(0);
    EXPECT_EQ(gold.GetId("AndroidStore"), "store.gold");
    EXPECT_EQ(gold.type, InAppType::NonConsumable);
    // The literal has to be a float. 0.99 has no exact binary form, so the float and the double
    // nearest to it differ, and a comparison with a plain 0.99 would fail.
    EXPECT_EQ(gold.defaultPrice, 0.99f);
    EXPECT_EQ(gold.defaultCurrencyCode, "USD");
}

// The reader checks the names against the known ids, not against what this build can make. Dummy
// therefore reads in a release build too, and it is the service that then refuses purchases.
TEST(BillingServiceSettingsTest, ReaderKnowsTheBehaviourIdsOfEveryBuild) {
    struct Case {
        const char* json;
        bool reads;
    };
    // Zero seconds is an accepted time-out and a negative one is refused. An empty fallback name
    // is accepted as well, unlike an unknown one such as Free.
    const std::vector<Case> cases = {
        {R"({})", true},
        {R"({"MainBehaviour": "Dummy", "FallbackBehaviour": "", "ConnectTimeoutSeconds": 0})", true},
        {R"({"MainBehaviour": "Store", "FallbackBehaviour": "Dummy"})", true},
        {R"({"MainBehaviour": "Shop"})", false},
        {R"({"FallbackBehaviour": "Free"})", false},
        {R"({"ConnectTimeoutSeconds": -1})", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(BillingServiceSettings::Read(nlohmann::json::parse(c.json), error) != nullptr, c.reads) << c.json;
    }
    std::string error;
    auto defaults = BillingServiceSettings::Read(nlohmann::json::object(), error);
    // With no member in the JSON the time-out is 15 seconds, the same value a service reports
    // before it has been given any settings.
    EXPECT_EQ(static_cast<BillingServiceSettings&>(*defaults).ConnectTimeoutSeconds, 15);
}

} // namespace
} // namespace services::testing
