#pragma once
// The ads service. Game code asks it for an ad by placement id: it finds the
// placement, refuses a request that comes again too soon after a shown ad of
// that placement, hands the request to its one behaviour and returns the
// behaviour's result unchanged. It also keeps every placement's loaded state
// (told at once to a late listener), preloads the placements marked for it
// when it starts, and passes events, consents and composite targets through.
//
// The behaviour is the one the settings entry configures
// (AdvertisementBehaviourSettings); without one the manager picks a candidate
// of AdsBehaviourTypes, and else the dummy, logging why. The manager owns it.
//
// Its events are those of the behaviour: adding and removing act on the
// behaviour's lists. Not necessary: a failed ads service does not hold up the
// start of the game. Requests before or after a failed initialisation still
// reach the behaviour, which answers them itself. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/Delegate.h"
#include "services/ads/AdsBehaviourTypes.h"
#include "services/ads/AdsClock.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/CompositeBehaviourIndex.h"
#include "services/ads/IAdvertisementBehaviour.h"
#include "services/core/Service.h"

namespace services {

class AdvertisementManager : public Service, public IAdvertisementDebugger {
    HF_TYPE_BODY(AdvertisementManager)
public:
    static constexpr std::string_view kTag = "Ads[AdvertisementManager]";

    AdvertisementManager();
    ~AdvertisementManager() override;

    // The manager that last initialised successfully (and still exists), or null.
    static AdvertisementManager* instance();

    // Reads the entry's placements and intervals, sets every placement's loaded
    // state to false, makes or resolves the behaviour and injects it. Without
    // AdsSettings it logs "Settings: Placements not found" and stops there.
    void Inject(ServicesManager& servicesManager) override;
    // Success (and `instance`) when the behaviour initialised: then it listens
    // to loaded changes and preloads the placements marked Preload, in order.
    // A fault of the behaviour faults the task.
    platform::Task<bool> Initialize() override;
    // False without a behaviour or when the behaviour's check fails; else the
    // service layer's check.
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* errors) override;
    // Ends the manager's own subscription to the behaviour.
    void Dispose();

    // Unknown id: failure "Placement not found with id: " + id with (id, Failed,
    // Internal). Too soon after an ad that ended without failing: success with
    // (id, Failed, TooOften), and the behaviour hears nothing. Otherwise the
    // behaviour's result; a shown one (Finished or Skipped) stores the time and,
    // for LoadAfterStart, loads the placement again.
    platform::Task<AdRequestOutcome> Request(std::string placementId);
    // Request without awaiting it; then the callback, when given, with the
    // result. A fault is logged.
    void RequestAdvertise(std::string placementId, std::function<void(const AdRequestOutcome&)> callback = {});
    bool IsLoaded(std::string_view placementId) const;
    // Unknown id: failure "Placement not found with id: " + id, empty record.
    platform::Task<AdRequestOutcome> Cancel(std::string placementId);
    // The behaviour's PreloadPlacement for each, in order.
    void PreloadPlacements(std::span<const AdPlacement* const> placements);
    // Unknown id: nothing.
    void PreloadPlacement(std::string_view placementId);
    void SetPermissionState(const std::string& key, bool isAgreement);
    // Passed on when the behaviour is a composite.
    void SetTarget(CompositeBehaviourIndex compositeBehavioursIndex);
    // Opens the SDK's debugger when the behaviour has one.
    void ShowAdvertisementDebugger() override;

    IAdvertisementBehaviour* Behaviour() const { return behaviour_.get(); }
    // The behaviour's class name; empty without one.
    std::string_view BehaviourType() const;
    const AdPlacementList* Placements() const { return placements_; }
    // Every placement's loaded state, in the order they became known.
    const std::vector<std::pair<const AdPlacement*, bool>>& LoadedStates() const { return loaded_; }

    using RequestHandler = platform::Delegate<void(const AdShowTiming&)>;
    using RequestFinishedHandler = platform::Delegate<void()>;
    using FailedHandler = platform::Delegate<void(const AdRequestResult&)>;
    using LoadedChangeHandler = platform::Delegate<void(const AdPlacement&, bool)>;
    using RevenueHandler = platform::Delegate<void(const AdRevenueData&)>;

    void AddOnRequest(const RequestHandler& handler);
    void RemoveOnRequest(const RequestHandler& handler);
    void AddOnRequestFinished(const RequestFinishedHandler& handler);
    void RemoveOnRequestFinished(const RequestFinishedHandler& handler);
    void AddOnFailed(const FailedHandler& handler);
    void RemoveOnFailed(const FailedHandler& handler);
    void AddOnRevenue(const RevenueHandler& handler);
    void RemoveOnRevenue(const RevenueHandler& handler);
    // Also calls the handler at once with every placement's current state.
    void AddOnLoadedChange(const LoadedChangeHandler& handler);
    void RemoveOnLoadedChange(const LoadedChangeHandler& handler);
    // The same for listeners that are not objects; the connection ends the
    // subscription. Empty without a behaviour.
    [[nodiscard]] platform::Connection ConnectOnRequest(std::function<void(const AdShowTiming&)> handler);
    [[nodiscard]] platform::Connection ConnectOnRequestFinished(std::function<void()> handler);
    [[nodiscard]] platform::Connection ConnectOnFailed(std::function<void(const AdRequestResult&)> handler);
    [[nodiscard]] platform::Connection ConnectOnRevenue(std::function<void(const AdRevenueData&)> handler);
    [[nodiscard]] platform::Connection ConnectOnLoadedChange(std::function<void(const AdPlacement&, bool)> handler);

    // Set before Inject: a behaviour of the caller's instead of the settings' one.
    void SetBehaviour(std::unique_ptr<IAdvertisementBehaviour> behaviour);
    // The clock of the interval guard; the engine's unless set. Must outlive the manager.
    void SetClock(AdsClock* clock) { clock_ = clock; }
    // The candidates Inject resolves from; Builtin() unless set.
    void SetBehaviourTypes(AdsBehaviourTypes types) { types_ = std::move(types); }

protected:
    bool IsNecessaryByDefault() const override { return false; }
    bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;

private:
    const AdPlacement* Find(std::string_view placementId) const;
    double Now() const;
    void ResolveBehaviour();
    void SetLoaded(const AdPlacement& placement, bool isLoaded);
    void OnLoadedChangeHandler(const AdPlacement& placement, bool isLoaded);
    void ReplayLoadedStates(const std::function<void(const AdPlacement&, bool)>& handler) const;

    const AdPlacementList* placements_ = nullptr;
    const SerializableLookup<std::string, float>* intervals_ = nullptr;
    std::unordered_map<const AdPlacement*, double> lastShowTimes_;
    std::unique_ptr<IAdvertisementBehaviour> behaviour_;
    const ServiceSettings* serviceSettings_ = nullptr;
    std::vector<std::pair<const AdPlacement*, bool>> loaded_;
    std::unordered_map<const AdPlacement*, std::size_t> loadedIndex_;
    platform::Connection loadedConnection_;
    AdsClock* clock_ = nullptr;
    AdsBehaviourTypes types_ = AdsBehaviourTypes::Builtin();
};

HF_TYPE(AdvertisementManager, "Services.Advertisements.AdvertisementManager", HF_BASES(Service), .module = "Services")

} // namespace services
