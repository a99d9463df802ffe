/*
 * Drives the ads controller through loading, showing, rewarding and cancelling one key, and checks
 * which calls are accepted in each state and what state they leave. A scripted provider hands out
 * requesters that answer at once, hold their answer until a test completes it, fail, throw or
 * never answer. The harness brings the controller into a starting state and records loaded changes
 * as "unit+" and "unit-". Tests then complete a held answer through the requester and compare the
 * controller's flags, the recorded changes and how many requesters were created or released.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/services/ads/controller/AdsControllerTestSupport.h"

namespace services::testing {
namespace {

// Loading, Showing and Rewarding each mean that this step is pending on a held answer. Loaded
// means the load finished and no show has begun.
enum class State { Idle, Loading, Loaded, Showing, Rewarding };

// A controller over a scripted provider, driven into a state for the key "unit".
struct Harness {
    // The listener captures this, so a harness must stay where it was built; copying or moving it
    // would leave the listener pointing at the old object.
    explicit Harness(bool softException = false, bool canShowMultiple = false) : controller(provider, softException) {
        provider.canShowMultiple = canShowMultiple;
        connection = controller.OnLoadedChange().Connect(
            [this](const std::string& key, bool isLoaded) { changes.push_back(key + (isLoaded ? "+" : "-")); });
    }
    // Meant for a fresh harness, once. The script is applied when the load creates the requester,
    // so the answers for the later show and reward have to be chosen before Load is called. For
    // Showing, the load succeeds at once and the show is held; for Rewarding, load and show
    // succeed and the reward is held.
    void Enter(State state) {
        provider.setup = [state](ScriptedRequester& r) {
            r.load = state == State::Loading ? Answer::Hold : Answer::Succeed;
            r.show = state == State::Showing ? Answer::Hold : Answer::Succeed;
            r.reward = state == State::Rewarding ? Answer::Hold : Answer::Succeed;
        };
        if (state != State::Idle) loads.push_back(controller.Load("unit", {}));
        if (state == State::Showing || state == State::Rewarding) shows.push_back(controller.Show("unit"));
        provider.setup = nullptr;  // requesters made from here on answer at once
    }
    // The error a call ended with at once or in its task; "" when it went ahead.
    template <class F>
    static std::string ErrorOf(F call) {
        // A refused call may throw before it returns a task, or end the task with an exception;
        // both come back as the same text. A task that ends with a failed result carries no
        // exception and so also gives "".
        try {
            auto task = call();
            return FaultOf(task);
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Declared before the controller, which is constructed from it: members are built in this
    // order and destroyed in reverse, so the provider outlives the controller.
    ScriptedProvider provider;
    AdsController<std::string, int> controller;
    std::vector<std::string> changes;
    platform::Connection connection;
    std::vector<platform::Task<ValueResult<bool>>> loads;
    std::vector<platform::Task<ValueResult<int>>> shows;
};

class AdsControllerTest : public ServicesTest {};

// Each operation from each state: "" where it goes ahead, else its fixed error.
TEST_F(AdsControllerTest, EachOperationFromEachStateGoesAheadOrGivesItsFixedError) {
    struct Case {
        State state;
        const char* name;
        const char* load;
        const char* show;
        const char* cancel;  // thrown at once with softException false
    };
    // The rewarding row equals the idle row: once the show has succeeded, the key no longer counts
    // as loading or loaded, so a new load may start while the reward is pending. A held show still
    // blocks a load with "Already loading".
    const Case cases[] = {
        {State::Idle, "idle", "", "Not loading", "Not loading"},
        {State::Loading, "loading", "Already loading", "Not loaded", ""},
        {State::Loaded, "loaded", "Already loading", "", ""},
        {State::Showing, "showing", "Already loading", "Showing now", ""},
        {State::Rewarding, "rewarding", "", "Not loading", "Not loading"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // A new harness per operation, since an accepted call changes the state the next one
            // would start from.
            Harness h;
            h.Enter(c.state);
            EXPECT_EQ(Harness::ErrorOf([&] { return h.controller.Load("unit", {}); }), c.load);
        }
        {
            Harness h;
            h.Enter(c.state);
            EXPECT_EQ(Harness::ErrorOf([&] { return h.controller.Show("unit"); }), c.show);
        }
        {
            Harness h;
            h.Enter(c.state);
            EXPECT_EQ(Harness::ErrorOf([&] { return h.controller.Cancel("unit"); }), c.cancel);
        }
    }
}

TEST_F(AdsControllerTest, AlreadyLoadedOnlyForALoadedKeyWithoutARequester) {
    Harness h;
    h.Enter(State::Showing);
    auto cancelled = h.controller.Cancel("unit");  // while shown: the registration goes, the key stays loaded
    EXPECT_TRUE(cancelled.Result().IsSuccess);
    EXPECT_FALSE(h.controller.IsLoading("unit"));
    EXPECT_TRUE(h.controller.IsLoaded("unit"));
    // The cancel removed the requester, so the load gets past the "Already loading" check and is
    // stopped by the loaded flag instead.
    EXPECT_EQ(Harness::ErrorOf([&] { return h.controller.Load("unit", {}); }), "Already loaded");
    // Completing the held show runs the controller's continuation inside this call; no pump is
    // needed before the next check.
    h.provider.created.front()->heldShow->TrySetResult(Result::Success.With(1));  // the show ends: unloaded
    EXPECT_FALSE(h.controller.IsLoaded("unit"));
    EXPECT_EQ(Harness::ErrorOf([&] { return h.controller.Load("unit", {}); }), "");
}

// With the reward held, the show has already produced "unit-", yet the key still counts as
// showing. The loaded flag and the showing mark therefore end at different moments, and the late
// end of the first ad must not disturb a second one loaded in between.
TEST_F(AdsControllerTest, TheMediationRoadUnloadsAsSoonAsTheShowSucceeds) {
    Harness h;
    h.Enter(State::Rewarding);
    EXPECT_EQ(h.changes, (std::vector<std::string>{"unit+", "unit-"}));
    EXPECT_TRUE(h.controller.IsShowing("unit"));
    EXPECT_FALSE(h.controller.IsLoading("unit"));
    auto next = h.controller.Load("unit", {});  // a new load while the reward is pending
    EXPECT_TRUE(next.Result().IsSuccess);
    h.provider.created.front()->heldReward->TrySetResult(Result::Success.With(7));
    // The finished show task carries the reward's value, 7, not that of the display step.
    EXPECT_EQ(h.shows[0].Result().Data, 7);
    EXPECT_FALSE(h.controller.IsShowing("unit"));
    EXPECT_TRUE(h.controller.IsLoaded("unit"));  // the new load is untouched
}

TEST_F(AdsControllerTest, AFailedLoadLeavesTheKeyIdleAndTheNextLoadAsksForANewRequester) {
    Harness h;
    h.provider.setup = [](ScriptedRequester& r) { r.load = Answer::Fail; };
    ValueResult<bool> failed = h.controller.Load("unit", {}).Result();
    EXPECT_FALSE(failed.IsSuccess);
    EXPECT_TRUE(failed.Data);  // a retry may help
    EXPECT_FALSE(h.controller.IsLoading("unit"));
    h.provider.setup = nullptr;
    EXPECT_TRUE(h.controller.Load("unit", {}).Result().IsSuccess);
    // Two were created and one released: the failed requester was given back, while the second is
    // kept for its loaded ad.
    EXPECT_EQ(h.provider.created.size(), 2u);
    EXPECT_EQ(h.provider.released, 1);
}

// Marks are counted, not kept as a flag. With two cancels during the load, the first two shows end
// with "Was canceled", each using up one mark, and the third goes ahead.
TEST_F(AdsControllerTest, CancelMarksDuringALoadRefuseOneShowEach) {
    struct Case {
        int cancels;
    };
    for (const Case c : {Case{1}, Case{2}}) {
        SCOPED_TRACE(c.cancels);
        Harness h;
        h.Enter(State::Loading);
        for (int i = 0; i < c.cancels; ++i) {
            auto cancel = h.controller.Cancel("unit");
            ASSERT_TRUE(cancel.IsCompleted());
            EXPECT_TRUE(cancel.Result().IsSuccess);
        }
        h.provider.created.front()->heldLoad->TrySetResult(Result::Success.With(true));
        EXPECT_EQ(h.changes, (std::vector<std::string>{"unit+"}));  // the load still completes
        for (int i = 0; i < c.cancels; ++i) EXPECT_EQ(Harness::ErrorOf([&] { return h.controller.Show("unit"); }), "Was canceled");
        EXPECT_EQ(Harness::ErrorOf([&] { return h.controller.Show("unit"); }), "");
    }
}

// With softException set, the same refusal arrives as a completed task with a failed result, whose
// message also names the operation and the key. Without it, the call itself throws and the key
// travels as the parameter name.
TEST_F(AdsControllerTest, TheSoftFormOfCancelWithoutARequesterIsAFailure) {
    Harness h(true);
    ValueResult<int> result = h.controller.Cancel("unit").Result();
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.Error, "[Cancel] unit - Not loading");
    try {
        Harness hard;
        (void)hard.controller.Cancel("unit");
        ADD_FAILURE() << "no throw";
    } catch (const AdsArgumentError& error) {
        EXPECT_STREQ(error.what(), "Not loading");
        EXPECT_EQ(error.ParamName(), "unit");
    }
}

// The second show reuses the same requester without another load, so one requester is created and
// no "unit-" is reported.
TEST_F(AdsControllerTest, AProviderThatCanShowAgainKeepsTheAdLoaded) {
    Harness h(false, true);
    ASSERT_TRUE(h.controller.Load("unit", {}).Result().IsSuccess);
    EXPECT_EQ(h.controller.Show("unit").Result().Data, 2);
    EXPECT_TRUE(h.controller.IsLoaded("unit"));
    EXPECT_EQ(h.controller.Show("unit").Result().Data, 2);
    EXPECT_EQ(h.provider.created.size(), 1u);
    EXPECT_EQ(h.changes, (std::vector<std::string>{"unit+"}));
}

// Unlike a cancel during a load, this one takes effect at once and leaves no mark behind: the next
// load and show both go ahead.
TEST_F(AdsControllerTest, ACancelOfALoadedKeyUnloadsIt) {
    Harness h;
    h.Enter(State::Loaded);
    EXPECT_EQ(h.controller.Cancel("unit").Result().Data, 3);
    EXPECT_FALSE(h.controller.IsLoaded("unit"));
    EXPECT_EQ(h.changes, (std::vector<std::string>{"unit+", "unit-"}));
    EXPECT_TRUE(h.controller.Load("unit", {}).Result().IsSuccess);  // the unit is usable again
    EXPECT_EQ(h.controller.Show("unit").Result().Data, 2);
}

// A show that fails, or a show or reward that throws, leaves the unit idle.
TEST_F(AdsControllerTest, AShowOrRewardThatEndsWithAnErrorClearsTheMarkAndUnloads) {
    struct Case {
        const char* name;
        Answer show, reward;
        const char* fault;  // "" when the task ends with a failed result
    };
    // A failed display ends the task with a failed result, while a throw ends it with a fault, so
    // the two are checked differently below.
    const Case cases[] = {
        {"show fails", Answer::Fail, Answer::Succeed, ""},
        {"show throws", Answer::Throw, Answer::Succeed, "requester broke"},
        {"reward throws", Answer::Succeed, Answer::Throw, "requester broke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.provider.setup = [&](ScriptedRequester& r) {
            r.show = c.show;
            r.reward = c.reward;
        };
        ASSERT_TRUE(h.controller.Load("unit", {}).Result().IsSuccess);
        auto show = h.controller.Show("unit");
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(FaultOf(show), c.fault);
        if (!*c.fault) {
            EXPECT_FALSE(show.Result().IsSuccess);
            EXPECT_EQ(show.Result().Error, "display failed");
            EXPECT_EQ(show.Result().Data, -1);
        }
        EXPECT_FALSE(h.controller.IsShowing("unit"));
        EXPECT_FALSE(h.controller.IsLoaded("unit"));
        // Exactly one "unit-" in each case. When the reward throws, the successful show had
        // already unloaded the key, so the cleanup must not report it a second time.
        EXPECT_EQ(h.changes, (std::vector<std::string>{"unit+", "unit-"}));
        h.provider.setup = nullptr;
        EXPECT_TRUE(h.controller.Load("unit", {}).Result().IsSuccess);
        EXPECT_EQ(h.controller.Show("unit").Result().Data, 2);
    }
}

// The requester never answers, so the controller has to end the load on its own when the token
// fires. After the pump the task is cancelled and the requester released, which leaves the key
// free for another load.
TEST_F(AdsControllerTest, ALoadThatIgnoresItsTokenStillEndsCancelledAndGivesTheKeyBack) {
    Harness h;
    h.provider.setup = [](ScriptedRequester& r) { r.load = Answer::Never; };
    platform::CancellationTokenSource timeout;
    auto load = h.controller.Load("unit", timeout.Token());
    timeout.Cancel();
    platform::MainThreadDispatcher::Pump();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_FALSE(h.controller.IsLoading("unit"));
    EXPECT_EQ(h.provider.released, 1);
}

// At shutdown a requester's pending load is abandoned (its frame freed); the
// controller's load and whoever awaits it are freed with it, not left suspended.
TEST_F(AdsControllerTest, ALoadWhoseRequesterIsAbandonedFreesTheFramesAwaitingIt) {
    Harness h;
    ScriptedRequester* made = nullptr;
    h.provider.setup = [&made](ScriptedRequester& r) {
        r.load = Answer::Never;
        made = &r;
    };
    // Everything is passed as a parameter and nothing captured, so the coroutine's frame owns the
    // shared pointer and frees it when the frame is destroyed.
    auto caller = [](AdsController<std::string, int>& controller, platform::CancellationToken token,
                     std::shared_ptr<int> held) -> platform::Task<bool> {
        const auto result = co_await controller.Load("unit", token);
        co_return result.IsSuccess && *held > 0;
    };
    platform::CancellationTokenSource timeout;
    auto sentinel = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = sentinel;
    // The sentinel is moved, not copied; a copy left in the test would keep it alive and watch
    // could not expire.
    auto awaiting = caller(h.controller, timeout.Token(), std::move(sentinel));
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->heldLoad.has_value());
    ASSERT_FALSE(watch.expired());

    made->heldLoad->GetTask().SharedState()->Abandon();
    EXPECT_TRUE(watch.expired()) << "the awaiting frame is freed with what it holds";
    // Abandoning frees the waiting frames without resuming them, so the outer task gets no result,
    // fault or cancellation.
    EXPECT_FALSE(awaiting.IsCompleted());
}

// A provider that keeps requesters for showing again still gives back one
// whose load or show failed: nothing is loaded, so nothing is shared.
TEST_F(AdsControllerTest, AFailedLoadOrShowLeavesAShowAgainProvidersKeyIdle) {
    struct Case {
        const char* name;
        Answer load, show;
    };
    const Case cases[] = {{"load fails", Answer::Fail, Answer::Succeed}, {"load throws", Answer::Throw, Answer::Succeed},
                          {"show fails", Answer::Succeed, Answer::Fail}, {"show throws", Answer::Succeed, Answer::Throw}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(false, true);
        h.provider.setup = [&](ScriptedRequester& r) {
            r.load = c.load;
            r.show = c.show;
        };
        auto load = h.controller.Load("unit", {});
        // A show is tried only after a successful load. How it ends is ignored here, because both
        // a failed result and a throw must leave the same idle state.
        if (FaultOf(load).empty() && load.Result().IsSuccess) (void)FaultOf(h.controller.Show("unit"));
        EXPECT_FALSE(h.controller.IsLoading("unit"));
        EXPECT_FALSE(h.controller.IsLoaded("unit"));
        h.provider.setup = nullptr;
        EXPECT_TRUE(h.controller.Load("unit", {}).Result().IsSuccess);
    }
}

TEST_F(AdsControllerTest, MarksOfALoadThatFailedDoNotRefuseTheNextLoadsShow) {
    Harness h;
    h.Enter(State::Loading);
    (void)h.controller.Cancel("unit");
    h.provider.created.front()->heldLoad->TrySetResult(ValueResult<bool>(false, true, "no fill"));
    // The mark outlives the failed load and is dropped by the next load, not by the failure. If it
    // were carried over, the show of the new ad would be refused for a cancel that was aimed at
    // the old one.
    EXPECT_TRUE(h.controller.IsCanceled("unit"));
    ASSERT_TRUE(h.controller.Load("unit", {}).Result().IsSuccess);
    EXPECT_FALSE(h.controller.IsCanceled("unit"));
    EXPECT_EQ(h.controller.Show("unit").Result().Data, 2);
}

} // namespace
} // namespace services::testing
