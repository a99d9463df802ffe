/*
 * Ties each ad format to the SDK's callbacks and calls for its kind. The constructors connect the
 * SDK callbacks that the format uses, and Forward raises the adapter's own event for each on the
 * main thread. Calls go the other way, straight to the SDK on the caller's thread. Each adapter
 * clears its alive flag when destroyed, which the relayed work tests, so adapters must be
 * destroyed on the main thread.
 */
#include "services/ads/mediation/MediationAdsAdapters.h"

#include "services/ads/mediation/MainThreadRelay.h"

namespace services {

using platform::MediationAdInfo;
using platform::MediationErrorInfo;
using platform::MediationReward;

platform::MediationAdKind MediationAdKindOf(MediationAdFormat format) {
    switch (format) {
    case MediationAdFormat::AppOpen: return platform::MediationAdKind::AppOpen;
    case MediationAdFormat::Interstitial: return platform::MediationAdKind::Interstitial;
    case MediationAdFormat::Rewarded: return platform::MediationAdKind::Rewarded;
    case MediationAdFormat::Banner: return platform::MediationAdKind::Banner;
    }
    // Reached only by a number outside the enum, such as one cast from an integer.
    throw platform::ArgumentError("Unknown ad format " + std::to_string(static_cast<int>(format)));
}

namespace {
// Forwards an SDK callback to `target`, raised on the main thread while `alive`.
template <class... Args>
platform::Connection Forward(platform::Event<Args...>& source, platform::Event<Args...>& target,
                             const std::shared_ptr<bool>& alive) {
    // The target is a bare pointer to a member of the adapter, so it may be used only after the
    // alive flag has been tested.
    return source.Connect([alive, target = &target](Args... args) {
        // The arguments are copied because the SDK's references may be gone by the time queued
        // work runs.
        detail::RunOnMainThread(alive, [target, ... copies = std::decay_t<Args>(args)] { target->Invoke(copies...); });
    });
}
}  // namespace

MediationSdkLoader::MediationSdkLoader(platform::IMediationSdk& sdk, MediationAdFormat format) : sdk_(sdk), format_(format) {
    platform::MediationAdCallbacks& callbacks = sdk_.Callbacks(MediationAdKindOf(format_));
    sdkHandlers_.push_back(Forward(callbacks.Loaded, onLoaded_, alive_));
    sdkHandlers_.push_back(Forward(callbacks.LoadFailed, onLoadFailed_, alive_));
}

// Work already queued for the main thread then finds the flag false and leaves the destroyed
// events alone.
MediationSdkLoader::~MediationSdkLoader() { *alive_ = false; }

bool MediationSdkLoader::IsLoaded(const std::string& adUnitId) {
    if (format_ == MediationAdFormat::Banner) return false;
    return sdk_.IsReady(MediationAdKindOf(format_), adUnitId);
}

void MediationSdkLoader::Load(const std::string& adUnitId) {
    if (format_ == MediationAdFormat::Banner) return;
    sdk_.Load(MediationAdKindOf(format_), adUnitId);
}

void MediationSdkLoader::CreateBanner(const std::string& adUnitId, AdViewPosition position, float width) {
    if (format_ != MediationAdFormat::Banner) return;
    sdk_.CreateBanner(adUnitId, static_cast<int>(position));
    // The width belongs to the banner created just above, so this call comes second.
    sdk_.SetBannerWidth(adUnitId, width);
}

MediationSdkShow::MediationSdkShow(platform::IMediationSdk& sdk, MediationAdFormat format) : sdk_(sdk), format_(format) {
    platform::MediationAdCallbacks& callbacks = sdk_.Callbacks(MediationAdKindOf(format_));
    sdkHandlers_.push_back(Forward(callbacks.Clicked, onClicked_, alive_));
    // Banners send no displayed, display-failed or hidden callbacks; only rewarded ads send rewards.
    if (format_ == MediationAdFormat::Banner) return;
    sdkHandlers_.push_back(Forward(callbacks.Displayed, onDisplayed_, alive_));
    sdkHandlers_.push_back(Forward(callbacks.DisplayFailed, onDisplayFailed_, alive_));
    sdkHandlers_.push_back(Forward(callbacks.Hidden, onHidden_, alive_));
    if (format_ == MediationAdFormat::Rewarded) sdkHandlers_.push_back(Forward(callbacks.RewardReceived, onReward_, alive_));
}

MediationSdkShow::~MediationSdkShow() { *alive_ = false; }

void MediationSdkShow::Show(const std::string& adUnitId, const std::string& placementId, const std::string& customData) {
    // An empty text means "not given" and reaches the SDK as no value rather than as an empty
    // name.
    const auto orNone = [](const std::string& text) { return text.empty() ? std::nullopt : std::optional<std::string>(text); };
    const platform::MediationAdKind kind = MediationAdKindOf(format_);
    switch (format_) {
    case MediationAdFormat::AppOpen: sdk_.Show(kind, adUnitId, std::nullopt, std::nullopt); break;
    case MediationAdFormat::Banner:
        // With an empty id no placement is set here, and the banner keeps the one it had. Custom
        // data is not passed on for banners or app-open ads.
        if (!placementId.empty()) sdk_.SetBannerPlacement(adUnitId, placementId);
        sdk_.Show(kind, adUnitId, std::nullopt, std::nullopt);
        break;
    default: sdk_.Show(kind, adUnitId, orNone(placementId), orNone(customData)); break;
    }
}

}  // namespace services
