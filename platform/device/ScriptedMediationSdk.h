#pragma once
// The mediation SDK of desktop builds and tests: every call answers from a
// script, after a latency, on the main thread (through MainThreadDispatcher) or
// on a worker thread of its own, and is written to a call log.
//
// Defaults: start-up succeeds, every load succeeds, a show plays the kind's
// default sequence: displayed, a paid impression, for rewarded ads a reward of
// ("Reward", 1), then hidden; banners only report the impression. A show of an
// ad that is not loaded fails to display ("Ad not ready"). Consent counts as
// not given until it is set.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/MediationSdk.h"

namespace platform {

class ScriptedMediationSdk : public IMediationSdk {
public:
    enum class Delivery { MainThread, WorkerThread };
    enum class Outcome { Succeed, Fail, Never };

    struct Answer {
        Outcome outcome = Outcome::Succeed;
        std::string message = "No fill";  // the load failure's text
        int latencyMs = 0;
    };

    struct ShowStep {
        enum class Kind { Displayed, DisplayFailed, Clicked, Reward, Hidden, Revenue };
        ShowStep(Kind stepKind = Kind::Displayed, std::string stepText = {}, std::int32_t stepAmount = 0, double stepRevenue = 0)
            : kind(stepKind), text(std::move(stepText)), amount(stepAmount), revenue(stepRevenue) {}
        Kind kind;
        std::string text;  // the failure's message, the reward's label or the revenue's format label (empty: the kind's)
        std::int32_t amount;
        double revenue;
    };
    using ShowScript = std::vector<ShowStep>;

    static constexpr const char* kNetworkName = "StandInNetwork";
    static constexpr double kDefaultRevenue = 0.0125;

    explicit ScriptedMediationSdk(Delivery delivery = Delivery::MainThread);
    ~ScriptedMediationSdk() override;
    ScriptedMediationSdk(const ScriptedMediationSdk&) = delete;
    ScriptedMediationSdk& operator=(const ScriptedMediationSdk&) = delete;

    void ScriptInitialize(Answer answer);
    void ScriptLoad(const std::string& adUnitId, Answer answer);
    void ScriptShow(const std::string& adUnitId, ShowScript script);
    static ShowScript DefaultShow(MediationAdKind kind);
    static std::string FormatLabel(MediationAdKind kind);

    // Answers a load now with success, as a load held by Outcome::Never may at last.
    void CompleteLoad(MediationAdKind kind, const std::string& adUnitId);
    // Runs `action` as a callback would be delivered (for callbacks no call asks for).
    void Deliver(std::function<void()> action, int latencyMs = 0);
    // Worker delivery: blocks until every queued callback has been raised.
    void WaitIdle();

    std::vector<std::string> Calls() const;
    bool HasConsent(const std::string& key) const;
    std::string ExtraParameter(const std::string& key) const;

    void Initialize() override;
    MediationInitializedEvent& OnSdkInitialized() override { return onInitialized_; }
    void ShowMediationDebugger() override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetUserConsent(const std::string& key, bool granted) override;
    void Load(MediationAdKind kind, const std::string& adUnitId) override;
    bool IsReady(MediationAdKind kind, const std::string& adUnitId) override;
    void Show(MediationAdKind kind, const std::string& adUnitId, const std::optional<std::string>& placement,
              const std::optional<std::string>& customData) override;
    void CreateBanner(const std::string& adUnitId, int position) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    MediationAdCallbacks& Callbacks(MediationAdKind kind) override { return callbacks_[static_cast<int>(kind)]; }

private:
    void Record(std::string call);
    void AnswerLoad(MediationAdKind kind, const std::string& adUnitId);
    void WorkerLoop();

    const Delivery delivery_;
    MediationInitializedEvent onInitialized_{EventErrorPolicy::LogAndContinue};
    MediationAdCallbacks callbacks_[5];

    mutable std::mutex mutex_;
    Answer initialize_;
    std::map<std::string, Answer> loads_;
    std::map<std::string, ShowScript> shows_;
    std::map<std::string, bool> ready_;
    std::map<std::string, bool> consents_;
    std::map<std::string, std::string> extras_;
    std::vector<std::string> calls_;

    // The worker thread and its queue of (latency, callback).
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<int, std::function<void()>>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
    // Main-thread deliveries still queued when the stand-in goes do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
