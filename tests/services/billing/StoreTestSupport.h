/*
 * Prepares a scripted store, matching settings and product descriptions, and joins them in a
 * fixture for the billing tests. A test calls Make() first, which replaces the store and the
 * behaviour, then scripts the store, and calls Start() to initialise and connect before it buys or
 * restores anything. The store and the settings must both come from here, because each takes its
 * half of the one key pair and receipts would not verify otherwise.
 */
#pragma once
// The store behaviour over the scripted store of tests/data/billing: gold,
// gems, a non-consumable starter, a product the store does not offer now, one
// priced in roubles and a subscription. The store signs its receipts with a
// key pair made for the test run, and the behaviour checks them against its
// public half.

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Signature.h"
#include "platform/device/StoreBillingStandIn.h"
#include "services/billing/store/EngineBillingBehaviour.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {

// Generated on the first call and kept, so every caller gets the same pair. A new pair per call
// would leave the store signing with a key that the settings do not match.
inline const platform::Signature::KeyPair& StoreKeys() {
    static const platform::Signature::KeyPair keys = platform::Signature::Generate();
    return keys;
}

// The store's id is derived from the product id: "gold" becomes "store.gold". The default price
// and currency are what an entry shows as "149RUB" while the store offers no price of its own.
inline ProductDescription StoreDescribe(std::string id, InAppType type = InAppType::Consumable, float price = 149) {
    ProductDescription description;
    description.id = id;
    description.marketIds = {{std::string(kAndroidStoreMarket), "store." + id}};
    description.type = type;
    description.defaultPrice = price;
    description.defaultCurrencyCode = "RUB";
    return description;
}

// The rouble-priced product is left out, so that the currency rule stays out of the way; a test of
// that rule adds it.
inline std::vector<ProductDescription> StoreDescriptions() {
    return {StoreDescribe("gold"), StoreDescribe("gems"), StoreDescribe("starter", InAppType::NonConsumable),
            StoreDescribe("sold_out"), StoreDescribe("pass", InAppType::Subscription)};
}

inline std::shared_ptr<platform::StoreBillingStandIn> FixtureStore(
    platform::StoreBillingStandIn::Delivery delivery = platform::StoreBillingStandIn::Delivery::MainThread) {
    auto store = std::make_shared<platform::StoreBillingStandIn>(delivery);
    std::string error;
    EXPECT_TRUE(store->LoadCatalogue(std::string(HF_TEST_DATA_DIR) + "/billing/store_catalogue.json", error)) << error;
    store->SetSigningKey(StoreKeys().privateKeyPem);
    return store;
}

inline EngineBillingSettings FixtureSettings() {
    EngineBillingSettings settings;
    settings.DeveloperAccountId = "42";
    settings.AppId = "7";
    settings.ReceiptPublicKey = StoreKeys().publicKeyPem;
    settings.TimeoutSeconds = 15;
    return settings;
}

class StoreBehaviourTest : public ServicesTest {
protected:
    // Everything is set before Initialize(), which is left to the test so that it can still change
    // settings or script the store.
    void Make(std::vector<ProductDescription> descriptions = StoreDescriptions(),
              platform::StoreBillingStandIn::Delivery delivery = platform::StoreBillingStandIn::Delivery::MainThread) {
        store = FixtureStore(delivery);
        behaviour = std::make_unique<EngineBillingBehaviour>();
        behaviour->SetStore(store);
        behaviour->SetSettings(FixtureSettings());
        behaviour->Inject(nullptr);
        behaviour->SetDescriptions(descriptions);
    }

    template <class T>
    T Await(platform::Task<T> task) {
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // False also when the connect succeeded but Data is false, as it is for a store ruled out by
    // the blocked currency.
    bool Start() {
        if (!Await(behaviour->Initialize())) return false;
        const ValueResult<bool> connect = Await(behaviour->Connect());
        return connect.IsSuccess && connect.Data;
    }

    std::shared_ptr<platform::StoreBillingStandIn> store;
    std::unique_ptr<EngineBillingBehaviour> behaviour;
};

} // namespace services::testing
