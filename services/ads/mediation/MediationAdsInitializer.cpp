/*
 * Starts the SDK and routes the work on ad units to controllers that exist only after a successful
 * start. Initialize waits on a task source that the SDK's answer and the time-out race to
 * complete; OnSdkInitialized builds the provider and the controllers before it completes that
 * source. Requests, cancels, load queries and single preloads then pass through GetController,
 * which throws for a unit of unknown format or when no start has succeeded yet. Controllers know a
 * unit by the address of its settings, so callers must pass the same object each time.
 */
#include "services/ads/mediation/MediationAdsInitializer.h"

#include <algorithm>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/ads/AdvertisementsHelper.h"
#include "services/ads/controller/AdsTaskUtilities.h"
#include "services/ads/mediation/MainThreadRelay.h"

namespace services {

namespace {
// A unit without a format counts as 0 and so falls outside the accepted range of 1 to 4.
bool IsKnownFormat(const MediationUnitSettings& unit) {
    const auto format = unit.Format();
    const int value = format ? static_cast<int>(*format) : 0;
    return value >= 1 && value <= 4;
}
int FormatValue(const MediationUnitSettings& unit) { return unit.Format() ? static_cast<int>(*unit.Format()) : 0; }
}  // namespace

// The flag is cleared first because the SDK handler hands it to RunOnMainThread along with work
// that captures this.
MediationAdsInitializer::~MediationAdsInitializer() {
    *alive_ = false;
    sdkHandlers_.clear();
    // The controllers go before the provider their requesters came from.
    preloaded_.reset();
    provider_.reset();
}

platform::Task<MediationAdsInitializer::InitializeResult> MediationAdsInitializer::Initialize(int initTimeOutSec) {
    const auto alive = alive_;
    platform::TaskCompletionSource<InitializeResult> source;
    detail::ClockCancellation timeout(clock_, initTimeOutSec >= 1 ? initTimeOutSec : 0);
    const platform::CancellationToken token = timeout.Token();

    // Connected before the SDK is started, so an answer raised inside that call is not missed. The
    // handler stays connected after a time-out, which is how a late success still builds the
    // controllers; its TrySetResult then has no effect on the finished source.
    sdkHandlers_.push_back(sdk_.OnSdkInitialized().Connect(
        [this, alive, source](const platform::MediationSdkConfiguration& configuration) {
            detail::RunOnMainThread(alive, [this, source, configuration] { OnSdkInitialized(configuration, source); });
        }));
    platform::Log::Info(std::string(kTag) + " initialize.");
    sdk_.Initialize();
    platform::CancellationRegistration registration = token.Register([source]() mutable { source.TrySetCanceled(); });
    // Unregisters on every way out, exceptions included. Being declared after timeout, it is
    // destroyed before it, so the callback is gone while the token's owner still exists.
    struct EndRegistration {
        platform::CancellationRegistration& registration;
        ~EndRegistration() { registration.Unregister(); }
    } end{registration};

    InitializeResult result;
    try {
        result = co_await source.GetTask();
    } catch (const platform::OperationCanceledError&) {
        // Only a cancellation by this start's own clock becomes a failed result; one from
        // elsewhere is passed on. With initTimeOutSec 5 the log says 5000ms and the caller gets a
        // failure, not an exception.
        if (!token.IsCancellationRequested()) throw;
        platform::Log::Error(platform::Format("{0} initialize timed out after {1}ms.", kTag, initTimeOutSec * 1000));
        co_return InitializeResult(false, platform::MediationSdkConfiguration{}, "Initialization timed out");
    }
    co_await platform::Yield();
    co_return result;
}

void MediationAdsInitializer::OnSdkInitialized(const platform::MediationSdkConfiguration& configuration,
                                               platform::TaskCompletionSource<InitializeResult> source) {
    if (!configuration.IsSuccessfullyInitialized) {
        platform::Log::Error(std::string(kTag) + " The SDK did not initialise: the ordinary provider will be missing.");
        source.TrySetResult(InitializeResult(false, configuration, std::string()));
        return;
    }
    // Built once: a second success must not drop controllers with work running.
    if (!preloaded_) {
        provider_ = std::make_unique<MediationAdsOrdinaryProvider>(sdk_, clock_);
        preloaded_ = AdvertisementsHelper::CreateController<MediationUnitRef, MediationShowResult>(*provider_, false, clock_);
    }
    // Completed last, so whoever awaits the start finds the controllers in place and can connect
    // to their events at once.
    source.TrySetResult(InitializeResult::Succeed(configuration));
}

// The format is checked before the controllers, so a unit of unknown format gives ArgumentError
// even before the SDK has started, while a known one gives InvalidOperationError then. The
// operation only goes into the message.
MediationAdsInitializer::PreloadedController& MediationAdsInitializer::GetController(const MediationUnitSettings& unitSettings,
                                                                                     std::string_view operation) {
    if (!IsKnownFormat(unitSettings))
        throw platform::ArgumentError(platform::Format("{0} Can't {1} adUnit with type: {2}, id: {3}", kTag, operation,
                                                       FormatValue(unitSettings), unitSettings.Id()));
    if (!preloaded_) throw platform::InvalidOperationError(std::string(kTag) + " The SDK has not initialised");
    return *preloaded_;
}

bool MediationAdsInitializer::IsLoaded(const MediationUnitSettings& unitSettings) {
    return GetController(unitSettings, "GetController").IsLoaded(&unitSettings);
}

bool MediationAdsInitializer::IsLoadingOrLoaded(const MediationUnitSettings& unitSettings) {
    PreloadedController& controller = GetController(unitSettings, "GetController");
    // Two sources are asked: the preloaded controller for a finished load, the controller beneath
    // it for one still running.
    return controller.IsLoaded(&unitSettings) || controller.GetController().IsLoading(&unitSettings);
}

// Not a coroutine, so the exceptions of GetController leave this call directly instead of arriving
// through the task. Cancel and the single Preload behave the same way.
platform::Task<MediationAdsInitializer::RequestResult> MediationAdsInitializer::Request(const MediationUnitSettings& unitSettings,
                                                                                        float delay,
                                                                                        platform::CancellationToken ct) {
    return GetController(unitSettings, "GetController").Request(&unitSettings, delay, false, std::move(ct));
}

platform::Task<MediationAdsInitializer::RequestResult> MediationAdsInitializer::Cancel(const MediationUnitSettings& unitSettings) {
    return GetController(unitSettings, "GetController").Cancel(&unitSettings);
}

platform::Task<void> MediationAdsInitializer::Preload(const MediationUnitSettings& unit) {
    return GetController(unit, "GetController")
        .Preload(AdPreloadRequest<MediationUnitRef>(&unit, unit.MaxRequestTime, unit.MaxTime));
}

platform::Task<void> MediationAdsInitializer::Preload(const std::vector<MediationUnitRef>& unitSettingsCollection) {
    std::vector<AdPreloadRequest<MediationUnitRef>> orders;
    for (MediationUnitRef unit : unitSettingsCollection) {
        if (!IsKnownFormat(*unit)) {
            platform::Log::Error(platform::Format("{0} Can't preload adUnit with type: {1}, id: {2}", kTag, FormatValue(*unit),
                                                  unit->Id()));
            continue;
        }
        // Duplicates are found by address and the first one keeps its place: A, B without a
        // format, A, C gives orders for A and C.
        if (std::any_of(orders.begin(), orders.end(), [&](const auto& order) { return order.request == unit; })) continue;
        orders.emplace_back(unit, unit->MaxRequestTime, unit->MaxTime);
    }
    // Tested before the controllers are, so a list with nothing to preload ends as a completed
    // task even before the SDK has started, where a list with a usable unit throws.
    if (orders.empty()) {
        platform::TaskCompletionSource<void> nothing;
        nothing.TrySetResult();
        return nothing.GetTask();
    }
    if (!preloaded_) throw platform::InvalidOperationError(std::string(kTag) + " The SDK has not initialised");
    return preloaded_->Preload(std::move(orders));
}

// An empty connection does not come alive later: a caller that got one must connect again once the
// controllers are built.
platform::Connection MediationAdsInitializer::ConnectLoadedChange(std::function<void(const MediationUnitRef&, bool)> handler) {
    if (!preloaded_) return {};
    return preloaded_->OnLoadedChange().Connect(std::move(handler));
}

}  // namespace services
