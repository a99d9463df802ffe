/*
 * Drives the billing service through scripted behaviours, whose connect and purchase outcomes a
 * test chooses beforehand, and checks what the service makes of them: its state, its log lines and
 * the order of its events. Tests that use Make then set the script fields, call Start to connect
 * and Buy to purchase, and compare the texts gathered in `events`. Others build a service by hand
 * and inject the fixture's manager, to look at settings or at calls made before a connect. Events
 * and log lines pile up across calls, so tests clear them before the step they judge.
 */
#include <gtest/gtest.h>

#include <random>

#include "services/billing/BillingBehaviours.h"
#include "services/billing/BillingServiceSettings.h"
#include "services/billing/UnavailableBillingBehaviour.h"
#include "tests/services/billing/BillingServiceTestSupport.h"

namespace services::testing {
namespace {

class BillingServiceTest : public BillingServiceFixture {};

// Which behaviour serves after Initialize, for every way the connects end. A
// service that connected nothing ends Failed and raises nothing; a fallback is
// tried only where it is allowed (development builds).
TEST_F(BillingServiceTest, BehaviourInUsePerConnectOutcome) {
    struct Case {
        const char* name;
        bool mainInitializes;
        ConnectOutcome mainConnect;
        // Two separate conditions: an empty optional means that no fallback exists, while
        // `fallbackAllowed` false means that one exists but must not be used.
        std::optional<ConnectOutcome> fallbackConnect;  // none: no fallback
        bool fallbackAllowed;
        bool fallbackServes;
        bool connected;
    };
    const std::vector<Case> cases = {
        {"main connects", true, ConnectOutcome::Connected, ConnectOutcome::Connected, true, false, true},
        {"main not initialised", false, ConnectOutcome::Connected, ConnectOutcome::Connected, true, true, true},
        {"main connect fails", true, ConnectOutcome::Fails, ConnectOutcome::Connected, true, true, true},
        {"main connected but unusable", true, ConnectOutcome::Unusable, ConnectOutcome::Connected, true, true, true},
        {"main never answers", true, ConnectOutcome::Never, ConnectOutcome::Connected, true, true, true},
        {"both fail", true, ConnectOutcome::Fails, ConnectOutcome::Fails, true, false, false},
        {"main fails, no fallback", true, ConnectOutcome::Fails, std::nullopt, true, false, false},
        {"main fails, fallback not allowed", true, ConnectOutcome::Fails, ConnectOutcome::Connected, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders belong to the fixture and not to the service Make creates, so without
        // clearing them a "connected" from the previous case would be counted in this one.
        events.clear();
        log.Clear();
        Make(c.fallbackConnect.has_value());
        main->initializes = c.mainInitializes;
        main->connect = c.mainConnect;
        if (fallback) fallback->connect = *c.fallbackConnect;
        service->SetFallbackAllowed(c.fallbackAllowed);

        EXPECT_EQ(Start(), c.connected);
        // When both connects fail the service is left on the main behaviour, not on the fallback
        // it tried last.
        EXPECT_EQ(service->Behaviour(), c.fallbackServes ? static_cast<BillingBehaviourBase*>(fallback) : main);
        EXPECT_EQ(service->State(), c.connected ? ServiceState::Success : ServiceState::Failed);
        EXPECT_EQ(Count("connected"), c.connected ? 1 : 0);
        if (fallback && !c.fallbackAllowed) {
            // A fallback that is not allowed must not even be asked to connect; merely ignoring
            // its answer would not be enough.
            EXPECT_EQ(fallback->connectCalls, 0);
        }
        const std::string line = "[BillingService] Behaviour ScriptedBillingBehaviour connected with marker: TestMarket";
        EXPECT_EQ(log.Contains(line, platform::LogLevel::Info), c.connected);
        EXPECT_EQ(log.Contains("[BillingService] No behaviour connected"), !c.connected);
        // Each pair says whether its text has to appear. A false condition demands that the line
        // is absent, so every case also checks that no reason for a failure is logged that did not
        // happen.
        const std::vector<std::pair<bool, const char*>> lines = {
            {!c.mainInitializes, "[BillingService] ScriptedBillingBehaviour isInitialized: False"},
            {c.mainConnect == ConnectOutcome::Unusable, "[BillingService] ScriptedBillingBehaviour isConnected: False"},
            {c.mainConnect == ConnectOutcome::Fails, "[BillingService] ScriptedBillingBehaviour no network"},
            {c.fallbackServes, "[BillingService] ScriptedFallback Success"},
        };
        for (const auto& [expected, text] : lines) EXPECT_EQ(log.Contains(text), expected) << text;
        EXPECT_EQ(service->IsConnected(), c.connected || c.mainConnect == ConnectOutcome::Unusable);
    }
}

// A store that never answers its connect gives up after the time-out, and the
// services after billing still start. A late answer changes nothing but the
// behaviour's own flag.
TEST_F(BillingServiceTest, ConnectTimeOutLetsTheStartUpGoOn) {
    auto billing = std::make_unique<BillingService>();
    auto neverAnswers = std::make_unique<ScriptedBillingBehaviour>();
    // The raw pointer is taken before ownership moves to the service, which itself moves into a
    // settings entry held by the collection. It stays usable because the collection lives in the
    // fixture.
    ScriptedBillingBehaviour* store = neverAnswers.get();
    store->connect = ConnectOutcome::Never;
    billing->SetBehaviours(std::move(neverAnswers), nullptr);
    billing->SetSettings(SampleSettings());
    // Short enough to run out during the test; the same figure is expected in the log line below.
    billing->SetConnectTimeout(std::chrono::milliseconds(20));
    BillingService* billingService = billing.get();
    ServiceSettings billingEntry;
    billingEntry.SetReferenceService(std::move(billing));
    collection.Add(std::move(billingEntry));
    std::vector<std::string> calls;
    ServiceSettings nextEntry;
    // A second service placed behind billing writes its name to `calls` when it starts, which
    // shows that the start-up went past the failed one.
    nextEntry.SetReferenceService(std::make_unique<ScriptedService>("AfterBilling", true, std::vector<Outcome>{}, &calls));
    collection.Add(std::move(nextEntry));

    manager.BuildServices();
    platform::Task<void> startup = manager.InitializeServices();
    ASSERT_TRUE(FramesUntil([&] { return startup.IsCompleted(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"AfterBilling"});
    EXPECT_EQ(billingService->State(), ServiceState::Failed);
    EXPECT_TRUE(log.Contains("[BillingService] ScriptedBillingBehaviour Connect timed out after 20 ms"));

    // Plays the store's late answer: its flag goes up first, then the connect task that was given
    // up on completes, and the pump runs whatever was queued for the main thread.
    store->SetIsConnected(true);
    store->pendingConnect->TrySetResult(Result::Success.With(true));
    platform::MainThreadDispatcher::Pump();
    EXPECT_EQ(billingService->State(), ServiceState::Failed);
    // State is the service's own record, while IsConnected asks the behaviour. After a late answer
    // the two disagree, so neither can stand for the other.
    EXPECT_TRUE(billingService->IsConnected());
}

TEST_F(BillingServiceTest, TheTimeOutComesFromTheSettingsUnlessSet) {
    auto config = std::make_unique<BillingServiceSettings>();
    config->ConnectTimeoutSeconds = 3;
    AddEntry(std::move(config));

    BillingService fromSettings;
    // Before Inject the service has seen no settings, so its built-in 15 seconds hold; Inject then
    // takes the 3 seconds from the entry.
    EXPECT_EQ(fromSettings.ConnectTimeout(), std::chrono::seconds(15));
    fromSettings.SetBehaviours(std::make_unique<ScriptedBillingBehaviour>(), nullptr);
    fromSettings.Inject(manager);
    EXPECT_EQ(fromSettings.ConnectTimeout(), std::chrono::seconds(3));

    BillingService overridden;
    overridden.SetBehaviours(std::make_unique<ScriptedBillingBehaviour>(), nullptr);
    // Set before Inject on purpose: a value given by hand has to survive it, so 7 ms stays
    // although the entry says 3 seconds.
    overridden.SetConnectTimeout(std::chrono::milliseconds(7));
    overridden.Inject(manager);
    EXPECT_EQ(overridden.ConnectTimeout(), std::chrono::milliseconds(7));
}

// Purchase outcomes: the behaviour's events come first, purchase-completed
// (successes only) before purchase-status; the name is the payload unless it is
// blank; the price is the record's entry, else the table's, else 0 and no
// currency.
TEST_F(BillingServiceTest, PurchaseOutcomesRaiseTheirEventsInOrder) {
    struct Case {
        const char* name;
        PurchaseOutcome outcome;
        const char* product;
        // No payload and an empty payload are different inputs. Both name the purchase after the
        // product, but the log line ends in "payload " for the empty one and leaves the word out
        // when there is none.
        std::optional<std::string> payload;
        // The expected texts hold the fields joined by spaces. For the unknown product the price
        // is 0 and the currency is empty, which is why "mystery 0  valid" has two spaces.
        std::vector<std::string> events;
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {"granted with a payload", PurchaseOutcome::Granted, "gold", "Offer 7",
         {"in progress", "not in progress", "purchased gold", "completed order-1 Offer 7 149 RUB valid",
          "status gold [Complete] Real 149"},
         "[BillingService] Purchase gold payload Offer 7"},
        {"granted with a blank payload", PurchaseOutcome::Granted, "gems", " \t",
         {"in progress", "not in progress", "purchased gems", "completed order-1 gems 0.99 USD valid",
          "status gems [Complete] Real 0.99"},
         "[BillingService] Purchase gems payload  \t"},
        {"granted with an empty payload", PurchaseOutcome::Granted, "gold", "",
         {"in progress", "not in progress", "purchased gold", "completed order-1 gold 149 RUB valid",
          "status gold [Complete] Real 149"},
         "[BillingService] Purchase gold payload "},
        {"granted without a payload", PurchaseOutcome::Granted, "gold", std::nullopt,
         {"in progress", "not in progress", "purchased gold", "completed order-1 gold 149 RUB valid",
          "status gold [Complete] Real 149"},
         "[BillingService] Purchase gold"},
        {"granted, the record has no entry", PurchaseOutcome::GrantedWithoutEntry, "pass", std::nullopt,
         {"in progress", "not in progress", "purchased pass", "completed order-1 pass 4.5 EUR valid",
          "status pass [Complete] Real 4.5"},
         "[BillingService] Purchase pass"},
        {"granted, a product nobody configured", PurchaseOutcome::GrantedWithoutEntry, "mystery", std::nullopt,
         {"in progress", "not in progress", "purchased mystery", "completed order-1 mystery 0  valid",
          "status mystery [Complete] Real 0"},
         "[BillingService] Purchase mystery"},
        {"failed", PurchaseOutcome::Fails, "gold", "Offer 7",
         {"in progress", "not in progress", "message gold [UserCancelled details]",
          "status gold [UserCancelled details] Real 149"},
         "[BillingService] Purchase gold payload Offer 7"},
        {"failed, a product nobody configured", PurchaseOutcome::Fails, "mystery", std::nullopt,
         {"in progress", "not in progress", "message mystery [UserCancelled details]",
          "status mystery [UserCancelled details] Real 0"},
         "[BillingService] Purchase mystery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        main->purchases = {c.outcome};
        ASSERT_TRUE(Start());
        // Drops what the connect raised and logged, so the lists below start with the purchase
        // itself.
        events.clear();
        log.Clear();
        BillingPurchaseResult result = Buy(c.product, c.payload);
        EXPECT_EQ(result.IsSuccess, c.outcome != PurchaseOutcome::Fails);
        // The payload comes back exactly as given, blank or absent and on failure too; the change
        // to the product id touches just the name in the completed event.
        EXPECT_EQ(result.Data1, c.payload);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(main->payloads.back(), c.payload);
        // The purchase line has to be the first one logged, ahead of anything the behaviour or the
        // outcome writes.
        EXPECT_EQ(log.Entries().front().message, c.logLine);
    }
}

TEST_F(BillingServiceTest, OtherPurchaseFormsReachTheSameResult) {
    Make();
    // One outcome for each of the three calls below, in call order: the plain form succeeds, the
    // callback form fails and the product form succeeds.
    main->purchases = {PurchaseOutcome::Granted, PurchaseOutcome::Fails, PurchaseOutcome::Granted};
    ASSERT_TRUE(Start());

    ValueResult<PurchaseData> plain = service->Purchase("gold").Result();
    EXPECT_TRUE(plain.IsSuccess);
    EXPECT_EQ(plain.Data.ProductId(), "gold");
    // The plain form hands the behaviour no payload at all, not an empty one.
    EXPECT_EQ(main->payloads.back(), std::nullopt);

    std::vector<std::string> reported;
    service->Purchase("gems", [&](const PurchaseData& data) { reported.push_back("gems:" + data.ProductId()); });
    service->Purchase(*service->GetProduct("pass"));
    // The tasks of the last two purchases are not kept, so the status events tell when they are
    // over. The count is 3 because the events were not cleared and gold's status is among them.
    ASSERT_TRUE(FramesUntil([&] { return Count("status") == 3; }));
    EXPECT_EQ(reported, std::vector<std::string>{"gems:gems"});  // the failure's record still reaches the caller
    EXPECT_EQ(events.back(), "status pass [Complete] Real 4.5");
}

// A service that connected no behaviour refuses every purchase before the
// behaviour sees it, whatever the behaviour would have done; a later connect
// lets purchases through again and reports the connection.
TEST_F(BillingServiceTest, AServiceWithoutAConnectedBehaviourRefusesEveryPurchase) {
    Make(true);
    main->connect = ConnectOutcome::Fails;
    main->purchases = {PurchaseOutcome::Granted};
    fallback->purchases = {PurchaseOutcome::Granted};  // would grant every purchase
    service->SetFallbackAllowed(false);
    ASSERT_FALSE(Start());

    for (const char* product : {"gold", "gems", "mystery"}) {
        BillingPurchaseResult result = Buy(product, std::string("Offer 1"));
        EXPECT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.Error, "store unavailable");
        // The refusal still fills in the record: the payload is there although no behaviour has
        // seen the purchase.
        EXPECT_EQ(result.Data.payload, std::optional<std::string>("Offer 1"));
    }
    EXPECT_EQ(main->purchaseCalls, 0);
    EXPECT_EQ(fallback->purchaseCalls, 0);
    EXPECT_EQ(Count("completed"), 0);
    // No "in progress" lines appear here, since those come from the behaviour's own flag and the
    // refusal happens before the behaviour is asked to purchase.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "message gold [store unavailable]", "status gold [store unavailable] Real 149",
                          "message gems [store unavailable]", "status gems [store unavailable] Real 0.99",
                          "message mystery [store unavailable]", "status mystery [store unavailable] Real 0"}));
    // One connect from Start and one for each of the three refused purchases make 4.
    EXPECT_EQ(main->connectCalls, 4);  // each purchase asked the store again

    events.clear();
    // No second Start is needed. The next purchase retries the connect, which now succeeds, moves
    // the state from Failed to Success and raises "connected" before any event of the purchase.
    main->connect = ConnectOutcome::Connected;
    EXPECT_TRUE(Buy("gold").IsSuccess);
    EXPECT_EQ(service->State(), ServiceState::Success);
    EXPECT_EQ(events.front(), "connected");
    EXPECT_EQ(Count("completed"), 1);
}

// The same content in the two builds: the development build serves through
// the dummy, a release build keeps the configured products but refuses.
TEST_F(BillingServiceTest, SettingsThatNameTheDummyServeOnlyInDevelopmentBuilds) {
    auto config = std::make_unique<BillingServiceSettings>();
    config->MainBehaviour = "Dummy";
    AddEntry(std::move(config), std::make_unique<BillingSettings>(SampleSettings()));
    // No behaviour is set by hand, so the one in use comes from the name in the settings.
    service = std::make_unique<BillingService>();
    const bool connected = Start();

    // The constant is fixed for each build, so this one body states the expectation for both: the
    // purchase succeeds where the development behaviours exist and is refused where they do not.
    EXPECT_EQ(connected, kBillingDevelopmentBehaviours);
    ASSERT_NE(service->GetProduct("gold"), nullptr);
    EXPECT_EQ(service->GetProduct("gold")->PriceText, "149RUB");
    // The products are counted outside the branch because they have to be there in both builds,
    // even where nothing can be bought.
    EXPECT_EQ(service->Products().size(), 3u);
    BillingPurchaseResult result = Buy("gold");
    EXPECT_EQ(result.IsSuccess, kBillingDevelopmentBehaviours);
    if (kBillingDevelopmentBehaviours) {
        EXPECT_EQ(service->Behaviour()->Name(), "Dummy");
        EXPECT_TRUE(service->IsConnected());
        EXPECT_TRUE(log.Contains("[BillingService] Behaviour DummyBillingBehaviour connected with marker: AndroidStore"));
    } else {
        EXPECT_EQ(result.Error, "store unavailable");
        EXPECT_TRUE(log.Contains("[BillingService] Behaviour 'Dummy' is not part of this build."));
    }
}

TEST_F(BillingServiceTest, WithoutAStoreBehaviourTheProductsStayAndPurchasesAreRefused) {
    AddEntry(std::make_unique<BillingServiceSettings>(),  // names no behaviour
             std::make_unique<BillingSettings>(SampleSettings()));
    service = std::make_unique<BillingService>();
    EXPECT_FALSE(Start());
    // A service that can make no behaviour gets this one in place of a null. Product queries go on
    // working from the settings, and purchases and restores are answered with an ordinary failed
    // result.
    EXPECT_NE(dynamic_cast<UnavailableBillingBehaviour*>(service->Behaviour()), nullptr);
    EXPECT_TRUE(log.Contains("[BillingService] No store behaviour can serve; every purchase is refused."));
    EXPECT_EQ(service->GetProduct("gems")->PriceText, "0.99USD");
    EXPECT_FALSE(service->IsConnected());
    EXPECT_EQ(Buy("gems").Error, "store unavailable");
    // After Inject a restore is refused as "store unavailable"; without Inject there is no
    // behaviour to ask and the error is "Billing not found".
    EXPECT_EQ(service->AsyncRestore().Result().Error, "store unavailable");
    EXPECT_EQ(events.back(), "status gems [store unavailable] Real 0.99");
}

TEST_F(BillingServiceTest, InjectTakesTheEntrySettingsWhenTheServiceHasNoUsableOnes) {
    AddEntry(std::make_unique<BillingSettings>(SampleSettings({Describe("entry", 1, "RUB")})));
    BillingSettings placeholder = SampleSettings({Describe("own", 2, "RUB")});
    // The placeholder has a usable description, so only its flag can make it lose to the entry.
    placeholder.OnDefaultSettingsCreate();
    struct Case {
        const char* name;
        // An empty optional means that SetSettings is never called, which differs from setting a
        // BillingSettings without an asset.
        std::optional<BillingSettings> own;
        const char* product;
    };
    const std::vector<Case> cases = {
        {"none of its own", std::nullopt, "entry"},
        {"a placeholder", placeholder, "entry"},
        {"no descriptions", SampleSettings({}), "entry"},
        {"no asset", BillingSettings{}, "entry"},
        {"its own descriptions", SampleSettings({Describe("own", 2, "RUB")}), "own"},
    };
    for (const Case& c : cases) {
        BillingService billing;
        billing.SetBehaviours(std::make_unique<ScriptedBillingBehaviour>(), std::make_unique<ScriptedBillingBehaviour>());
        if (c.own) billing.SetSettings(*c.own);
        billing.Inject(manager);
        // Exactly one product shows that one source is chosen whole: the service's own list and
        // the entry's are not merged.
        ASSERT_EQ(billing.Products().size(), 1u) << c.name;
        EXPECT_EQ(billing.Products()[0]->Id, c.product) << c.name;
        // The fallback receives the products at Inject as well, before anyone knows whether it
        // will be needed.
        EXPECT_TRUE(billing.FallbackBehaviour()->ContainsProduct(c.product)) << c.name;
    }
}

TEST_F(BillingServiceTest, GetUserBillingIdTexts) {
    BillingService none;
    ValueResult<std::string> missing = none.GetUserBillingId().Result();
    EXPECT_FALSE(missing.IsSuccess);
    // Without a behaviour the call still completes with a failed result and an empty id, so a
    // caller needs no check beforehand.
    EXPECT_EQ(missing.Error, "Billing not found");
    EXPECT_EQ(missing.Data, "");

    Make();
    ASSERT_TRUE(Start());
    ValueResult<std::string> unsupported = service->GetUserBillingId().Result();
    // The text begins with the behaviour's market marker, TestMarket for the scripted one. The
    // behaviour used when none can be made gives AndroidStore, as the last check shows.
    EXPECT_EQ(unsupported.Error, "TestMarket Does not provide userId");
    EXPECT_EQ(unsupported.Data, "");

    BillingService withProvider;
    // The id is available after Inject alone; neither a connect nor Initialize has run for this
    // service.
    withProvider.SetBehaviours(std::make_unique<UserIdBillingBehaviour>(), nullptr);
    withProvider.Inject(manager);
    ValueResult<std::string> provided = withProvider.GetUserBillingId().Result();
    EXPECT_TRUE(provided.IsSuccess);
    EXPECT_EQ(provided.Data, "user-7");

    BillingService unavailable;
    unavailable.Inject(manager);
    EXPECT_EQ(unavailable.GetUserBillingId().Result().Error, "AndroidStore Does not provide userId");
}

TEST_F(BillingServiceTest, IsEnoughSettingsReportsTheFirstMissingSetting) {
    struct Case {
        const char* name;
        bool main;
        bool settings;
        bool asset;
        std::optional<std::vector<ProductDescription>> list;
        const char* error;  // empty: enough
    };
    // The checks run in a fixed order, behaviour before settings, and just the first gap is
    // reported. A missing asset and an empty list both count as missing settings, while an asset
    // that has no list is reported as missing descriptions.
    const std::vector<Case> cases = {
        {"nothing at all", false, false, false, std::nullopt, "Missing behaviour : IBillingBehaviour"},
        {"no main behaviour", false, true, true, SampleDescriptions(), "Missing behaviour : IBillingBehaviour"},
        {"no settings", true, false, false, std::nullopt, "Missing settings : BillingSettings"},
        {"an asset without a list", true, true, true, std::nullopt, "Missing descriptions : BillingSettings"},
        {"no asset", true, true, false, std::nullopt, "Missing settings : BillingSettings"},
        {"an empty list", true, true, true, std::vector<ProductDescription>{}, "Missing settings : BillingSettings"},
        {"enough", true, true, true, SampleDescriptions(), ""},
    };
    for (const Case& c : cases) {
        ServiceSettings entry;
        if (c.settings) {
            auto settings = std::make_unique<BillingSettings>();
            // Assigning an empty optional leaves the asset present without a list, the state that
            // the descriptions error stands for.
            if (c.asset) settings->productDescriptions.emplace().descriptions = c.list;
            entry.ConcreteSettings.push_back(std::move(settings));
        }
        BillingService billing;
        if (c.main) billing.SetBehaviours(std::make_unique<ScriptedBillingBehaviour>(), nullptr);
        // Starts with an old entry to show that the call empties the list first, also when the
        // settings are enough and nothing is added.
        std::vector<SettingsError> errors{{"stale"}};
        EXPECT_EQ(billing.IsEnoughSettings(entry, &errors), std::string(c.error).empty()) << c.name;
        std::vector<std::string> messages;
        for (const auto& error : errors) messages.push_back(error.Message);
        EXPECT_EQ(messages, std::string(c.error).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.error})
            << c.name;
    }

