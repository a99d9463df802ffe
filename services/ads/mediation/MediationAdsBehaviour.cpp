/*
 * Serves the game's ad placements through the mediation SDK: it resolves a placement to its unit
 * settings, lets the initializer load and show that unit, and turns the answer into the service's
 * outcomes and events. Settings must be injected first, because every placement lookup reads them;
 * Initialize then starts the SDK and sets the flag that requests, cancels and preloads check.
 * Placements whose units have the same id resolve to one settings object and so share its load.
 * Coroutines keep a copy of the alive flag and test it after waiting, before they use members
 * again.
 */
#include "services/ads/mediation/MediationAdsBehaviour.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/ads/AdvertisementsHelper.h"
#include "services/ads/controller/AdsTaskUtilities.h"
#include "services/ads/mediation/MainThreadRelay.h"
#include "services/core/ServiceSettings.h"

namespace services {

MediationAdsBehaviour::MediationAdsBehaviour(std::shared_ptr<platform::IMediationSdk> sdk, int initTimeOut, int requestTimeOut)
    : sdk_(std::move(sdk)), initTimeOut_(initTimeOut), requestTimeOut_(requestTimeOut) {}

MediationAdsBehaviour::~MediationAdsBehaviour() {
    *alive_ = false;
    // The flag is already false here, so suspended coroutines and queued revenue callbacks no
    // longer touch this object once its handlers are dropped.
    Dispose();
}

void MediationAdsBehaviour::InjectSettings(const MediationAdsSettings* settingsCollection) {
    settingsCollection_ = settingsCollection;
    const NamedAssetList<MediationPlatformSettings>* platforms = settingsCollection ? &settingsCollection->Platforms : nullptr;
    // Without a set platform the helper chooses the settings. A set platform is looked up together
    // with the app identifier, and a miss leaves null, which is logged below.
    if (!settingsPlatform_)
        platformSettings_ = AdvertisementsHelper::GetSettings(platforms, false, MediationAdsSettings::kTypeName);
    else
        platformSettings_ = platforms ? AdvertisementsHelper::TryGetSettings(*platforms, *settingsPlatform_,
                                                                         AdvertisementsHelper::AppIdentifier())
                                  : nullptr;
    if (settingsPlatform_ && !platformSettings_)
        platform::Log::Error(std::string(AdvertisementsHelper::kTag) + " Settings not found with app platform: " +
                             std::string(AdvertisementsHelper::PlatformName(*settingsPlatform_)) +
                             ", identifier: " + AdvertisementsHelper::AppIdentifier() + " ");
    // emplace keeps the first entry for an id: if placements A and B both use unit "u1", both
    // resolve to A's settings. The stored pointers lead into the platform settings, so the table
    // is rebuilt with each injection.
    sharedUnits_.clear();
    if (platformSettings_)
        for (const auto& entry : platformSettings_->Placements)
            if (entry.Value.AdUnit) sharedUnits_.emplace(entry.Value.Id(), &entry.Value);
}

// Callers with the same unit id get the same object. A unit that is not in the table stands for
// itself, so the result is never null.
const MediationUnitSettings* MediationAdsBehaviour::Shared(const MediationUnitSettings& unit) const {
    const auto it = sharedUnits_.find(unit.Id());
    return it != sharedUnits_.end() ? it->second : &unit;
}

void MediationAdsBehaviour::Inject(ServicesManager&, const ServiceSettings& serviceSettings) {
    InjectSettings(serviceSettings.GetBehaviour<MediationAdsSettings>());
}

bool MediationAdsBehaviour::IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) {
    errors.clear();
    if (serviceSettings.GetBehaviour<MediationAdsSettings>()) return true;
    errors.push_back(SettingsError{"Mediation: the settings collection (MediationAdsSettings) is empty"});
    return false;
}

// Throws when no settings were found, and so does FindUnit, which calls it. FindUnit's null
// therefore means only that the placement is unknown.
const MediationPlatformSettings& MediationAdsBehaviour::PlatformSettings() const {
    if (!platformSettings_) {
        const platform::RuntimePlatform running = settingsPlatform_.value_or(AdvertisementsHelper::Platform());
        throw platform::ArgumentError(platform::Format("{0} Settings not found with app platform: {1}, identifier: {2} ", kTag,
                                                       AdvertisementsHelper::PlatformName(running),
                                                       AdvertisementsHelper::AppIdentifier()));
    }
    return *platformSettings_;
}

