// The two back ends that carry analytics out of the device: each operation's
// event and parameters in each SDK's own terms, user properties, the revenue
// of paid ads, and what happens before the app-platform SDK is ready.

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>

#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/AppPlatformAnalyticsBehaviour.h"
#include "services/analytics/AppPlatformService.h"
#include "services/analytics/AttributionAnalyticsBehaviour.h"
#include "services/core/ServicesManager.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace services::testing {
namespace {

using Call = std::function<void(IAnalyticsBehaviour&)>;

// A comma as the decimal separator, as on a device set to such a language.
struct CommaDecimals : std::numpunct<char> {
    // A stream under this facet would write 1234.5 as "1.234,5": the point becomes the comma, and
    // the grouping of three puts a dot after the thousands.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The fixture puts both back ends' settings into one entry, so either behaviour can be handed the
// same entry and find its own settings by type. Tests compare the calls recorded by the two
// scripted SDKs, and they build a services manager only where readiness or the ads service
// matters.
class AnalyticsBackEndsTest : public AnalyticsTest {
protected:
    AnalyticsBackEndsTest() {
        entry.ConcreteSettings.push_back(std::make_unique<AttributionAnalyticsSettings>());
        auto platformSettings = std::make_unique<AppPlatformAnalyticsSettings>();
        entry.ConcreteSettings.push_back(std::move(platformSettings));
    }
    // The result is dereferenced unchecked, which holds because the constructor always adds these
    // settings.
    AttributionAnalyticsSettings& AttributionSettings() { return *entry.GetBehaviour<AttributionAnalyticsSettings>(); }

    // A services manager holding an app-platform service over the scripted SDK,
    // started when `started` is set.
    void MakeServices(bool withPlatformService, bool started) {
        collection = std::make_unique<ServiceSettingsCollection>(&types);
        if (withPlatformService) {
            ServiceSettings platformEntry;
            platformEntry.ServiceTypeName = "Services.Analytics.AppPlatformService, Services";
            platformEntry.SetReferenceService(std::make_unique<AppPlatformService>(appPlatform));
            collection->Add(std::move(platformEntry));
        }
        manager = std::make_unique<ServicesManager>(collection.get(), &frames);
        manager->BuildServices();
        // Starting needs the service to exist, so `started` may be true only together with
        // `withPlatformService`; otherwise there is nothing for Get to find.
        if (started) {
            auto start = manager->Get<AppPlatformService>()->Initialize();
            // The start finishes over frames, so they are run until it completes. ASSERT_TRUE
            // returns from this helper alone, which is why it must return void, and a failure here
            // does not stop the test that called it.
            ASSERT_TRUE(FramesUntil([&] { return start.IsCompleted(); }));
            ASSERT_TRUE(start.Result());
        }
        // Drops whatever the start itself recorded, so that a test's expected list holds only the
        // calls it makes.
        appPlatform->ClearCalls();
    }

