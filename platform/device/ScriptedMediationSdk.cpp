/*
 * Plays a mediation SDK: a call is logged, its scripted answer is looked up, and the resulting
 * event goes to Deliver, which raises it through the main-thread dispatcher or on a worker that
 * runs one callback at a time. A successful load marks the ad unit ready, and showing a
 * full-screen ad uses that readiness up. One mutex guards the scripts, readiness, settings, log
 * and worker queue. It is not held while events are raised, so handlers can call back into the
 * SDK.
 */
#include "platform/device/ScriptedMediationSdk.h"

#include <chrono>

#include "platform/runtime/MainThreadDispatcher.h"

namespace platform {

namespace {
// These names go into the call log; ad infos carry the labels of FormatLabel instead.
const char* KindName(MediationAdKind kind) {
    switch (kind) {
    case MediationAdKind::Interstitial: return "Interstitial";
    case MediationAdKind::Rewarded: return "Rewarded";
    case MediationAdKind::AppOpen: return "AppOpen";
    case MediationAdKind::Banner: return "Banner";
    case MediationAdKind::MediumRectangle: return "MediumRectangle";
    }
    return "?";
}
}  // namespace

ScriptedMediationSdk::ScriptedMediationSdk(Delivery delivery) : delivery_(delivery) {
    // Started in the constructor body, when all members exist, because the loop uses the mutex,
    // the queue and the condition variables at once.
    if (delivery_ == Delivery::WorkerThread) worker_ = std::thread([this] { WorkerLoop(); });
}

ScriptedMediationSdk::~ScriptedMediationSdk() {
    *alive_ = false;
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot test the flag and then miss the wake-up. The
        // lock is released before the join because the worker needs it to leave its loop.
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a callback in progress, its latency included; callbacks still queued are dropped.
    worker_.join();
}

void ScriptedMediationSdk::ScriptInitialize(Answer answer) {
    std::lock_guard lock(mutex_);
    initialize_ = std::move(answer);
}

void ScriptedMediationSdk::ScriptLoad(const std::string& adUnitId, Answer answer) {
    std::lock_guard lock(mutex_);
    loads_[adUnitId] = std::move(answer);
}

void ScriptedMediationSdk::ScriptShow(const std::string& adUnitId, ShowScript script) {
    std::lock_guard lock(mutex_);
    shows_[adUnitId] = std::move(script);
}

std::string ScriptedMediationSdk::FormatLabel(MediationAdKind kind) {
    switch (kind) {
    case MediationAdKind::Interstitial: return "INTER";
    case MediationAdKind::Rewarded: return "REWARDED";
    case MediationAdKind::AppOpen: return "APPOPEN";
    case MediationAdKind::Banner: return "BANNER";
    case MediationAdKind::MediumRectangle: return "MREC";
    }
    return {};
}

ScriptedMediationSdk::ShowScript ScriptedMediationSdk::DefaultShow(MediationAdKind kind) {
    using K = ShowStep::Kind;
    const ShowStep revenue{K::Revenue, {}, 0, kDefaultRevenue};
    if (kind == MediationAdKind::Banner || kind == MediationAdKind::MediumRectangle) return {revenue};
    ShowScript script{{K::Displayed}, revenue};
    // Added before Hidden because Show plays the steps in order, so the reward arrives before the
    // ad closes.
    if (kind == MediationAdKind::Rewarded) script.push_back({K::Reward, "Reward", 1});
    script.push_back({K::Hidden});
    return script;
}

void ScriptedMediationSdk::Deliver(std::function<void()> action, int latencyMs) {
    if (delivery_ == Delivery::WorkerThread) {
        {
            std::lock_guard lock(mutex_);
            // Worker latencies add up, since the thread sleeps before each callback: two entries
            // of 100 ms queued together run after about 100 and 200 ms.
            queue_.emplace_back(latencyMs, std::move(action));
        }
        wake_.notify_all();
        return;
    }
    // The wrapper shares ownership of the flag, so it can test it after this object is gone, when
    // the `this` captured by the inner action must not be used.
    action = [alive = alive_, action = std::move(action)] {
        if (*alive) action();
    };
    if (latencyMs > 0)
        MainThreadDispatcher::EnqueueAfter(std::chrono::milliseconds(latencyMs), std::move(action));
    else
        MainThreadDispatcher::Enqueue(std::move(action));
}

void ScriptedMediationSdk::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto [latencyMs, action] = std::move(queue_.front());
        queue_.pop_front();
        // The entry has already left the queue, so this flag is what tells WaitIdle that a
        // callback is still unfinished.
        busy_ = true;
        // The sleep and the callback run unlocked: load callbacks lock mutex_ themselves, and a
        // std::mutex cannot be locked twice by one thread.
        lock.unlock();
        if (latencyMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(latencyMs));
        action();
        lock.lock();
        busy_ = false;
        // The callback may have queued more work, so waiters are woken only when nothing is left.
        if (queue_.empty()) idle_.notify_all();
    }
}

