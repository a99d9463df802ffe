// The parameters of analytics calls and the composite that hands each call to
// every back end: each back end on its own, so one that throws or fails to
// start never silences the others.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "services/analytics/CompositeAnalyticsBehaviour.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace services::testing {
namespace {

// A parameter holds one value of one type at a time. The typed reads do not convert, so an int of
// -7 can be read as text or as an int but not as a float.
TEST(TypedAnalyticsParam, ReadsOnlyTheTypeItHoldsAndWritesItsTextInvariantly) {
    struct Case {
        const char* name;
        std::function<void(TypedAnalyticsParam&)> set;
        std::string text;
        bool asInt, asFloat, asBool;  // whether each typed read succeeds
    };
    // The fresh case has an empty text and refuses all three reads; the last case shows that a
    // second set replaces both the value and its type.
    const std::vector<Case> cases = {
        {"fresh", [](TypedAnalyticsParam&) {}, "", false, false, false},
        {"int", [](TypedAnalyticsParam& p) { p.SetInt(-7); }, "-7", true, false, false},
        {"float", [](TypedAnalyticsParam& p) { p.SetFloat(0.99f); }, "0.99", false, true, false},
        {"bool", [](TypedAnalyticsParam& p) { p.SetBool(true); }, "True", false, false, true},
        {"int then bool", [](TypedAnalyticsParam& p) { p.SetInt(3); p.SetBool(false); }, "False", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypedAnalyticsParam param("p");
        c.set(param);
        EXPECT_EQ(param.Text(), c.text);
        EXPECT_EQ(param.Name(), "p");
        // Counts InvalidCastError only; another exception would leave the lambda and fail the
        // test.
        const auto throws = [](const std::function<void()>& read) {
            try {
                read();
            } catch (const InvalidCastError&) {
                return true;
            }
            return false;
        };
        EXPECT_EQ(throws([&] { param.GetInt(); }), !c.asInt);
        EXPECT_EQ(throws([&] { param.GetFloat(); }), !c.asFloat);
        EXPECT_EQ(throws([&] { param.GetBool(); }), !c.asBool);
    }
    // A value that was never set is none, which is distinct from a zero or a false.
    EXPECT_TRUE(IsNone(AnalyticsParam("none", AnalyticsValue{}).Value()));
    // Too large for 32 bits, so this shows that 64-bit values keep all their digits.
    EXPECT_EQ(AnalyticsValueText(AnalyticsValue(std::int64_t{-9000000000})), "-9000000000");
}

class CompositeAnalyticsBehaviourTest : public AnalyticsTest {
protected:
    // A composite over recorders named a, b, c ...; `throwing` names the ones
    // that throw on every call.
    std::unique_ptr<CompositeAnalyticsBehaviour> Make(const std::string& names, const std::set<char>& throwing = {}) {
        std::vector<std::unique_ptr<AnalyticsBehaviourBase>> list;
        // The pointers from an earlier Make belong to another composite and must not be mixed with
        // the new ones.
        recorders.clear();
        for (char name : names) {
            // All recorders share one list, so it also shows the order between back ends.
            auto recorder = std::make_unique<RecordingBehaviour>(std::string(1, name), &calls);
            // Names all the operations the recorder knows, so such a back end fails at its start
            // as well as on later calls.
            if (throwing.contains(name))
                recorder->throwOn = {"Initialize", "PushEvent", "LevelUp", "CurrentLevel", "VirtualPurchase", "RealPayment",
                                     "TutorialStep", "CurrencyAccrual", "SetUserProperty"};
            // Taken before the move, as the composite owns the recorder from then on. Tests use
            // the pointer to change how a back end behaves while the composite holds it.
            recorders.push_back(recorder.get());
            list.push_back(std::move(recorder));
        }
        return std::make_unique<CompositeAnalyticsBehaviour>(std::move(list));
    }
    // For recorders only: they finish without waiting, so no frames are run. Reading the result
    // throws if the composite's own start failed.
    void Initialize(IAnalyticsBehaviour& behaviour) {
        auto started = behaviour.Initialize(nullptr);
        ASSERT_TRUE(started.IsCompleted());
        started.Result();
    }

    std::vector<std::string> calls;
    std::vector<RecordingBehaviour*> recorders;
};

TEST_F(CompositeAnalyticsBehaviourTest, AnEmptyListDoesNothingAndStartsAtOnce) {
    auto composite = Make("");
    Initialize(*composite);
    composite->PushEvent("e");
    composite->PushEvent("e", std::vector<AnalyticsParam>{AnalyticsParam("a", 1)});
    int set = 0;
    // The callback runs per back end, so with none in the list it must not run at all.
    composite->SetUserProperty("k", true, [](bool, bool next) { return next; }, [&](IAnalyticsBehaviour&) { ++set; });
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(set, 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CompositeAnalyticsBehaviourTest, EveryFormReachesEveryBackEndInOrderTheListFormIncluded) {
    auto composite = Make("ab");
    struct Case {
        const char* name;
        std::function<void(IAnalyticsBehaviour&)> call;
        // Written without the name in front, since the same text is expected once as "a." and once
        // as "b.".
        std::string seen;  // what each back end records
    };
    const std::vector<Case> cases = {
        {"name", [](IAnalyticsBehaviour& b) { b.PushEvent("Start"); }, "PushEvent Start"},
        {"one param", [](IAnalyticsBehaviour& b) { b.PushEvent("System", "TimeFromStartup", "12"); },
         "PushEvent System TimeFromStartup=12"},
        {"list", [](IAnalyticsBehaviour& b) {
             b.PushEvent("Craft", std::vector<AnalyticsParam>{AnalyticsParam("Item", "axe"), AnalyticsParam("Count", 2)});
         }, "PushEvent Craft[Item=axe,Count=2]"},
        {"empty array", [](IAnalyticsBehaviour& b) { b.PushEvent("Empty", std::span<const AnalyticsParam>()); },
         "PushEvent Empty[]"},
        {"level", [](IAnalyticsBehaviour& b) { b.LevelUp(4, {{"gold", 10}}); }, "LevelUp 4"},
        {"current level", [](IAnalyticsBehaviour& b) { b.CurrentLevel(5); }, "CurrentLevel 5"},
        {"purchase", [](IAnalyticsBehaviour& b) { b.VirtualPurchase("axe", "tool", 1, 30, "gold"); }, "VirtualPurchase axe 30 gold"},
        {"purchase map", [](IAnalyticsBehaviour& b) { b.VirtualPurchase("kit", "pack", 1, {{"gold", 1}, {"gems", 2}}); },
         "VirtualPurchase kit x2"},
        {"payment", [](IAnalyticsBehaviour& b) { b.RealPayment("p1", 0.99f, "Pack", "USD"); }, "RealPayment p1"},
        {"tutorial", [](IAnalyticsBehaviour& b) { b.TutorialStep(2); }, "TutorialStep 2"},
        {"accrual", [](IAnalyticsBehaviour& b) { b.CurrencyAccrual(5, "gold", CurrencyChangeType::Spent, "shop"); },
         "CurrencyAccrual gold 5 Spent"},
        {"text property", [](IAnalyticsBehaviour& b) { b.SetUserProperty("CurrentVersion", "1.2"); },
         "SetUserProperty CurrentVersion=1.2"},
        {"bool property", [](IAnalyticsBehaviour& b) { b.SetUserProperty("Payer", true); }, "SetUserProperty Payer=true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        c.call(*composite);
        // Comparing the whole list also rules out a call that arrives twice or under another
        // overload.
        EXPECT_EQ(calls, (std::vector<std::string>{"a." + c.seen, "b." + c.seen}));
    }
}

TEST_F(CompositeAnalyticsBehaviourTest, ABackEndThatThrowsIsLoggedAndTheLaterOnesStillGetTheCall) {
    ExpectError("[CompositeAnalyticsBehaviour] b.PushEvent failed: b broke in PushEvent");
    auto composite = Make("abc");
    // Index 1 is b, in the middle, so the test sees a back end on either side of the failure.
    recorders[1]->throwOn = {"PushEvent"};
    composite->PushEvent("First");
    // The recorder writes before it throws, which is why b's failed call appears too.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.PushEvent First", "b.PushEvent First", "c.PushEvent First"}));
    EXPECT_EQ(CountLog("b.PushEvent failed"), 1);
    // A failed event does not remove a back end: once it stops throwing, b gets the next call like
    // the others.
    recorders[1]->throwOn.clear();
    calls.clear();
    composite->PushEvent("Next");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.PushEvent Next", "b.PushEvent Next", "c.PushEvent Next"}));
}

TEST_F(CompositeAnalyticsBehaviourTest, ABackEndThatFailsToStartIsLeftOutAndTheLaterOnesStillStart) {
    ExpectError("Initialize failed");
    // A start can fail by throwing from the call or by giving a faulted task, and both must end
    // the same way.
    for (const bool throws : {true, false}) {
        SCOPED_TRACE(throws ? "throws" : "faulted task");
        calls.clear();
        auto composite = Make("abc");
        if (throws) recorders[0]->throwOn = {"Initialize"}; else recorders[0]->failInitialize = true;
        Initialize(*composite);
        // The failure of a does not stop b and c from being started, in order.
        EXPECT_EQ(calls, (std::vector<std::string>{"a.Initialize", "b.Initialize", "c.Initialize"}));
        // Unlike a failed event, a failed start takes the back end out for good, so the later call
        // reaches two of the three.
        ASSERT_EQ(composite->Behaviours().size(), 2u);
        calls.clear();
        composite->TutorialStep(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"b.TutorialStep 1", "c.TutorialStep 1"}));
    }
}

TEST_F(CompositeAnalyticsBehaviourTest, TheCheckFormRunsTheCallbackOncePerBackEndInListOrder) {
    auto composite = Make("abc");
    std::vector<std::string> setBy;
    // The check is passed on but the recorder ignores it, so this test covers the hand-over and
    // the callback, not the outcome of the check.
    composite->SetUserProperty("Tutorial", true, [](bool previous, bool next) { return previous && next; },
                               [&](IAnalyticsBehaviour& b) { setBy.emplace_back(dynamic_cast<RecordingBehaviour&>(b).BehaviourName()); });
    EXPECT_EQ(setBy, (std::vector<std::string>{"a", "b", "c"}));
}

// Random calls of the fifteen operations, with random back ends throwing on
// every call: each other back end gets every call once, in order.
TEST_F(CompositeAnalyticsBehaviourTest, RandomCallsWithThrowingBackEndsReachEveryOtherBackEndOnceInOrder) {
    // One prefix covers the errors of all the operations, as which ones occur depends on the
    // random script.
    ExpectError("[CompositeAnalyticsBehaviour]");
    // A fixed seed gives the same rounds on every run, so a failure can be repeated by its round
    // number.
    std::mt19937 random(130);
    // The start is one of the operations, so a throwing back end may be dropped in the middle of a
    // script; the others must not notice.
    const std::vector<std::function<void(IAnalyticsBehaviour&, int)>> operations = {
        [](IAnalyticsBehaviour& b, int) { b.Initialize(nullptr).Result(); },
        [](IAnalyticsBehaviour& b, int i) { b.PushEvent("e" + std::to_string(i)); },
        [](IAnalyticsBehaviour& b, int i) { b.PushEvent("e", "p", std::to_string(i)); },
        [](IAnalyticsBehaviour& b, int i) {
            // The span only points at this array, which lives until the call returns.
            const AnalyticsParam array[] = {AnalyticsParam("i", i)};
            b.PushEvent("arr", std::span<const AnalyticsParam>(array));
        },
        [](IAnalyticsBehaviour& b, int i) { b.PushEvent("list", std::vector<AnalyticsParam>{AnalyticsParam("i", i)}); },
        [](IAnalyticsBehaviour& b, int i) { b.LevelUp(i, {}); },
        [](IAnalyticsBehaviour& b, int i) { b.CurrentLevel(i); },
        [](IAnalyticsBehaviour& b, int i) { b.VirtualPurchase("x", "t", 1, i, "gold"); },
        [](IAnalyticsBehaviour& b, int i) { b.VirtualPurchase("y" + std::to_string(i), "t", 1, CurrencyPrices{}); },
        [](IAnalyticsBehaviour& b, int i) { b.RealPayment("pay" + std::to_string(i), 1.5f, "n", "USD"); },
        [](IAnalyticsBehaviour& b, int i) { b.TutorialStep(i); },
        [](IAnalyticsBehaviour& b, int i) { b.CurrencyAccrual(i, "gold", CurrencyChangeType::Earned, "s"); },
        [](IAnalyticsBehaviour& b, int i) { b.SetUserProperty("k", std::to_string(i)); },
        [](IAnalyticsBehaviour& b, int i) { b.SetUserProperty("k", i % 2 == 0); },
        [](IAnalyticsBehaviour& b, int i) { b.SetUserProperty("k", i % 2 == 1, {}, {}); },
    };
    for (int round = 0; round < 20; ++round) {
        // Each back end has about one chance in three of being a throwing one, so a round may have
        // none or several.
        std::set<char> throwing;
        for (char name : std::string("abcde"))
            if (random() % 3 == 0) throwing.insert(name);
        auto composite = Make("abcde", throwing);
        // What a back end that never throws records, learnt from a lone one.
        std::vector<std::string> expected;
        auto reference = Make("z");
        std::vector<std::pair<int, int>> script;
        // The step number becomes the argument, which makes most calls of a script tell themselves
        // apart, so a swapped or missing one shows.
        for (int step = 0; step < 40; ++step) script.emplace_back(static_cast<int>(random() % operations.size()), step);
        calls.clear();
        for (auto [op, i] : script) operations[op](*reference, i);
        // Cuts off the name and the dot: "z.TutorialStep 7" becomes "TutorialStep 7", ready to
        // compare with any other back end.
        for (const auto& call : calls) expected.push_back(call.substr(2));

        composite = Make("abcde", throwing);
        // Drops the lone back end's calls before the same script runs on the five.
        calls.clear();
        for (auto [op, i] : script) operations[op](*composite, i);
        for (char name : std::string("abcde")) {
            // A throwing back end may have been left out after a failed start, so its calls are
            // not compared.
            if (throwing.contains(name)) continue;
            std::vector<std::string> seen;
            // Filtering by name keeps the order, so the comparison catches a missed, doubled or
            // reordered call of this back end.
            for (const auto& call : Starting(calls, std::string(1, name) + ".")) seen.push_back(call.substr(2));
            EXPECT_EQ(seen, expected) << "back end " << name << " in round " << round;
        }
    }
}

}  // namespace
}  // namespace services::testing