    ServiceSettings entry;
    // Must stay declared before `manager`, which is built from a raw pointer to it: members are
    // destroyed in reverse order, so the manager goes first.
    std::unique_ptr<ServiceSettingsCollection> collection;
    std::unique_ptr<ServicesManager> manager;
};

// One behaviour serves the whole table, and it is never initialised: this back end sends events
// and properties once it has its settings from Supports.
TEST_F(AnalyticsBackEndsTest, EachOperationGoesToTheAttributionSdkUnderItsOwnNames) {
    AttributionAnalyticsBehaviour behaviour;
    ASSERT_TRUE(behaviour.Supports(entry));
    struct Case {
        const char* name;
        Call call;
        // The complete list of calls expected, in order. An empty list means the operation must
        // reach the SDK with nothing at all.
        std::vector<std::string> sent;
    };
    // The order of the last two rows matters. Additional data accumulates inside the behaviour and
    // is sent whole each time, so the "bool property" row also expects CurrentVersion=1.4 from the
    // row before it.
    const std::vector<Case> cases = {
        {"spaces go", [](IAnalyticsBehaviour& b) { b.PushEvent("Level Up"); }, {"SendEvent LevelUp{}"}},
        {"one param", [](IAnalyticsBehaviour& b) { b.PushEvent("Time From Start", "Seconds", "12"); },
         {"SendEvent TimeFromStart{Seconds=12}"}},
        {"params", [](IAnalyticsBehaviour& b) {
             // Covers text, bool and float values. A bool in an event is spelled "True", while the
             // same value as a user property is spelled "true" in the last row.
             b.PushEvent("Craft", std::vector<AnalyticsParam>{AnalyticsParam("Item", "axe"), AnalyticsParam("Ok", true),
                                                              AnalyticsParam("Price", 1.5f)});
         }, {"SendEvent Craft{Item=axe,Ok=True,Price=1.5}"}},
        {"repeated name keeps the last, none is empty", [](IAnalyticsBehaviour& b) {
             // The name "a" comes twice: the second value, 2, replaces 1 but keeps the first one's
             // place ahead of "b". The value that holds nothing is sent as empty text rather than
             // left out.
             b.PushEvent("Dup", std::vector<AnalyticsParam>{AnalyticsParam("a", 1), AnalyticsParam("b", AnalyticsValue{}),
                                                            AnalyticsParam("a", 2)});
         }, {"SendEvent Dup{a=2,b=}"}},
        {"tutorial", [](IAnalyticsBehaviour& b) { b.TutorialStep(3); }, {"SendEvent af_tutorial_completion{af_step=3}"}},
        {"level up", [](IAnalyticsBehaviour& b) { b.LevelUp(7, {{"gold", 100}}); }, {"SendEvent af_level_achieved{af_level=7}"}},
        {"current level", [](IAnalyticsBehaviour& b) { b.CurrentLevel(8); }, {"SendEvent af_level_achieved{af_level=8}"}},
        {"earned", [](IAnalyticsBehaviour& b) { b.CurrencyAccrual(5, "gold", CurrencyChangeType::Earned, "quest"); },
         {"SendEvent af_currency_accrual{af_amount=5,af_name=gold,af_change_type=Earned,af_source=quest}"}},
        {"spent", [](IAnalyticsBehaviour& b) { b.CurrencyAccrual(3, "gold", CurrencyChangeType::Spent, "shop"); },
         {"SendEvent af_currency_accrual{af_amount=3,af_name=gold,af_change_type=Spent,af_source=shop}"}},
        {"none still goes", [](IAnalyticsBehaviour& b) { b.CurrencyAccrual(1, "gems", CurrencyChangeType::None, ""); },
         {"SendEvent af_currency_accrual{af_amount=1,af_name=gems,af_change_type=None,af_source=}"}},
        {"payment", [](IAnalyticsBehaviour& b) { b.RealPayment("order-1", 0.99f, "Gold pack", "USD"); },
         {"SendEvent af_purchase{af_revenue=0.99,af_currency=USD,af_content_id=order-1,af_content_name=Gold pack}"}},
        {"virtual purchase is not sent", [](IAnalyticsBehaviour& b) { b.VirtualPurchase("axe", "tool", 1, 3, "gold"); }, {}},
        {"text property", [](IAnalyticsBehaviour& b) { b.SetUserProperty("CurrentVersion", "1.4"); },
         {"SetAdditionalData {CurrentVersion=1.4}"}},
        {"bool property", [](IAnalyticsBehaviour& b) { b.SetUserProperty("Payer", true); },
         {"SetAdditionalData {CurrentVersion=1.4,Payer=true}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears only the SDK's record, not the behaviour's own stored properties.
        attribution->ClearCalls();
        c.call(behaviour);
        EXPECT_EQ(attribution->Calls(), c.sent);
    }
}

TEST_F(AnalyticsBackEndsTest, APaymentPriceKeepsAPointUnderACommaDecimalLanguage) {
    // The new locale takes ownership of the facet and deletes it, so no delete belongs here.
    // Streams created from now on pick up the global locale, which is how it could reach the price
    // text.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    AttributionAnalyticsBehaviour behaviour;
    behaviour.Supports(entry);
    behaviour.RealPayment("p", 0.99f, "n", "EUR");
    // A price above a thousand also exercises the grouping: the expected text is 1234.5, with
    // neither the dot after the 1 nor the comma before the 5.
    behaviour.RealPayment("q", 1234.5f, "n", "EUR");
    // The locale is process-wide, so it is put back before the comparison. No ASSERT stands
    // between the two switches, since an early return would leave commas in force for later tests.
    std::locale::global(previous);
    EXPECT_EQ(attribution->Calls(),
              (std::vector<std::string>{"SendEvent af_purchase{af_revenue=0.99,af_currency=EUR,af_content_id=p,af_content_name=n}",
                                        "SendEvent af_purchase{af_revenue=1234.5,af_currency=EUR,af_content_id=q,af_content_name=n}"}));
}

// Checks the form of SetUserProperty that takes a function of the stored and the new value, whose
// result is what the attribution back end stores and sends.
TEST_F(AnalyticsBackEndsTest, TheCheckFormKeepsTrueOnlyWhileEveryNewValueIsTrue) {
    AttributionAnalyticsBehaviour attributionBehaviour;
    attributionBehaviour.Supports(entry);
    // The first argument is the value already stored, the second the one being set.
    const PropertyUpdateCheck<bool> both = [](bool previous, bool next) { return previous && next; };
    struct Step {
        bool value;
        const char* stored;
    };
    // Stored true first; "both" then keeps true until a false comes.
    attributionBehaviour.SetUserProperty("AllWins", true);
    // Starting from the stored true: true and true give true twice, true and false give false, and
    // the last true meets a stored false, so it stays false.
    const std::vector<Step> steps = {{true, "true"}, {true, "true"}, {false, "false"}, {true, "false"}};
    int callbacks = 0;
    for (const Step& step : steps) {
        attribution->ClearCalls();
        // The property is sent again on each step, even when the result equals the stored value,
        // and the callback receives the very behaviour that was called.
        attributionBehaviour.SetUserProperty("AllWins", step.value, both, [&](IAnalyticsBehaviour& b) {
            ++callbacks;
            EXPECT_EQ(&b, &attributionBehaviour);
        });
        EXPECT_EQ(attribution->Calls(), std::vector<std::string>{std::string("SetAdditionalData {AllWins=") + step.stored + "}"});
    }
    // One callback for each of the four steps, whether or not the stored value changed.
    EXPECT_EQ(callbacks, 4);

    // The app-platform SDK takes the value as given, spelled "True"/"False".
    AppPlatformAnalyticsBehaviour platformBehaviour;
    // No service is built for this behaviour: properties do not wait for readiness, so both calls
    // below still reach the SDK.
    platformBehaviour.Supports(entry);
    int platformCallbacks = 0;
    platformBehaviour.SetUserProperty("AllWins", false, both, [&](IAnalyticsBehaviour&) { ++platformCallbacks; });
    platformBehaviour.SetUserProperty("Payer", true);
    EXPECT_EQ(appPlatform->Calls(), (std::vector<std::string>{"SetUserProperty AllWins=False", "SetUserProperty Payer=True"}));
    EXPECT_EQ(platformCallbacks, 1);
}

// The counterpart of the attribution table. Here a currency's name becomes the parameter's key and
// the source is not sent, and several operations have no event in this back end.
TEST_F(AnalyticsBackEndsTest, EachOperationGoesToTheAppPlatformSdkOnceItsServiceIsReady) {
    // The service has to be started before the behaviour is initialised, as readiness depends on
    // it.
    MakeServices(true, true);
    AppPlatformAnalyticsBehaviour behaviour;
    behaviour.Supports(entry);
    behaviour.Initialize(manager.get()).Result();
    ASSERT_TRUE(behaviour.IsReady());
    struct Case {
        const char* name;
        Call call;
        std::vector<std::string> sent;
    };
    // Earned and Bought share one event, Spent has its own, and None sends nothing, unlike the
    // attribution back end, which sends a None change too.
    const std::vector<Case> cases = {
        {"spaces go", [](IAnalyticsBehaviour& b) { b.PushEvent("Level Up"); }, {"LogEvent LevelUp{}"}},
        {"one param", [](IAnalyticsBehaviour& b) { b.PushEvent("System", "TimeFromStartup", "12"); },
         {"LogEvent System{TimeFromStartup=\"12\"}"}},
        {"params", [](IAnalyticsBehaviour& b) {
             // PushEvent parameters go out as text, so the number 2 arrives as "2" in quotes,
             // whereas LevelUp sends a bare 7. A value that holds nothing becomes null, and its
             // parameter stays in the event.
             b.PushEvent("Craft", std::vector<AnalyticsParam>{AnalyticsParam("Item", "axe"), AnalyticsParam("Count", 2),
                                                              AnalyticsParam("Gone", AnalyticsValue{})});
         }, {"LogEvent Craft{Item=\"axe\",Count=\"2\",Gone=null}"}},
        {"level up", [](IAnalyticsBehaviour& b) { b.LevelUp(7, {}); }, {"LogEvent level_up{level=7}"}},
        {"earned", [](IAnalyticsBehaviour& b) { b.CurrencyAccrual(5, "gold", CurrencyChangeType::Earned, "q"); },
         {"LogEvent earn_virtual_currency{gold=5}"}},
        {"bought", [](IAnalyticsBehaviour& b) { b.CurrencyAccrual(9, "gems", CurrencyChangeType::Bought, "q"); },
         {"LogEvent earn_virtual_currency{gems=9}"}},
        {"spent", [](IAnalyticsBehaviour& b) { b.CurrencyAccrual(3, "gold", CurrencyChangeType::Spent, "q"); },
         {"LogEvent spend_virtual_currency{gold=3}"}},
        {"none sends nothing", [](IAnalyticsBehaviour& b) { b.CurrencyAccrual(3, "gold", CurrencyChangeType::None, "q"); }, {}},
        {"current level is not sent", [](IAnalyticsBehaviour& b) { b.CurrentLevel(2); }, {}},
        {"payment is not sent", [](IAnalyticsBehaviour& b) { b.RealPayment("p", 1, "n", "USD"); }, {}},
        {"tutorial is not sent", [](IAnalyticsBehaviour& b) { b.TutorialStep(1); }, {}},
        {"text property", [](IAnalyticsBehaviour& b) { b.SetUserProperty("PreviousVersion", "1.3"); },
         {"SetUserProperty PreviousVersion=1.3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appPlatform->ClearCalls();
        c.call(behaviour);
        EXPECT_EQ(appPlatform->Calls(), c.sent);
    }
}

TEST_F(AnalyticsBackEndsTest, BeforeItsServiceIsReadyTheAppPlatformBackEndDropsEventsButNotPropertiesOrRevenue) {
    ExpectError("[AppPlatformAnalyticsBehaviour] The analytics starts before the app-platform service is initialised");
    struct Case {
        const char* name;
        bool service;
    };
    // The two ways of not being ready: the manager has no such service at all, or it has one that
    // nobody has started. Both must behave alike.
    for (const Case c : {Case{"no service", false}, Case{"service not started", true}}) {
        SCOPED_TRACE(c.name);
        MakeServices(c.service, false);
        AppPlatformAnalyticsBehaviour behaviour;
        behaviour.Supports(entry);
        behaviour.Initialize(manager.get()).Result();
        EXPECT_FALSE(behaviour.IsReady());
        // These three calls must leave no trace, so the expected list below begins with the
        // property.
        behaviour.PushEvent("Dropped");
        behaviour.LevelUp(2, {});
        behaviour.CurrencyAccrual(1, "gold", CurrencyChangeType::Earned, "");
        behaviour.SetUserProperty("Kept", true);
        // The network's name fills both ad_platform and ad_source in the expected event.
        AdRevenueData revenue("StandInNetwork", 0.5, "USD");
        revenue.Format = AdFormat::Interstitial;
        revenue.AdUnitId = "unit";
        behaviour.OnRevenue(revenue);
        // Revenue travels as a logged event too, yet it is sent while the events pushed above are
        // dropped, so the readiness check must not be moved to where it would cover both.
        EXPECT_EQ(appPlatform->Calls(),
                  (std::vector<std::string>{"SetUserProperty Kept=True",
                                            "LogEvent ad_impression{ad_platform=\"StandInNetwork\",ad_source=\"StandInNetwork\","
                                            "ad_unit_name=\"unit\",ad_format=\"Interstitial\",value=0.5,currency=\"USD\"}"}));
    }
}

TEST_F(AnalyticsBackEndsTest, AdRevenueOfEveryFormatGoesToBothSdksAndAnUnknownFormatIsDropped) {
    ExpectError("The analytics starts before");
    AttributionAnalyticsBehaviour attributionBehaviour;
    attributionBehaviour.Supports(entry);
    AppPlatformAnalyticsBehaviour platformBehaviour;
    platformBehaviour.Supports(entry);
    struct Case {
        AdFormat format;
        const char* placement;
        std::string attributionSent;  // empty: nothing
        // Empty for the unknown format, where it means that no event is expected.
        std::string platformFormat;
    };
    // 0.25 has an exact binary form, so its text needs no rounding. The last row casts 42, which
    // names no format, to reach the path that drops the revenue.
    const std::vector<Case> cases = {
        {AdFormat::Reward, "RewardCoins",
         "LogAdRevenue net/mediation_sdk/USD/0.25{country=,ad_unit=u,ad_type=Reward,placement=RewardCoins}", "Reward"},
        {AdFormat::Interstitial, "", "LogAdRevenue net/mediation_sdk/USD/0.25{country=,ad_unit=u,ad_type=Interstitial,placement=}",
         "Interstitial"},
        {AdFormat::Banner, "", "LogAdRevenue net/mediation_sdk/USD/0.25{country=,ad_unit=u,ad_type=Banner,placement=}", "Banner"},
        {AdFormat::AppOpen, "", "LogAdRevenue net/mediation_sdk/USD/0.25{country=,ad_unit=u,ad_type=AppOpen,placement=}",
         "AppOpen"},
        {static_cast<AdFormat>(42), "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platformFormat.empty() ? "unknown" : c.platformFormat);
        attribution->ClearCalls();
        appPlatform->ClearCalls();
        AdRevenueData revenue("net", 0.25, "USD");
        revenue.Format = c.format;
        revenue.AdUnitId = "u";
        revenue.Placement = c.placement;
        attributionBehaviour.OnRevenue(revenue);
        platformBehaviour.OnRevenue(revenue);
        EXPECT_EQ(attribution->Calls(), c.attributionSent.empty() ? std::vector<std::string>{}
                                                                   : std::vector<std::string>{c.attributionSent});
        EXPECT_EQ(appPlatform->Calls().size(), c.platformFormat.empty() ? 0u : 1u);
        // Guards the index below, since the unknown format is expected to leave the list empty.
        if (!c.platformFormat.empty()) {
            EXPECT_NE(appPlatform->Calls()[0].find("ad_format=\"" + c.platformFormat + "\""), std::string::npos);
        }
        // An unknown format has no text, which value_or turns into the empty string the table
        // holds for it.
        EXPECT_EQ(AdFormatText(c.format).value_or(""), c.platformFormat);
    }
    // One message from each back end, as both were handed the same unknown format.
    EXPECT_EQ(CountLog("Ad revenue of an unknown format (42) dropped."), 2);
}

TEST_F(AnalyticsBackEndsTest, AdRevenueOnWithoutAnAdsServiceWarnsOncePerBackEndAndStillStarts) {
    // The app-platform service is present and started, so the ads service is the one thing that
    // both back ends miss.
    MakeServices(true, true);
    AttributionSettings().EnableAdRevenue = true;
    AttributionSettings().DevKey = "key";
    AttributionSettings().AppId = "app";
    entry.GetBehaviour<AppPlatformAnalyticsSettings>()->EnableAdRevenue = true;
    AttributionAnalyticsBehaviour attributionBehaviour;
    AppPlatformAnalyticsBehaviour platformBehaviour;
    ASSERT_TRUE(attributionBehaviour.Supports(entry));
    ASSERT_TRUE(platformBehaviour.Supports(entry));
    auto first = attributionBehaviour.Initialize(manager.get());
    auto second = platformBehaviour.Initialize(manager.get());
    // No frames are run between the starts and this check: with the ads service absent, neither
    // start may wait for it.
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(CountLog("[AttributionAnalyticsBehaviour] EnableAdRevenue is true but AdvertisementManager is not found."), 1);
    EXPECT_EQ(CountLog("[AppPlatformAnalyticsBehaviour] EnableAdRevenue is true but AdvertisementManager is not found."), 1);
    // The order is part of the expectation: the debug flag first, then the key and the app id,
    // then the start.
    EXPECT_EQ(attribution->Calls(), (std::vector<std::string>{"SetDebug false", "Initialize key app", "Start"}));
    EXPECT_TRUE(platformBehaviour.IsReady());
}

}  // namespace
}  // namespace services::testing