void ScriptedMediationSdk::WaitIdle() {
    // With main-thread delivery this returns at once and does not run the dispatcher. On the
    // worker, a callback must not call it, as busy_ stays true until that callback returns.
    if (delivery_ != Delivery::WorkerThread) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return stopping_ || (queue_.empty() && !busy_); });
}

void ScriptedMediationSdk::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> ScriptedMediationSdk::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

bool ScriptedMediationSdk::HasConsent(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = consents_.find(key);
    // An unset key and a refused one both read as false; only the call log tells them apart.
    return it != consents_.end() && it->second;
}

std::string ScriptedMediationSdk::ExtraParameter(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = extras_.find(key);
    return it == extras_.end() ? std::string() : it->second;
}

void ScriptedMediationSdk::Initialize() {
    Record("Initialize");
    Answer answer;
    {
        std::lock_guard lock(mutex_);
        // The answer is fixed at the time of the call, so a script changed during the latency
        // affects later calls only.
        answer = initialize_;
    }
    if (answer.outcome == Outcome::Never) return;
    const bool success = answer.outcome == Outcome::Succeed;
    // A failed start still raises the event, with success false; the answer's message is not
    // passed on.
    Deliver([this, success] { onInitialized_.Invoke(MediationSdkConfiguration{success}); }, answer.latencyMs);
}

void ScriptedMediationSdk::ShowMediationDebugger() { Record("ShowMediationDebugger"); }

void ScriptedMediationSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    // Record locks and releases mutex_ itself, so it has to come before the lock below.
    Record("SetExtraParameter " + key + "=" + value);
    std::lock_guard lock(mutex_);
    extras_[key] = value;
}

void ScriptedMediationSdk::SetUserConsent(const std::string& key, bool granted) {
    Record("SetUserConsent " + key + "=" + (granted ? "true" : "false"));
    std::lock_guard lock(mutex_);
    consents_[key] = granted;
}

void ScriptedMediationSdk::AnswerLoad(MediationAdKind kind, const std::string& adUnitId) {
    Answer answer;
    {
        std::lock_guard lock(mutex_);
        // An ad unit without a script keeps the default Answer: success with no latency.
        if (const auto it = loads_.find(adUnitId); it != loads_.end()) answer = it->second;
    }
    if (answer.outcome == Outcome::Never) return;
    const bool success = answer.outcome == Outcome::Succeed;
    Deliver(
        [this, kind, adUnitId, success, message = answer.message] {
            if (success) {
                {
                    std::lock_guard lock(mutex_);
                    // Set at delivery, so IsReady stays false during the latency, and before the
                    // event, so a Loaded handler can show the ad at once.
                    ready_[adUnitId] = true;
                }
                Callbacks(kind).Loaded.Invoke(adUnitId, MediationAdInfo{adUnitId, kNetworkName, FormatLabel(kind), 0});
            } else {
                Callbacks(kind).LoadFailed.Invoke(adUnitId, MediationErrorInfo{message});
            }
        },
        answer.latencyMs);
}

void ScriptedMediationSdk::CompleteLoad(MediationAdKind kind, const std::string& adUnitId) {
    // Goes around the load script and does not check that a load is waiting, so it can make any ad
    // unit ready. No log entry is written.
    Deliver([this, kind, adUnitId] {
        {
            std::lock_guard lock(mutex_);
            ready_[adUnitId] = true;
        }
        Callbacks(kind).Loaded.Invoke(adUnitId, MediationAdInfo{adUnitId, kNetworkName, FormatLabel(kind), 0});
    });
}

