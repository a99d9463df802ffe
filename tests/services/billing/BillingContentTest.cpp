/*
 * Checks the packaged content against the code that reads it. Product ids described in the
 * settings file are compared with the ids gathered from the reward table and the bundle price
 * steps, so an edit to either file can fail a test without a code change. One test looks at the
 * settings data alone; the other starts an engine and a services manager over the same settings
 * and carries one purchase through the desktop store by stepping frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "services/billing/BillingBehaviours.h"
#include "services/billing/BillingService.h"
#include "services/billing/BillingSettings.h"
#include "services/core/ServiceSettingsReader.h"
#include "platform/engine/Engine.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/billing/BillingServiceTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {
namespace {

class BillingContentTest : public BillingServiceFixture {
protected:
    // Reads the file anew on each call, so no test sees a collection another test has changed.
    ServiceSettingsCollection Shipped() {
        ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
        return ServiceSettingsReader(types, settingsTypes)
            .ReadFile(std::string(HF_CONTENT_DIR) + "/settings/services.json");
    }

    // Every store product the packaged reward table names, and the price steps
    // a dynamic pack chooses from.
    static std::set<std::string> ProductsTheGameNames() {
        std::ifstream file(std::string(HF_CONTENT_DIR) + "/balance/game.RewardConfig.json");
        std::set<std::string> ids;
        for (const auto& row : nlohmann::json::parse(file)) {
            // A row without the member makes `at` throw, which fails the test; a row that sells
            // nothing has to carry an empty text instead.
            const std::string id = row.at("PurchaseId").get<std::string>();
            // An empty id and the dynamic marker name no fixed product. Several rows may sell the
            // same product, and the set keeps its id once.
            if (!id.empty() && id != "%dynamic%") ids.insert(id);
        }
        // Steps 1 to 10 come in two forms, such as bundle3 and bundle3_new, which makes 20 ids;
        // the 13 higher steps below have one form each, so the steps give 33 ids.
        for (int step : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
            ids.insert("bundle" + std::to_string(step));
            ids.insert("bundle" + std::to_string(step) + "_new");
        }
        for (int step : {15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100}) ids.insert("bundle" + std::to_string(step));
        return ids;
    }
};

TEST_F(BillingContentTest, TheShippedEntryDescribesEveryProductOnce) {
    ServiceSettingsCollection shipped = Shipped();
    const BillingSettings* settings = shipped.GetSettings<BillingSettings>();
    ASSERT_NE(settings, nullptr);
    std::set<std::string> described;
    for (const ProductDescription& description : settings->GetDescriptions()) {
        // The set comparison further down cannot see a repeated id, so duplicates are caught here,
        // where `insert` reports false for an id already held.
        EXPECT_TRUE(described.insert(description.id).second) << description.id << " twice";
        EXPECT_EQ(description.GetId(kAndroidStoreMarket), "hollowfield." + description.id);
        EXPECT_GT(description.defaultPrice, 0) << description.id;
        EXPECT_EQ(description.defaultCurrencyCode, "RUB") << description.id;
    }
    // Equality works in both directions: a product the game names without a description fails, and
    // so does a description that nothing names.
    EXPECT_EQ(described, ProductsTheGameNames());
    std::vector<SettingsError> errors;
    const ServiceSettings* entry = shipped.Find<BillingService>();
    ASSERT_NE(entry, nullptr);
    // The service is bare, with no behaviour set by hand, so the entry itself has to name a main
    // behaviour that this build can make.
    EXPECT_TRUE(BillingService().IsEnoughSettings(*entry, &errors)) << "the store behaviour is part of every build";
}

// What the start-up does with the shipped settings: every product has its
// entry and default price from Inject on, and billing then connects through
// the desktop store, whose catalogue prices every product.
TEST_F(BillingContentTest, ShippedSettingsStartBillingOverTheDesktopStore) {
    // Declared before the engine so that it is destroyed after it, and the folder outlives
    // whatever uses it.
    platform::testing::TemporaryFolder data;
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = data.Path();
    platform::Engine engine(std::move(options));
    ServiceSettingsCollection shipped = Shipped();
    ServicesManager shippedManager(&shipped);
    shippedManager.BuildServices();
    auto* billing = shippedManager.Get<BillingService>();
    ASSERT_NE(billing, nullptr);
    ASSERT_NE(billing->GetProduct("gold_pack_small"), nullptr);
    // Before any connect the text is joined from the configured price and currency, 149 and RUB.
    // The same product reads $1.99 at the end of the test, once the store has priced it.
    EXPECT_EQ(billing->GetProduct("gold_pack_small")->PriceText, "149RUB");
    EXPECT_EQ(billing->GetProduct("gold_pack_small")->StoreId, "hollowfield.gold_pack_small");
    EXPECT_EQ(billing->GetProduct("starter_pack")->Type, InAppType::NonConsumable);
    EXPECT_EQ(billing->Products().size(), ProductsTheGameNames().size());
    EXPECT_EQ(billing->ConnectTimeout(), std::chrono::seconds(15));

    // The shipped device stand-ins answer after their delays on the engine's
    // clock, so the engine runs its frames here.
    const auto engineFramesUntil = [&](const std::function<bool()>& done) {
        // The engine is stepped inside the condition, so its clock moves one default delta each
        // time the condition is asked.
        return FramesUntil([&] {
            engine.StepFrames(1, platform::Engine::kDefaultDelta);
            return done();
        });
    };
    platform::Task<void> startup = shippedManager.InitializeServices();
    ASSERT_TRUE(engineFramesUntil([&] { return startup.IsCompleted(); }));
    platform::Task<ValueResult<PurchaseData>> purchase = billing->Purchase("gold_pack_large");
    ASSERT_TRUE(engineFramesUntil([&] { return purchase.IsCompleted(); }));
    EXPECT_EQ(billing->State(), ServiceState::Success);
    EXPECT_TRUE(billing->IsConnected());
    EXPECT_TRUE(log.Contains("[BillingService] Behaviour EngineBillingBehaviour connected with marker: AndroidStore"));
    EXPECT_TRUE(log.Contains("Fetched " + std::to_string(ProductsTheGameNames().size())));
    EXPECT_TRUE(log.Contains("[EngineBillingBehaviour] Not available: bundle100 - hollowfield.bundle100"));
    EXPECT_TRUE(purchase.Result().IsSuccess) << purchase.Result().Error;
    // Success means the order is paid, not that it is finished: nothing in this test confirms it,
    // so the record is still pending.
    EXPECT_TRUE(purchase.Result().Data.pending);
    for (const InAppEntityPtr& product : billing->Products()) {
        SCOPED_TRACE(product->Id);
        // The desktop catalogue leaves out bundle100, which therefore keeps its configured RUB and
        // is marked unavailable, while the others take the store's USD.
        EXPECT_EQ(product->CurrencyCode, product->Id == "bundle100" ? "RUB" : "USD") << "priced by the store";
        EXPECT_EQ(product->Available, product->Id != "bundle100");
    }
    EXPECT_EQ(billing->GetProduct("gold_pack_small")->PriceText, "$1.99");
}

} // namespace
} // namespace services::testing
