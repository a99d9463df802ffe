/*
 * Gives ad controller tests a fake provider and fake requesters whose answers are picked per
 * operation. The provider builds a requester for the controller, lets the test's `setup` script
 * it, and keeps it in `created` so that the test can reach it later. An operation then ends at
 * once, ends when the test completes its held source, or, for a load, ends after a delay on the
 * clock. Requesters write into the provider's shared `calls` list, so one list shows the order
 * across requesters. `FaultOf` reads the error text out of a task that failed.
 */
#pragma once
// Requesters and a provider whose answers a test scripts, for the ad
// controllers over text keys and int responses.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/AdsClock.h"
#include "services/ads/controller/AdsController.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

// How a scripted requester answers one operation.
enum class Answer { Succeed, Fail, FailForGood, Throw, Hold, Never };

class ScriptedRequester : public IAdsRequester<int> {
public:
    Answer load = Answer::Succeed;
    Answer show = Answer::Succeed;
    Answer reward = Answer::Succeed;
    double loadSeconds = 0;   // a load that succeeds or fails takes this long on the clock
    bool honoursToken = true;  // a held load ends cancelled when its token asks
    AdsClock* clock = nullptr;
    std::vector<std::string>* calls = nullptr;
    std::string name;

    // Empty until the operation is first held, so a test must let that call happen before it
    // dereferences the source.
    std::optional<platform::TaskCompletionSource<ValueResult<bool>>> heldLoad;
    std::optional<platform::TaskCompletionSource<ValueResult<int>>> heldShow;
    std::optional<platform::TaskCompletionSource<ValueResult<int>>> heldReward;

    platform::Task<ValueResult<bool>> Load(platform::CancellationToken token) override {
        Record("Load");
        if (load == Answer::Hold || load == Answer::Never) {
            heldLoad.emplace();
            auto source = *heldLoad;
            // Hold ends cancelled when the token fires; Never ignores the token, so the load stays
            // open until a test or EndHeld completes it. The callback owns a copy of the source
            // because a later Load may replace heldLoad.
            if (load == Answer::Hold && honoursToken)
                token.Register([source]() mutable { source.TrySetCanceled(); });
            return source.GetTask();
        }
        return Timed<bool>(loadSeconds, load, true, false);
    }
    platform::Task<ValueResult<int>> Show() override {
        Record("Show");
        return Op(show, heldShow, 1);
    }
    platform::Task<ValueResult<int>> Reward() override {
        Record("Reward");
        return Op(reward, heldReward, 2);
    }
    // Ends whatever is still held, so that no await waits on it past the test.
    void EndHeld() {
        // The Try forms do nothing on a source that a test has already completed, so this may run
        // more than once.
        if (heldLoad) heldLoad->TrySetCanceled();
        if (heldShow) heldShow->TrySetResult(ValueResult<int>(false, 0, "test over"));
        if (heldReward) heldReward->TrySetResult(ValueResult<int>(false, 0, "test over"));
    }
    platform::Task<ValueResult<int>> Cancel() override {
        Record("Cancel");
        return platform::Task<ValueResult<int>>::FromResult(Result::Success.With(3));
    }

private:
    void Record(const char* what) {
        if (calls) calls->push_back(name + "." + what);
    }
    // As a coroutine it turns the throw below into a fault of the returned task instead of an
    // exception out of Load. Without a clock the delay is skipped and the answer comes at once.
    template <class T>
    platform::Task<ValueResult<T>> Timed(double seconds, Answer answer, T good, T bad) {
        if (seconds > 0 && clock) co_await clock->Delay(seconds);
        if (answer == Answer::Throw) throw platform::InvalidOperationError("requester broke");
        if (answer == Answer::Succeed) co_return Result::Success.With(good);
        // The data of a failed load tells whether another try makes sense: Fail gives true with
        // "no fill", while FailForGood gives `bad`, which Load passes as false, with "bad unit".
        co_return ValueResult<T>(false, answer == Answer::Fail ? true : bad, answer == Answer::Fail ? "no fill" : "bad unit");
    }
    platform::Task<ValueResult<int>> Op(Answer answer, std::optional<platform::TaskCompletionSource<ValueResult<int>>>& held,
                                         int value) {
        if (answer == Answer::Hold || answer == Answer::Never) {
            held.emplace();
            return held->GetTask();
        }
        // Op is not a coroutine, so the error has to be put into the task by hand; a plain throw
        // would leave Show or Reward before any task exists.
        if (answer == Answer::Throw)
            return platform::Task<ValueResult<int>>::FromException(
                std::make_exception_ptr(platform::InvalidOperationError("requester broke")));
        if (answer == Answer::Succeed) return platform::Task<ValueResult<int>>::FromResult(Result::Success.With(value));
        // A failure carries the negated value: -1 for a show and -2 for a reward, distinct from
        // the 1 and 2 of success.
        return platform::Task<ValueResult<int>>::FromResult(ValueResult<int>(false, -value, "display failed"));
    }
};

// Hands out one new scripted requester per CreateRequester, set up by `setup`.
class ScriptedProvider : public IAdsRequesterProvider<std::string, int> {
public:
    bool canShowMultiple = false;
    bool canCancelAfterShow = false;
    std::function<void(ScriptedRequester&)> setup;
    std::vector<std::shared_ptr<ScriptedRequester>> created;
    int released = 0;
    std::vector<std::string> calls;

    ~ScriptedProvider() override {
        for (auto& requester : created) requester->EndHeld();
    }

    bool CanShowMultiple() const override { return canShowMultiple; }
    bool CanCancelAfterShow() const override { return canCancelAfterShow; }
    Requester CreateRequester(const std::string& request) override {
        auto requester = std::make_shared<ScriptedRequester>();
        requester->name = request + "#" + std::to_string(created.size() + 1);
        requester->calls = &calls;
        // `setup` runs before the requester joins `created`, so inside it created.size() is the
        // number of earlier requesters: 0 for the first, although its name already ends in #1.
        if (setup) setup(*requester);
        created.push_back(requester);
        return requester;
    }
    void ReleaseRequester(const Requester&) override { ++released; }
    // Needs at least one requester, since back() on an empty vector is undefined.
    ScriptedRequester& Last() { return *created.back(); }
};

// The message of the error a task ended with, or "" when it did not fault.
template <class T>
std::string FaultOf(const platform::Task<T>& task) {
    if (!task.IsCompleted() || !task.IsFaulted()) return "";
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace services::testing
