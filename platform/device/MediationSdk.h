#pragma once
// The seam to the ad mediation SDK: start-up, consent, loading and showing per
// ad kind, and the SDK's callbacks. On a device a thin adapter over the vendor's
// package stands behind it; on Linux, ScriptedMediationSdk.
//
// Callbacks may be raised on any thread the SDK chooses: a listener that
// reaches game state must post to the main thread itself.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/Event.h"

namespace platform {

enum class MediationAdKind { Interstitial, Rewarded, AppOpen, Banner, MediumRectangle };

// What the SDK tells about one ad: who served it, its format label ("INTER",
// "REWARDED", "APPOPEN", "BANNER", "MREC") and what the impression earned.
struct MediationAdInfo {
    std::string AdUnitId;
    std::string NetworkName;
    std::string FormatLabel;
    double Revenue = 0;
};

struct MediationErrorInfo {
    std::string Message;
};

struct MediationReward {
    std::string Label;
    std::int32_t Amount = 0;
};

struct MediationSdkConfiguration {
    bool IsSuccessfullyInitialized = false;
};

using MediationAdEvent = Event<const std::string&, const MediationAdInfo&>;
using MediationLoadFailedEvent = Event<const std::string&, const MediationErrorInfo&>;
using MediationDisplayFailedEvent = Event<const std::string&, const MediationErrorInfo&, const MediationAdInfo&>;
using MediationRewardEvent = Event<const std::string&, const MediationReward&, const MediationAdInfo&>;
using MediationInitializedEvent = Event<const MediationSdkConfiguration&>;

// The callbacks of one ad kind, each with the ad-unit id first. A listener's
// exception is logged and does not reach the SDK.
struct MediationAdCallbacks {
    MediationAdEvent Loaded{EventErrorPolicy::LogAndContinue};
    MediationLoadFailedEvent LoadFailed{EventErrorPolicy::LogAndContinue};
    MediationAdEvent Displayed{EventErrorPolicy::LogAndContinue};
    MediationDisplayFailedEvent DisplayFailed{EventErrorPolicy::LogAndContinue};
    MediationAdEvent Clicked{EventErrorPolicy::LogAndContinue};
    MediationAdEvent Hidden{EventErrorPolicy::LogAndContinue};
    MediationRewardEvent RewardReceived{EventErrorPolicy::LogAndContinue};  // rewarded ads only
    MediationAdEvent RevenuePaid{EventErrorPolicy::LogAndContinue};
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    // Starts the SDK (with no list of ad units); OnSdkInitialized answers.
    virtual void Initialize() = 0;
    virtual MediationInitializedEvent& OnSdkInitialized() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    // A consent of the player (a privacy consent, say); to be given before Initialize.
    virtual void SetUserConsent(const std::string& key, bool granted) = 0;

    virtual void Load(MediationAdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(MediationAdKind kind, const std::string& adUnitId) = 0;
    // App-open ads take no placement or custom data; banners show by id only.
    virtual void Show(MediationAdKind kind, const std::string& adUnitId, const std::optional<std::string>& placement,
                      const std::optional<std::string>& customData) = 0;

    // Banners load by being created at a screen position (0 top left ... 8 bottom right).
    virtual void CreateBanner(const std::string& adUnitId, int position) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;

    virtual MediationAdCallbacks& Callbacks(MediationAdKind kind) = 0;
};

}  // namespace platform
