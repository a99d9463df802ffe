/*
 * Checks by web request whether the configured address answers, and sends requests for other
 * services. Initialize passes a gate made of ready_ and readySignal_, then awaits CheckInternet,
 * which hands out one shared task while a check is running. The result becomes the service state,
 * which Request can also set to Failed. After each co_await the coroutines that use members test
 * the liveness token first, since the service may be gone by then.
 */
#include "services/internet/InternetService.h"

#include "platform/runtime/Log.h"
#include "services/core/ServicesManager.h"
#include "services/internet/InternetServiceSettings.h"

namespace services {

void InternetService::Inject(ServicesManager& servicesManager) {
    url_ = std::string(InternetServiceSettings::kDefaultUrl);
    const InternetServiceSettings* settings = nullptr;
    if (auto* collection = servicesManager.SettingsCollection()) settings = collection->GetSettings<InternetServiceSettings>();
    if (settings) {
        url_ = settings->Url;
        attempts_ = settings->Attempts;
        timeoutSeconds_ = settings->TimeoutSeconds;
    } else {
        // Nobody chose an endpoint for this build, so the start-up does not wait on one.
        necessary_ = false;
        platform::Log::Warning("[InternetService] No InternetServiceSettings; checking " + url_ +
                               " without holding the start-up.");
    }
    // Runs after the choice above, so the permission is for the address the checks will really
    // use.
    platform::WebRequest::AllowPlainHttp(url_);
}

platform::Task<bool> InternetService::Initialize() { return InitializeProcess(); }

platform::Task<bool> InternetService::InitializeProcess() {
    auto alive = LivenessToken();
    // ready_ starts true, so the first initialisation passes straight through. It is cleared
    // below, so the next one waits here for AllowRecheck.
    if (!ready_) {
        readySignal_.emplace();
        auto signal = readySignal_->GetTask();
        co_await signal;
        if (!alive->load()) co_return false;
    }
    ready_ = false;
    SetState(ServiceState::Initialization);
    bool answered = co_await CheckInternet();
    if (!alive->load()) co_return false;
    SetState(answered ? ServiceState::Success : ServiceState::Failed);
    co_return State() == ServiceState::Success;
}

// With nobody waiting, ready_ stays true and the next initialisation passes at once; several calls
// before it still allow only one.
void InternetService::AllowRecheck() {
    ready_ = true;
    if (readySignal_) {
        // Moved out and reset before it completes, so code resumed by the signal finds
        // readySignal_ empty.
        auto signal = std::move(*readySignal_);
        readySignal_.reset();
        signal.TrySetResult();
    }
}

platform::Task<bool> InternetService::CheckInternet() {
    // A finished check is not reused: the first call after it starts new requests.
    if (!currentCheck_.Valid() || currentCheck_.IsCompleted()) currentCheck_ = CheckInternetHandle();
    return currentCheck_;
}

platform::Task<bool> InternetService::CheckInternetHandle() {
    auto alive = LivenessToken();
    bool done = false;
    // Stops at the first success: with 3 attempts and an answer to the second, two requests are
    // sent. When all fail it returns false and leaves the state alone; InitializeProcess is what
    // sets Failed.
    for (int remaining = attempts_; !done && remaining > 0; --remaining) {
        auto request = platform::WebRequest::Get(url_);
        request->timeoutSeconds = timeoutSeconds_;
        co_await request->SendWebRequest();
        if (!alive->load()) co_return false;
        if (request->result() == platform::WebRequest::Result::Success) {
            SetState(ServiceState::Success);
            done = true;
        }
    }
    co_return done;
}

platform::Task<InternetService::RequestResult> InternetService::Request(platform::WebRequest& request) {
    auto alive = LivenessToken();
    co_await request.SendWebRequest();
    if (!alive->load()) co_return RequestResult{false, &request};
    // Success needs an empty error text as well as the result code, and does not change the
    // service state.
    if (request.result() == platform::WebRequest::Result::Success && request.error().empty())
        co_return RequestResult{true, &request};
    SetState(ServiceState::Failed);
    co_return RequestResult{false, &request};
}

} // namespace services