const MediationUnitSettings* MediationAdsBehaviour::FindUnit(const AdPlacement& placement) const {
    const MediationUnitSettings* unit = PlatformSettings().Placements.TryGetValue(placement.Id());
    return unit ? Shared(*unit) : nullptr;
}

platform::Task<bool> MediationAdsBehaviour::Initialize() {
    const auto alive = alive_;
    // Made once and kept, so a repeated Initialize works with the same initializer.
    if (!initializer_) initializer_ = std::make_unique<MediationAdsInitializer>(*sdk_, Clock());
    // The SDK starts under the player's answer, and under "not given" until there is one.
    if (!consents_.contains(kUserConsentKey)) sdk_->SetUserConsent(kUserConsentKey, false);
    const MediationAdsInitializer::InitializeResult result = co_await initializer_->Initialize(initTimeOut_);
    // The behaviour may have been destroyed during the wait, so no member may be read before this
    // test.
    if (!*alive) co_return false;
    if (!result.IsSuccess) {
        platform::Log::Error(std::string(kTag) + " Failed Initialization.");
        initialized_ = false;
        co_return false;
    }
    loadedChange_ =
        initializer_->ConnectLoadedChange([this](const MediationUnitRef& unit, bool isLoaded) { OnUnitLoadedChange(unit, isLoaded); });
    initialized_ = true;
    // The old connections go first, so that a second Initialize does not report a payment twice.
    revenueHandlers_.clear();
    for (platform::MediationAdKind kind :
         {platform::MediationAdKind::Interstitial, platform::MediationAdKind::Rewarded, platform::MediationAdKind::Banner,
          platform::MediationAdKind::MediumRectangle, platform::MediationAdKind::AppOpen}) {
        revenueHandlers_.push_back(sdk_->Callbacks(kind).RevenuePaid.Connect(
            [this, alive](const std::string&, const platform::MediationAdInfo& info) {
                // The info is copied because the callback's reference need not outlive the call,
                // while the work may run later.
                detail::RunOnMainThread(alive, [this, info] { OnRevenuePaid(info); });
            }));
    }
    co_return true;
}

// Data1 alone picks the reason, also for a success. The result depends on the reward: a success
// with a valid reward is Finished, a success without one is Skipped, and a failure stays Failed.
AdRequestOutcome MediationAdsBehaviour::Map(const std::string& placementId, const MediationAdsInitializer::RequestResult& pair) const {
    const AdsFailedReason reason = pair.Data1 ? AdsFailedReason::Controller : AdsFailedReason::Internal;
    AdsResult result = AdsResult::Failed;
    if (!initialized_)
        platform::Log::Error(std::string("[GetAdsResultData] ") + kNotInitialized);
    else if (pair.IsSuccess)
        result = pair.Data.HasValidReward() ? AdsResult::Finished : AdsResult::Skipped;
    return AdRequestOutcome(pair.IsSuccess, AdRequestResult(placementId, result, reason), pair.Error);
}

platform::Task<AdRequestOutcome> MediationAdsBehaviour::Request(const AdPlacement& placement) {
    const auto alive = alive_;
    // Copied now because the placement is only a reference and may be gone once the coroutine has
    // waited.
    const std::string id = placement.Id();
    if (!initialized_) co_return AdRequestOutcome(false, AdRequestResult(), kNotInitialized);
    const MediationUnitSettings* unit = FindUnit(placement);
    if (!unit) co_return AdRequestOutcome(false, AdRequestResult(), "Placement not found with id: " + id);
    AdShowTiming timing(placement.Delay);
    timing.timeout = static_cast<float>(requestTimeOut_);
    // From here on the finished event follows, whether the request succeeds, fails or ends in a
    // caught exception, as long as the behaviour lives. The early returns above raise neither
    // event.
    onRequest_.Invoke(timing);

    AdRequestOutcome outcome;
    {
        // A limit of 30 cancels the token after 30 seconds of the ads clock; 0 or a negative limit
        // gives a token that never cancels. The inner scope stops the timer before the finished
        // event is raised.
        detail::ClockCancellation timeout(Clock(), requestTimeOut_ >= 1 ? requestTimeOut_ : 0);
        try {
            const MediationAdsInitializer::RequestResult pair = co_await initializer_->Request(*unit, placement.Delay, timeout.Token());
            // Map reads members, so after the behaviour's end only the success flag and the error
            // text are passed on.
            outcome = *alive ? Map(id, pair) : AdRequestOutcome(pair.IsSuccess, AdRequestResult(), pair.Error);
        } catch (const std::exception& error) {
            // The caller gets a failed outcome with the exception's text instead of the exception.
            outcome = AdRequestOutcome(false, AdRequestResult(id, AdsResult::Failed, AdsFailedReason::Controller), error.what());
        }
    }
    if (*alive) onRequestFinished_.Invoke();
    co_return outcome;
}

