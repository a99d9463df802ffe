// The log-only back end's lines and its saved currency balances, the inactive
// back ends' settings checks, and the engine back end that never sends.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <random>

#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/CompositeAnalyticsBehaviour.h"
#include "services/analytics/DummyAnalyticsBehaviour.h"
#include "services/analytics/InactiveAnalyticsBehaviours.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace services::testing {
namespace {

// Leads the event, currency and payment lines. User property lines begin with "User." instead, so
// their expected texts leave the tag out.
const std::string kPrefix = "<color=#00FFFF>[Analytics]</color> :";

// The balances live in two places, the back end's memory and one PlayerPrefs entry. Restart() and
// Saved() let a test look at each of them separately, and Lines() shows what was logged since the
// last log.Clear().
class DummyAnalyticsBehaviourTest : public AnalyticsTest {
protected:
    // Stands for a new app run: a new object takes over no balances from an earlier one, so
    // whatever it holds after Initialize was read from PlayerPrefs. The earlier object may still
    // be alive, as both use the same entry.
    std::unique_ptr<DummyAnalyticsBehaviour> Restart() {
        auto dummy = std::make_unique<DummyAnalyticsBehaviour>();
        dummy->Initialize(nullptr).Result();
        return dummy;
    }
    // Returns the raw JSON text instead of parsed balances, so comparisons also pin the order of
    // the currencies and the spacing.
    std::string Saved() const { return platform::PlayerPrefs::GetString("DummyAnalyticsCurrencies"); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) lines.push_back(entry.message);
        return lines;
    }

    // As a member of the derived fixture it is built after the AnalyticsTest part and destroyed
    // before it.
    platform::Engine engine;
};

