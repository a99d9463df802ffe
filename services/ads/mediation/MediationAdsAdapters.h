#pragma once
// The ad mediation SDK as the loaders and show handlers see it, one adapter of
// each kind per ad format. The adapters listen to the SDK's callbacks of their
// format for as long as they live and raise their own events on the main
// thread, whatever thread the SDK called back on.
//
// Per format, loading: interstitial, rewarded and app-open ads load and test
// readiness through the SDK; banners load by being created (the loader's
// IsLoaded is always false and its Load does nothing). Showing: rewarded ads
// report their reward, the other formats count as always rewarded;
// app-open shows take no placement; banners set their placement, then show,
// and report nothing but clicks, so their show is over when the call returns.

#include <memory>
#include <string>
#include <vector>

#include "platform/device/MediationSdk.h"
#include "platform/runtime/Event.h"
#include "services/ads/mediation/MediationAdsSettings.h"

namespace services {

class IMediationAdsLoader {
public:
    using LoadedEvent = platform::Event<const std::string&, const platform::MediationAdInfo&>;
    using LoadFailedEvent = platform::Event<const std::string&, const platform::MediationErrorInfo&>;
    virtual ~IMediationAdsLoader() = default;
    virtual LoadedEvent& OnLoaded() = 0;
    virtual LoadFailedEvent& OnLoadFailed() = 0;
    virtual bool IsLoaded(const std::string& adUnitId) = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    // Banners only: a banner loads by being created at its position.
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position, float width) = 0;
};

class IMediationAdsShow {
public:
    static constexpr const char* kAlwaysRewardedLabel = "IMediationAdsShow.IsAlwaysRewarded";
    using AdEvent = platform::Event<const std::string&, const platform::MediationAdInfo&>;
    using DisplayFailedEvent =
        platform::Event<const std::string&, const platform::MediationErrorInfo&, const platform::MediationAdInfo&>;
    using RewardEvent = platform::Event<const std::string&, const platform::MediationReward&, const platform::MediationAdInfo&>;
    virtual ~IMediationAdsShow() = default;
    virtual AdEvent& OnDisplayed() = 0;
    virtual DisplayFailedEvent& OnDisplayFailed() = 0;
    virtual AdEvent& OnClicked() = 0;
    virtual AdEvent& OnHidden() = 0;
    virtual RewardEvent& OnRewardReceived() = 0;
    virtual bool IsAlwaysRewarded() const = 0;
    // The SDK sends no displayed or hidden callbacks: the show is over once Show returns.
    virtual bool EndsWhenShown() const = 0;
    virtual void Show(const std::string& adUnitId, const std::string& placementId, const std::string& customData) = 0;
};

platform::MediationAdKind MediationAdKindOf(MediationAdFormat format);

class MediationSdkLoader : public IMediationAdsLoader {
public:
    MediationSdkLoader(platform::IMediationSdk& sdk, MediationAdFormat format);
    ~MediationSdkLoader() override;
    MediationSdkLoader(const MediationSdkLoader&) = delete;
    MediationSdkLoader& operator=(const MediationSdkLoader&) = delete;

    LoadedEvent& OnLoaded() override { return onLoaded_; }
    LoadFailedEvent& OnLoadFailed() override { return onLoadFailed_; }
    bool IsLoaded(const std::string& adUnitId) override;
    void Load(const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, AdViewPosition position, float width) override;

private:
    platform::IMediationSdk& sdk_;
    const MediationAdFormat format_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    LoadedEvent onLoaded_{platform::EventErrorPolicy::LogAndContinue};
    LoadFailedEvent onLoadFailed_{platform::EventErrorPolicy::LogAndContinue};
    std::vector<platform::Connection> sdkHandlers_;
};

class MediationSdkShow : public IMediationAdsShow {
public:
    MediationSdkShow(platform::IMediationSdk& sdk, MediationAdFormat format);
    ~MediationSdkShow() override;
    MediationSdkShow(const MediationSdkShow&) = delete;
    MediationSdkShow& operator=(const MediationSdkShow&) = delete;

    AdEvent& OnDisplayed() override { return onDisplayed_; }
    DisplayFailedEvent& OnDisplayFailed() override { return onDisplayFailed_; }
    AdEvent& OnClicked() override { return onClicked_; }
    AdEvent& OnHidden() override { return onHidden_; }
    RewardEvent& OnRewardReceived() override { return onReward_; }
    bool IsAlwaysRewarded() const override { return format_ != MediationAdFormat::Rewarded; }
    bool EndsWhenShown() const override { return format_ == MediationAdFormat::Banner; }
    void Show(const std::string& adUnitId, const std::string& placementId, const std::string& customData) override;

private:
    platform::IMediationSdk& sdk_;
    const MediationAdFormat format_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    AdEvent onDisplayed_{platform::EventErrorPolicy::LogAndContinue};
    DisplayFailedEvent onDisplayFailed_{platform::EventErrorPolicy::LogAndContinue};
    AdEvent onClicked_{platform::EventErrorPolicy::LogAndContinue};
    AdEvent onHidden_{platform::EventErrorPolicy::LogAndContinue};
    RewardEvent onReward_{platform::EventErrorPolicy::LogAndContinue};
    std::vector<platform::Connection> sdkHandlers_;
};

}  // namespace services