void ScriptedMediationSdk::Load(MediationAdKind kind, const std::string& adUnitId) {
    Record(std::string("Load ") + KindName(kind) + " " + adUnitId);
    AnswerLoad(kind, adUnitId);
}

bool ScriptedMediationSdk::IsReady(MediationAdKind kind, const std::string& adUnitId) {
    Record(std::string("IsReady ") + KindName(kind) + " " + adUnitId);
    std::lock_guard lock(mutex_);
    // Readiness is stored by ad unit id alone; the kind appears only in the log line, which each
    // poll adds.
    const auto it = ready_.find(adUnitId);
    return it != ready_.end() && it->second;
}

void ScriptedMediationSdk::Show(MediationAdKind kind, const std::string& adUnitId,
                                const std::optional<std::string>& placement,
                                const std::optional<std::string>& customData) {
    Record(std::string("Show ") + KindName(kind) + " " + adUnitId + " placement=" + placement.value_or("<none>") +
           " data=" + customData.value_or("<none>"));
    ShowScript script;
    bool ready = true;
    {
        std::lock_guard lock(mutex_);
        const auto it = shows_.find(adUnitId);
        script = it != shows_.end() ? it->second : DefaultShow(kind);
        if (kind != MediationAdKind::Banner && kind != MediationAdKind::MediumRectangle) {
            // Read and cleared under one lock, so a load pays for one show: Load, Show, Show plays
            // the script once and then fails. An unseen ad unit is inserted as false.
            ready = ready_[adUnitId];
            ready_[adUnitId] = false;
        }
    }
    // Replaces a script set through ScriptShow too, so an ad that is not ready never plays its
    // steps.
    if (!ready) script = {{ShowStep::Kind::DisplayFailed, "Ad not ready"}};
    // The whole sequence is one delivery with its own copy of the script: the steps run back to
    // back, and a later ScriptShow does not change them.
    Deliver([this, kind, adUnitId, script] {
        using K = ShowStep::Kind;
        MediationAdCallbacks& callbacks = Callbacks(kind);
        const MediationAdInfo info{adUnitId, kNetworkName, FormatLabel(kind), 0};
        for (const ShowStep& step : script) {
            switch (step.kind) {
            case K::Displayed: callbacks.Displayed.Invoke(adUnitId, info); break;
            case K::DisplayFailed: callbacks.DisplayFailed.Invoke(adUnitId, MediationErrorInfo{step.text}, info); break;
            case K::Clicked: callbacks.Clicked.Invoke(adUnitId, info); break;
            case K::Reward: callbacks.RewardReceived.Invoke(adUnitId, MediationReward{step.text, step.amount}, info); break;
            case K::Hidden: callbacks.Hidden.Invoke(adUnitId, info); break;
            case K::Revenue: {
                // A copy, so this step's revenue and label do not carry over to later steps, whose
                // info keeps a revenue of 0.
                MediationAdInfo paid = info;
                if (!step.text.empty()) paid.FormatLabel = step.text;
                paid.Revenue = step.revenue;
                callbacks.RevenuePaid.Invoke(adUnitId, paid);
                break;
            }
            }
        }
    });
}

void ScriptedMediationSdk::CreateBanner(const std::string& adUnitId, int position) {
    Record("CreateBanner " + adUnitId + " position=" + std::to_string(position));
    // Creating a banner also answers its load from the load script, without a "Load" line in the
    // log.
    AnswerLoad(MediationAdKind::Banner, adUnitId);
}

void ScriptedMediationSdk::SetBannerWidth(const std::string& adUnitId, float width) {
    // The cast drops the fraction, so a width of 320.7 is logged as 320.
    Record("SetBannerWidth " + adUnitId + " " + std::to_string(static_cast<int>(width)));
}

void ScriptedMediationSdk::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    Record("SetBannerPlacement " + adUnitId + " " + placement);
}

}  // namespace platform