TEST_F(DummyAnalyticsBehaviourTest, EveryCallIsOneLogLine) {
    // One object serves all cases and is not initialized first, so writing these lines must not
    // depend on Initialize.
    DummyAnalyticsBehaviour dummy;
    // An empty list of lines means the call must log nothing. The calls go through the interface,
    // so the overloads are chosen as they are for a caller that knows only IAnalyticsBehaviour.
    struct Case {
        const char* name;
        std::function<void(IAnalyticsBehaviour&)> call;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"name", [](IAnalyticsBehaviour& b) { b.PushEvent("Start"); }, {kPrefix + " Start"}},
        {"one param", [](IAnalyticsBehaviour& b) { b.PushEvent("System", "TimeFromStartup", "12"); },
         {kPrefix + " System TimeFromStartup:12"}},
        {"params", [](IAnalyticsBehaviour& b) {
             // The parameters stay inside one log entry: a line break follows the name and each
             // parameter, the last included, and false is written as "False". Lines() therefore
             // still returns a single string.
             b.PushEvent("Craft", std::vector<AnalyticsParam>{AnalyticsParam("Item", "axe"), AnalyticsParam("Ok", false)});
         }, {kPrefix + " Craft\nItem:axe\nOk:False\n"}},
        {"accrual", [](IAnalyticsBehaviour& b) { b.CurrencyAccrual(5, "gold", CurrencyChangeType::Earned, "quest"); },
         {kPrefix + " : gold 5 Earned"}},
        {"purchase", [](IAnalyticsBehaviour& b) { b.VirtualPurchase("axe", "tool", 1, 30, "gold"); },
         {kPrefix + " Send InApp axe : tool : 1 : 30 : gold"}},
        {"payment", [](IAnalyticsBehaviour& b) { b.RealPayment("p1", 0.99f, "Pack", "USD"); },
         {kPrefix + " Send payment p1 : 0.99 : Pack : USD"}},
        {"text property", [](IAnalyticsBehaviour& b) { b.SetUserProperty("CurrentVersion", "1.4"); }, {"User.CurrentVersion = 1.4"}},
        {"bool property", [](IAnalyticsBehaviour& b) { b.SetUserProperty("Payer", true); }, {"User.Payer = True"}},
        {"check form ignores the check", [](IAnalyticsBehaviour& b) {
             // The check returns true for any pair and the callback is empty; the property line
             // must still be written exactly once.
             b.SetUserProperty("Payer", false, [](bool, bool) { return true; }, {});
         }, {"User.Payer = False"}},
        {"level is silent", [](IAnalyticsBehaviour& b) { b.LevelUp(3, {}); }, {}},
        {"tutorial is silent", [](IAnalyticsBehaviour& b) { b.TutorialStep(3); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.call(dummy);
        EXPECT_EQ(Lines(), c.lines);
    }
}

// Each accrual starts from the balance the one before left: 0 + 5 + 5 - 3 = 7. The first object
// never sees the restart, so the restored 7 can only come from the saved text.
TEST_F(DummyAnalyticsBehaviourTest, TwoEarnedFivesAndASpentThreeSaveSevenAndARestartRestoresThem) {
    auto dummy = Restart();
    dummy->CurrencyAccrual(5, "gold", CurrencyChangeType::Earned, "a");
    dummy->CurrencyAccrual(5, "gold", CurrencyChangeType::Earned, "b");
    dummy->CurrencyAccrual(3, "gold", CurrencyChangeType::Spent, "c");
    EXPECT_EQ(Saved(), R"({"gold":7})");
    EXPECT_EQ(Restart()->Currencies(), (std::vector<std::pair<std::string, std::int32_t>>{{"gold", 7}}));
}

TEST_F(DummyAnalyticsBehaviourTest, AVirtualPurchaseLowersEachBalanceInMemoryUntilTheNextChange) {
    auto dummy = Restart();
    dummy->CurrencyAccrual(20, "gold", CurrencyChangeType::Bought, "shop");
    log.Clear();
    // A purchase with several prices writes one line per currency, in the order of the prices. It
    // also lowers a currency that was never accrued: gems go from nothing to -2.
    dummy->VirtualPurchase("kit", "pack", 1, CurrencyPrices{{"gold", 10}, {"gems", 2}});
    EXPECT_EQ(Lines(), (std::vector<std::string>{kPrefix + " Send InApp kit : pack : 1 : 10 : gold",
                                                 kPrefix + " Send InApp kit : pack : 1 : 2 : gems"}));
    EXPECT_EQ(dummy->Currencies(), (std::vector<std::pair<std::string, std::int32_t>>{{"gold", 10}, {"gems", -2}}));
    // The purchase has not touched PlayerPrefs: memory holds gold 10 while the saved text still
    // says 20. A restart at this point would bring the 20 back.
    EXPECT_EQ(Saved(), R"({"gold":20})");
    // None is neither Earned nor Bought, so it takes away: wood becomes -1. The accrual saves all
    // balances, not just its own currency, which is how the earlier purchase reaches the saved
    // text.
    dummy->CurrencyAccrual(1, "wood", CurrencyChangeType::None, "");
    EXPECT_EQ(Saved(), R"({"gold":10,"gems":-2,"wood":-1})");
}

TEST_F(DummyAnalyticsBehaviourTest, UnreadableSavedBalancesAreKeptAsideAndTheBalancesStartEmpty) {
    ExpectError("[DummyAnalyticsBehaviour] The saved currency balances under DummyAnalyticsCurrencies are unreadable");
    struct Case {
        const char* text;
        const char* why;
    };
    // The first text is not JSON at all and the second is valid JSON of the wrong shape, yet both
    // give the same reason. A fraction such as 1.5 is refused, not rounded.
    for (const Case& c : {Case{"{gold: 7", "not a JSON object"}, Case{"[1,2]", "not a JSON object"},
                          Case{R"({"gold":"seven"})", "the balance of 'gold' is not a whole number"},
                          Case{R"({"gold":1.5})", "the balance of 'gold' is not a whole number"}}) {
        SCOPED_TRACE(c.text);
        platform::PlayerPrefs::SetString("DummyAnalyticsCurrencies", c.text);
        log.Clear();
        auto dummy = Restart();
        EXPECT_TRUE(dummy->Currencies().empty());
        // The copy is the exact original text, and each round replaces the copy of the round
        // before.
        EXPECT_EQ(platform::PlayerPrefs::GetString("DummyAnalyticsCurrencies_Unreadable"), c.text);
        EXPECT_EQ(CountLog(c.why), 1);
    }
}

// Random accruals, purchases and restarts: the saved balances follow the
// arithmetic (accruals add or take away and save everything; purchases take
// away in memory only).
TEST_F(DummyAnalyticsBehaviourTest, RandomAccrualsPurchasesAndRestartsKeepTheSavedArithmetic) {
    // The fixed seed gives the same sequence on every run, so a reported step number can be
    // reproduced.
    std::mt19937 random(130);
    const std::vector<std::string> names = {"gold", "gems", "wood"};
    // The test's own model: memory follows the live object, saved follows the PlayerPrefs entry.
    // They drift apart with each purchase and meet again at an accrual or a restart.
    std::map<std::string, std::int32_t> memory, saved;
    auto dummy = Restart();
    for (int step = 0; step < 300; ++step) {
        // 0 to 4 is an accrual, 5 to 7 a purchase, 8 and 9 a restart.
        const int what = static_cast<int>(random() % 10);
        const std::string& name = names[random() % names.size()];
        const auto amount = static_cast<std::int32_t>(random() % 50);
        if (what < 5) {
            // The remainder is cast to int before 1 is taken off, so 0 becomes -1 and does not
            // wrap around as an unsigned number. The types drawn run from -1 to 2.
            const auto type = static_cast<CurrencyChangeType>(static_cast<int>(random() % 4) - 1);
            const bool raises = type == CurrencyChangeType::Earned || type == CurrencyChangeType::Bought;
            dummy->CurrencyAccrual(amount, name, type, "s");
            memory[name] += raises ? amount : -amount;
            saved = memory;
        } else if (what < 8) {
            dummy->VirtualPurchase("p", "t", 1, amount, name);
            memory[name] -= amount;
        } else {
            dummy = Restart();
            // Purchases made since the last accrual are lost here. With 20 saved and 10 spent in
            // memory, the balance is 20 again.
            memory = saved;
        }
        std::map<std::string, std::int32_t> held(dummy->Currencies().begin(), dummy->Currencies().end());
        // A currency that only one side knows counts as 0. The gaps are filled in both directions,
        // each loop adding only to the map it is not walking, so the comparison is about amounts
        // and not about which entries exist.
        for (auto& [currency, balance] : memory)
            if (!held.contains(currency)) held[currency] = 0;
        for (auto& [currency, balance] : held)
            if (!memory.contains(currency)) memory[currency] = 0;
        ASSERT_EQ(held, memory) << "step " << step;
    }
    // One more restart drops purchases not yet saved, so the result is compared with saved and not
    // with memory.
    auto last = Restart();
    std::map<std::string, std::int32_t> restored(last->Currencies().begin(), last->Currencies().end());
    // Only a missing entry is filled with 0; a currency lost with a balance other than 0 still
    // fails the comparison.
    for (auto& [currency, balance] : saved)
        if (!restored.contains(currency)) restored[currency] = 0;
    for (auto it = saved.begin(); it != saved.end();) it = it->second == 0 && !restored.contains(it->first) ? saved.erase(it) : ++it;
    EXPECT_EQ(restored, saved);
}

TEST_F(DummyAnalyticsBehaviourTest, TheProductCheckNamesOnlyTheMissingAppKey) {
    struct Case {
        const char* name;
        std::optional<std::string> appKey;  // nullopt: no product settings at all
        std::vector<std::string> errors;
    };
    // A key made of a space and a tab must give the same error as an empty one.
    const std::vector<Case> cases = {
        {"no settings", std::nullopt, {"The product analytics settings (ProductAnalyticsSettings) cannot be found"}},
        {"blank key", std::string(" \t"), {"App Key is empty"}},
        {"empty key", std::string(), {"App Key is empty"}},
        {"key", std::string("abc"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceSettings entry;
        if (c.appKey) {
            auto settings = std::make_unique<ProductAnalyticsSettings>();
            settings->AppKey = *c.appKey;
            entry.ConcreteSettings.push_back(std::move(settings));
        }
        for (AnalyticsBehaviourBase* behaviour :
             std::initializer_list<AnalyticsBehaviourBase*>{new ProductAnalyticsBehaviour, new SecondProductAnalyticsBehaviour}) {
            // The elements of an initializer_list are const and cannot be moved from, so the list
            // holds plain pointers and each round takes ownership of its own. The loop has to
            // reach its end for both to be released.
            std::unique_ptr<AnalyticsBehaviourBase> owned(behaviour);
            // The list starts with an old entry to show that the check replaces what it is given.
            // For the complete key the list must end up empty.
            std::vector<SettingsError> errors{SettingsError{"stale"}};
            EXPECT_EQ(owned->IsEnoughSettings(entry, &errors), c.errors.empty());
            std::vector<std::string> texts;
            for (const auto& e : errors) texts.push_back(e.Message);
            EXPECT_EQ(texts, c.errors);
            // Holds for the complete key too: having enough settings does not make these back ends
            // take part.
            EXPECT_FALSE(owned->Supports(entry)) << "never takes part";
        }
    }
    // A shipped secret key is refused when the settings are read.
    std::string error;
    // AppKey is filled in, so the refusal comes from SecretKey. The result is null and the reason
    // arrives through the error text.
    EXPECT_EQ(ProductAnalyticsSettings::Read(nlohmann::json{{"AppKey", "a"}, {"SecretKey", "s"}}, error), nullptr);
    EXPECT_NE(error.find("SecretKey"), std::string::npos);
}

TEST_F(DummyAnalyticsBehaviourTest, TheInactiveBackEndsNeverTakePartAndTheEngineOneNeverSends) {
    // The entry holds no concrete settings, so each back end below is asked about missing
    // settings.
    ServiceSettings entry;
    struct Case {
        std::unique_ptr<AnalyticsBehaviourBase> behaviour;
        bool supports;
        std::size_t errors;  // IsEnoughSettings with a list
    };
    std::vector<Case> cases;
    // Case owns its back end and cannot be copied, so the cases are moved in one by one; a braced
    // initializer list would need copies.
    cases.push_back({std::make_unique<EngineAnalyticsBehaviour>(), true, 1});
    cases.push_back({std::make_unique<MeasurementAnalyticsBehaviour>(), false, 1});
    cases.push_back({std::make_unique<TrackerAnalyticsBehaviour>(), false, 1});
    // No errors does not mean enough settings: this back end and the log-only one answer false
    // without giving a reason.
    cases.push_back({std::make_unique<ParameterMapAnalyticsBehaviour>(), false, 0});
    cases.push_back({std::make_unique<DummyAnalyticsBehaviour>(), false, 0});
    for (Case& c : cases) {
        SCOPED_TRACE(std::string(c.behaviour->BehaviourName()));
        EXPECT_EQ(c.behaviour->Supports(entry), c.supports);
        std::vector<SettingsError> errors;
        EXPECT_FALSE(c.behaviour->IsEnoughSettings(entry, &errors));
        EXPECT_EQ(errors.size(), c.errors);
    }
    // The engine back end in a composite: every call, no line, no error, the callback once.
    std::vector<std::unique_ptr<AnalyticsBehaviourBase>> list;
    list.push_back(std::make_unique<EngineAnalyticsBehaviour>());
    CompositeAnalyticsBehaviour composite(std::move(list));
    log.Clear();
    composite.Initialize(nullptr).Result();
    composite.PushEvent("e", std::vector<AnalyticsParam>{AnalyticsParam("a", 1)});
    composite.CurrencyAccrual(1, "gold", CurrencyChangeType::Spent, "");
    int set = 0;
    // The check is empty and the callback counts its calls, so the composite must cope with a
    // missing check and still report the property once.
    composite.SetUserProperty("k", true, {}, [&](IAnalyticsBehaviour&) { ++set; });
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(set, 1);

    ParameterMapAnalyticsBehaviour map;
    // The name "a" comes twice and the later value wins, leaving two entries: a = 2 and b = x.
    map.PushEvent("e", std::vector<AnalyticsParam>{AnalyticsParam("a", 1), AnalyticsParam("a", 2), AnalyticsParam("b", "x")});
    EXPECT_EQ(ParameterMapAnalyticsBehaviour::SharedParameters().size(), 2u);
    EXPECT_EQ(AnalyticsValueText(ParameterMapAnalyticsBehaviour::SharedParameters().at("a")), "2");
    // An event named "clear" empties the map. The map is reached through the class and not the
    // object, so this also leaves nothing behind for other users of it.
    map.PushEvent("clear");
    EXPECT_TRUE(ParameterMapAnalyticsBehaviour::SharedParameters().empty());
}

}  // namespace
}  // namespace services::testing