// Resolves and maps like Request, but has no time limit and raises no request events.
platform::Task<AdRequestOutcome> MediationAdsBehaviour::Cancel(const AdPlacement& placement) {
    const auto alive = alive_;
    const std::string id = placement.Id();
    if (!initialized_) co_return AdRequestOutcome(false, AdRequestResult(), kNotInitialized);
    const MediationUnitSettings* unit = FindUnit(placement);
    if (!unit) co_return AdRequestOutcome(false, AdRequestResult(), "Placement not found with id: " + id);
    try {
        const MediationAdsInitializer::RequestResult pair = co_await initializer_->Cancel(*unit);
        co_return *alive ? Map(id, pair) : AdRequestOutcome(pair.IsSuccess, AdRequestResult(), pair.Error);
    } catch (const std::exception& error) {
        co_return AdRequestOutcome(false, AdRequestResult(id, AdsResult::Failed, AdsFailedReason::Controller), error.what());
    }
}

bool MediationAdsBehaviour::IsLoaded(const AdPlacement& adPlacement) {
    // Tested first because the initializer does not exist before Initialize has run.
    if (!initialized_) return false;
    const MediationUnitSettings* unit = FindUnit(adPlacement);
    return unit && initializer_->IsLoaded(*unit);
}

void MediationAdsBehaviour::SetPermissionState(const std::string& key, bool isAgreement) {
    // Remembered so that Initialize does not replace an answer given earlier with its default of
    // false.
    consents_[key] = isAgreement;
    sdk_->SetUserConsent(key, isAgreement);
}

platform::Task<void> MediationAdsBehaviour::PreloadAll(std::vector<MediationUnitRef> units, std::vector<std::string> unknown) {
    const auto alive = alive_;
    // Marked before the first wait, so that a preload asked for meanwhile finds these units busy.
    preloading_.insert(units.begin(), units.end());
    try {
        // The list is not moved away, since the marks are removed from it afterwards.
        co_await initializer_->Preload(units);
    } catch (const std::exception& error) {
        // Logged and not passed on, so that the marks still come off and the unknown ids are still
        // reported.
        platform::Log::Exception(error);
    }
    if (!*alive) co_return;
    for (MediationUnitRef unit : units) preloading_.erase(unit);
    if (!unknown.empty()) {
        std::string ids;
        for (const std::string& id : unknown) ids += (ids.empty() ? "" : ", ") + id;
        platform::Log::Error(std::string(kTag) + " Placement not found with id's: " + ids);
    }
}

// Only format numbers 1 to 4 can be busy. A unit without a format counts as 0, so it is never held
// back here and goes on to the initializer.
bool MediationAdsBehaviour::IsKnownUnitBusy(const MediationUnitSettings& unit) {
    const auto format = unit.Format();
    const int value = format ? static_cast<int>(*format) : 0;
    return value >= 1 && value <= 4 && (preloading_.contains(&unit) || initializer_->IsLoadingOrLoaded(unit));
}

platform::Task<void> MediationAdsBehaviour::PreloadOne(MediationUnitRef unit) {
    const auto alive = alive_;
    preloading_.insert(unit);
    try {
        co_await initializer_->Preload(*unit);
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
    }
    // The set belongs to the behaviour, so the mark is removed only while that lives; after a
    // failed load it is removed too, and the unit can be preloaded again.
    if (*alive) preloading_.erase(unit);
}