    // The main behaviour named by the settings counts where this build makes it.
    ServiceSettings named;
    auto config = std::make_unique<BillingServiceSettings>();
    config->MainBehaviour = "Dummy";
    named.ConcreteSettings.push_back(std::move(config));
    named.ConcreteSettings.push_back(std::make_unique<BillingSettings>(SampleSettings()));
    // The error list is optional: with null the call just gives its answer. No behaviour is set on
    // the service, so the result rests on whether this build can make the one that is named.
    EXPECT_EQ(BillingService().IsEnoughSettings(named, nullptr), kBillingDevelopmentBehaviours);
}

TEST_F(BillingServiceTest, QueriesBeforeInjectAnswerNothing) {
    BillingService billing;
    EXPECT_EQ(billing.Behaviour(), nullptr);
    EXPECT_FALSE(billing.IsConnected());
    EXPECT_FALSE(billing.IsInitialized());
    EXPECT_FALSE(billing.HasProduct("gold"));
    EXPECT_EQ(billing.GetProduct("gold"), nullptr);
    EXPECT_TRUE(billing.Products().empty());
    EXPECT_FALSE(billing.GetSubscription("pass").has_value());
    EXPECT_FALSE(billing.IsTypeSupported(InAppType::Consumable));
    // Listeners may subscribe before Inject, when there is no behaviour yet to raise the event.
    auto connection = billing.OnProductPurchased().Connect([](const std::string&) {});
    EXPECT_EQ(billing.AsyncRestore().Result().Error, "Billing not found");
    ExpectError("[BillingService] behaviour: is null");
    // Initialize without a behaviour ends with false and the state Failed, and does not throw.
    EXPECT_FALSE(billing.Initialize().Result());
    EXPECT_EQ(billing.State(), ServiceState::Failed);
}

TEST_F(BillingServiceTest, TheInProgressFlagFollowsTheBehaviourInUse) {
    Make();
    main->purchases = {PurchaseOutcome::Held};
    ASSERT_TRUE(Start());
    events.clear();
    platform::Task<BillingPurchaseResult> purchase = service->PurchaseWithPayload("gold", std::nullopt);
    // A held purchase does not move the behaviour's flag by itself, so the test raises and lowers
    // it by hand.
    main->SetIsPurchaseInProgress(true);
    // IsInitialized follows the purchase under way, not the finished start-up: it is true while
    // the flag is up and false at the end of the test, although the service has been started all
    // along.
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(events, std::vector<std::string>{"in progress"});
    main->SetIsPurchaseInProgress(false);
    // The flag is already down when the result arrives, so the status event comes last, with the
    // held error in brackets and the price from the product table.
    main->heldPurchase->TrySetResult(Result::Failed.With(std::string("timeout"), PurchaseData(), std::optional<std::string>()));
    ASSERT_TRUE(FramesUntil([&] { return purchase.IsCompleted(); }));
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_EQ(events.back(), "status gold [timeout] Real 149");
}

// The service's own busy flag covers every purchase asked of it, also through
// a behaviour that keeps no flag of its own (the dummy): two overlapping
// purchases raise one start and one end, the end comes before the outcome's
// events, and a refused purchase (store out of reach) still clears it.
TEST_F(BillingServiceTest, TheBusyFlagRunsFromTheFirstPurchaseStartToTheLastResult) {
    Make();
    main->purchases = {PurchaseOutcome::Held, PurchaseOutcome::Held};
    ASSERT_TRUE(Start());
    std::vector<std::string> seen;
    auto busy = service->OnChangeProcessPurchase().Connect(
        [&](bool value) { seen.push_back(value ? "busy" : "idle"); });
    auto status = service->OnPurchaseStatus().Connect([&](const PurchaseStatusRecord& record) {
        // Records the busy flag as a listener of the status event sees it, which shows on which
        // side of the event the flag changes.
        seen.push_back("status " + record.state + (service->IsProcessPurchase() ? " busy" : " idle"));
    });
    EXPECT_FALSE(service->IsProcessPurchase());

    platform::Task<BillingPurchaseResult> first = service->PurchaseWithPayload("gold", std::nullopt);
    // The next purchase puts its own source in `heldPurchase`, so the first one is copied out now.
    // The copy completes the same task.
    platform::TaskCompletionSource<BillingPurchaseResult> firstHeld = *main->heldPurchase;
    platform::Task<BillingPurchaseResult> second = service->PurchaseWithPayload("gems", std::nullopt);
    ASSERT_TRUE(FramesUntil([&] { return main->purchaseCalls == 2; }));
    EXPECT_TRUE(service->IsProcessPurchase());
    EXPECT_FALSE(main->IsPurchaseInProgress());  // the behaviour itself says nothing

    firstHeld.TrySetResult(Result::Failed.With(std::string("UserCancelled"), PurchaseData(), std::optional<std::string>()));
    ASSERT_TRUE(FramesUntil([&] { return first.IsCompleted(); }));
    // One of two purchases has ended and the other is still open, so the flag has to stay up; a
    // plain flag cleared by each result would already be down.
    EXPECT_TRUE(service->IsProcessPurchase());
    main->heldPurchase->TrySetResult(Result::Success.With(PurchaseData(), std::optional<std::string>()));
    ASSERT_TRUE(FramesUntil([&] { return second.IsCompleted(); }));
    EXPECT_FALSE(service->IsProcessPurchase());
    // Traced: the first start raises busy and the second adds nothing. The first result leaves one
    // purchase open, so its status sees busy. The second leaves none, so idle is raised and then
    // its status sees idle.
    EXPECT_EQ(seen, (std::vector<std::string>{"busy", "status UserCancelled busy", "idle", "status Complete idle"}));

    seen.clear();
    // Connection lost and the reconnect fails: busy still goes up before the attempt and comes
    // down before the refusal's status.
    main->SetIsConnected(false);
    main->connect = ConnectOutcome::Fails;
    EXPECT_EQ(Buy("gold").Error, "store unavailable");
    EXPECT_FALSE(service->IsProcessPurchase());
    EXPECT_EQ(seen, (std::vector<std::string>{"busy", "idle", "status store unavailable idle"}));
}

// Over random scripts of outcomes, connection losses included,
// purchase-completed comes exactly for the successes and purchase-status once
// per purchase, each completed right before its status.
TEST_F(BillingServiceTest, SeededScriptsRaiseCompletedForSuccessesAndStatusOncePerPurchase) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed repeats its script with the same standard library, but the distributions
        // may give other numbers under another one, so the checks below must not rest on exact
        // counts.
        std::mt19937 random(seed);
        Make();
        ASSERT_TRUE(Start());
        events.clear();
        const std::vector<std::string> products = {"gold", "gems", "pass", "mystery"};
        int successes = 0;
        const int purchases = 40;
        for (int i = 0; i < purchases; ++i) {
            const int pick = std::uniform_int_distribution<int>(0, 4)(random);
            const bool disconnected = pick == 4;
            main->SetIsConnected(!disconnected);
            // With pick 4 the connection is down and the purchase has to reconnect first; this
            // draw decides whether it can, so a lost connection ends in a refusal or in a normal
            // outcome.
            main->connect = std::uniform_int_distribution<int>(0, 1)(random) ? ConnectOutcome::Connected
                                                                              : ConnectOutcome::Fails;
            // The cast ties this to the order of the enum: picks 0 to 4 give values 0, 1, 2, 0, 1.
            // Those three values must be outcomes that end by themselves, since Buy waits for a
            // result.
            main->purchases = {static_cast<PurchaseOutcome>(pick % 3)};
            const std::string product = products[std::uniform_int_distribution<std::size_t>(0, 3)(random)];
            const std::size_t before = events.size();
            BillingPurchaseResult result = Buy(product);
            successes += result.IsSuccess ? 1 : 0;
            // Makes sure this purchase raised something; otherwise `back` would judge an event of
            // the one before it.
            ASSERT_GT(events.size(), before);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: 0 for a match, npos otherwise. The space after the product keeps a longer id
            // from matching.
            EXPECT_EQ(events.back().rfind("status " + product + " ", 0), 0u);
            if (result.IsSuccess) {
                EXPECT_EQ(events[events.size() - 2].rfind("completed ", 0), 0u);
            }
        }
        EXPECT_EQ(Count("completed"), successes);
        EXPECT_EQ(Count("status"), purchases);
        // Both bounds keep the test from passing on an empty claim: a seed whose purchases all
        // succeed or all fail would not show that completed events tell the two apart.
        EXPECT_GT(successes, 0);
        EXPECT_LT(successes, purchases);
    }
}

// A purchase still waiting when the service goes ends quietly.
TEST_F(BillingServiceTest, AServiceDestroyedDuringAPurchaseRaisesNothing) {
    Make();
    main->purchases = {PurchaseOutcome::Held};
    ASSERT_TRUE(Start());
    events.clear();
    platform::Task<BillingPurchaseResult> purchase = service->PurchaseWithPayload("gold", std::string("Offer 1"));
    // The behaviour that holds the source is destroyed with the service below; the copy keeps the
    // purchase completable afterwards.
    platform::TaskCompletionSource<BillingPurchaseResult> held = *main->heldPurchase;
    watched.clear();
    service.reset();
    // The behaviour went with the service that owned it, so the fixture's raw pointer is cleared
    // before anything can use it.
    main = nullptr;
    held.TrySetResult(Result::Success.With(PurchaseData(), std::optional<std::string>("Offer 1")));
    ASSERT_TRUE(FramesUntil([&] { return purchase.IsCompleted(); }));
    // The caller's task still ends with the store's result. Whatever runs after the wait must
    // therefore notice that the service is gone before it raises events or touches members.
    EXPECT_TRUE(purchase.Result().IsSuccess);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace services::testing