void MediationAdsBehaviour::PreloadPlacements(std::span<const AdPlacement* const> preloadPlacements) {
    if (!initialized_) {
        platform::Log::Error(std::string(kTag) + " " + kNotInitialized);
        return;
    }
    std::vector<MediationUnitRef> units;
    std::vector<std::string> unknown;
    for (const AdPlacement* placement : preloadPlacements) {
        if (const MediationUnitSettings* unit = FindUnit(*placement)) {
            // A busy unit is skipped silently: it is neither loaded again nor listed as unknown.
            if (!IsKnownUnitBusy(*unit)) units.push_back(unit);
        }
        else
            unknown.push_back(placement->Id());
    }
    // Returns without waiting for the loads. It is started even when no unit is left to load,
    // because it also reports the unknown ids.
    platform::FireAndForget(PreloadAll(std::move(units), std::move(unknown)), kTag);
}

void MediationAdsBehaviour::PreloadPlacement(const AdPlacement& placement) {
    if (!initialized_) {
        platform::Log::Error(std::string(kTag) + " " + kNotInitialized);
        return;
    }
    const MediationUnitSettings* unit = FindUnit(placement);
    if (!unit) {
        platform::Log::Error(platform::Format("{0} Placement not found with id: {1}", kTag, placement.Id()));
        return;
    }
    // Placements sharing a unit share its one load.
    if (IsKnownUnitBusy(*unit)) return;
    platform::FireAndForget(PreloadOne(unit), kTag);
}

void MediationAdsBehaviour::OnUnitLoadedChange(const MediationUnitRef& unit, bool isLoaded) {
    if (!platformSettings_) return;
    for (const auto& entry : platformSettings_->Placements) {
        // The initializer was given shared units, so each entry is resolved the same way before
        // comparing. Two entries of one unit, with two keys and one key, raise three events.
        if (Shared(entry.Value) != unit) continue;
        for (const std::string& key : entry.Keys) {
            AdPlacement placement;
            placement.Name = key;
            onLoadedChange_.Invoke(placement, isLoaded);
        }
    }
}

// Labels must match exactly, case included; any other label gives no format.
std::optional<AdFormat> MediationAdsBehaviour::FormatOf(std::string_view label) {
    if (label == "INTER") return AdFormat::Interstitial;
    if (label == "REWARDED") return AdFormat::Reward;
    // A medium rectangle is a banner view of another size.
    if (label == "BANNER" || label == "MREC") return AdFormat::Banner;
    if (label == "APPOPEN" || label == "APP_OPEN") return AdFormat::AppOpen;
    return std::nullopt;
}

std::optional<AdRevenueData> MediationAdsBehaviour::RevenueRecord(const platform::MediationAdInfo& info) {
    const std::optional<AdFormat> format = FormatOf(info.FormatLabel);
    if (!format) {
        platform::Log::Error(std::string(kTag) + " Missmatch ad format " + info.FormatLabel);
        // Without a known format there is no record, so the payment is logged as an error and not
        // reported to listeners.
        return std::nullopt;
    }
    AdRevenueData data;
    data.AdPlatform = std::string(kAdPlatform);
    data.NetworkName = info.NetworkName;
    data.Format = *format;
    data.AdUnitId = info.AdUnitId;
    data.Revenue = info.Revenue;
    data.Currency = "USD";
    return data;
}

void MediationAdsBehaviour::OnRevenuePaid(const platform::MediationAdInfo& info) {
    // With no listeners the record is not built, so an unknown format is not logged either.
    if (onRevenue_.Count() == 0) return;
    if (const std::optional<AdRevenueData> data = RevenueRecord(info)) onRevenue_.Invoke(*data);
}

void MediationAdsBehaviour::ShowAdvertisementDebugger() {
    // The error does not stop the call: before an initializer exists, the SDK opens its debugger
    // directly.
    if (!initialized_) platform::Log::Error(std::string(kTag) + " " + kNotInitialized);
    if (initializer_)
        initializer_->ShowDebugger();
    else
        sdk_->ShowMediationDebugger();
}

// Stops loaded and revenue events but leaves the initializer and the initialized flag as they are.
// The destructor calls it too, so it must bear running twice.
void MediationAdsBehaviour::Dispose() {
    loadedChange_.Disconnect();
    revenueHandlers_.clear();
}

}  // namespace services
