/*
 * Lets a test play the ad provider while the real manager runs on top. Configure comes first, then
 * MakeManager or MakeScripted, then Initialize where a started service is needed, because the
 * later steps use what the earlier ones left in the fixture. A request passes from the manager
 * into ScriptedAdsBehaviour, which raises the events and either answers at once or keeps a task
 * open for End, Finish or Cancel to complete. The main calls are recorded as text in order, so
 * tests compare plain strings.
 */
#pragma once
// Helpers of the ads tests: a behaviour whose answers a test scripts and holds
// open, and a fixture with a manual ads clock, a placement list and a manager
// built from it.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ServicesTypes.h"
#include "services/ads/AdsClock.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/IAdvertisementBehaviour.h"
#include "services/core/ServicesManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

// Each Request raises OnRequest and stays open until the test (or Cancel)
// ends it; ending it raises OnRequestFinished and completes it. With
// `answerAtOnce` a request completes at once with `answer`.
class ScriptedAdsBehaviour : public IAdvertisementBehaviour {
public:
    // The call list is optional and borrowed, so it must outlive the behaviour. Behaviours given
    // the same list show the order of calls between them.
    explicit ScriptedAdsBehaviour(std::string name = "Scripted", std::vector<std::string>* calls = nullptr)
        : name_(std::move(name)), calls_(calls) {}

    bool initializeAnswer = true;
    bool enoughSettings = true;
    std::optional<AdRequestOutcome> answerAtOnce;
    // Checked after the call is recorded but before any event, so a throwing request leaves its
    // line in `own`, raises nothing and opens nothing. It takes precedence over answerAtOnce.
    bool throwOnRequest = false;
    // Handed out whatever enoughSettings says, so a test sets the verdict and the messages
    // separately.
    std::vector<std::string> settingsErrors;
    // IsLoaded asks this function and records no call.
    std::function<bool(const AdPlacement&)> isLoaded = [](const AdPlacement&) { return false; };

    AdRequestEvent& OnRequest() override { return onRequest; }
    AdRequestFinishedEvent& OnRequestFinished() override { return onRequestFinished; }
    AdFailedEvent& OnFailed() override { return onFailed; }
    AdLoadedChangeEvent& OnLoadedChange() override { return onLoadedChange; }
    AdRevenueEvent& OnRevenue() override { return onRevenue; }
    std::string Link() const override { return {}; }

    bool IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>& errors) override {
        Record("IsEnoughSettings");
        for (const auto& e : settingsErrors) errors.push_back(SettingsError{e});
        return enoughSettings;
    }
    void Inject(ServicesManager&, const ServiceSettings&) override { Record("Inject"); }
    platform::Task<bool> Initialize() override {
        Record("Initialize");
        return platform::Task<bool>::FromResult(initializeAnswer);
    }
    platform::Task<AdRequestOutcome> Request(const AdPlacement& placement) override {
        Record("Request " + placement.Id());
        if (throwOnRequest) throw platform::InvalidOperationError("request broke");
        if (answerAtOnce) {
            // Start and finish are both raised before the task is returned, and the request never
            // enters `open`.
            onRequest.Invoke(AdShowTiming(0));
            onRequestFinished.Invoke();
            return platform::Task<AdRequestOutcome>::FromResult(*answerAtOnce);
        }
        // Stored before the event is raised, so a listener that looks at `open` already finds this
        // request.
        open.push_back(Open{&placement, {}});
        onRequest.Invoke(AdShowTiming(1.5f));
        return open.back().source.GetTask();
    }
    platform::Task<AdRequestOutcome> Cancel(const AdPlacement& placement) override {
        Record("Cancel " + placement.Id());
        // Compares addresses, not ids, so the placement must be the same object that was given to
        // Request. The first match is the oldest; with two requests open for one placement, one
        // Cancel ends one of them.
        for (std::size_t i = 0; i < open.size(); ++i)
            if (open[i].placement == &placement) {
                End(i, AdRequestOutcome(true, AdRequestResult(placement.Id(), AdsResult::Skipped, AdsFailedReason::Internal),
                                        ""));
                // End has erased an element, so the index no longer fits the deque.
                break;
            }
        // This is the answer to the Cancel call itself, given even when nothing was open. The
        // cancelled request got its own outcome, Skipped, above.
        return platform::Task<AdRequestOutcome>::FromResult(
            Result::Success.With(AdRequestResult(placement.Id(), AdsResult::Finished, AdsFailedReason::Internal)));
    }
    bool IsLoaded(const AdPlacement& placement) override { return isLoaded(placement); }
    void SetPermissionState(const std::string& key, bool agreed) override {
        Record("SetPermissionState " + key + (agreed ? " yes" : " no"));
    }
    void PreloadPlacements(std::span<const AdPlacement* const> placements) override {
        Record("PreloadPlacements " + std::to_string(placements.size()));
    }
    void PreloadPlacement(const AdPlacement& placement) override { Record("PreloadPlacement " + placement.Id()); }
    std::string_view TypeName() const override { return name_; }

    // Ends the i-th open request (in start order) with `result`.
    void End(std::size_t i, AdRequestOutcome result) {
        // The request leaves `open` before anyone is told, so a listener or a continuation that
        // starts another request can change the deque without disturbing this one. The index must
        // be below open.size().
        Open request = std::move(open[i]);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        // The finish event goes out before the task completes, so code waiting on the task runs
        // after the listeners.
        onRequestFinished.Invoke();
        request.source.TrySetResult(std::move(result));
    }
    // Without an index the oldest request ends. At least one must be open.
    void Finish(std::size_t i = 0) {
        const std::string id = open[i].placement->Id();
        End(i, Result::Success.With(AdRequestResult(id, AdsResult::Finished, AdsFailedReason::Internal)));
    }

    // A waiting request. The placement is borrowed and must outlive it.
    struct Open {
        const AdPlacement* placement;
        platform::TaskCompletionSource<AdRequestOutcome> source;
    };
    // Kept in start order because Request appends at the back, so index 0 is the oldest.
    std::deque<Open> open;
    std::vector<std::string> own;  // this behaviour's calls

    // The events are public so that a test can raise one itself, with no request behind it.
    AdRequestEvent onRequest{platform::EventErrorPolicy::LogAndContinue};
    AdRequestFinishedEvent onRequestFinished{platform::EventErrorPolicy::LogAndContinue};
    AdFailedEvent onFailed{platform::EventErrorPolicy::LogAndContinue};
    AdLoadedChangeEvent onLoadedChange{platform::EventErrorPolicy::LogAndContinue};
    AdRevenueEvent onRevenue{platform::EventErrorPolicy::LogAndContinue};

private:
    // `own` gets the bare text and the shared list the name in front: "Cancel A" on a behaviour
    // named B1 becomes "B1.Cancel A" there.
    void Record(std::string call) {
        own.push_back(call);
        if (calls_) calls_->push_back(name_ + "." + call);
    }
    std::string name_;
    std::vector<std::string>* calls_;
};

// The success flag and the result are independent, so an outcome can carry a true flag with
// AdsResult::Failed.
inline AdRequestOutcome Outcome(const std::string& id, AdsResult result, bool success = true,
                                AdsFailedReason reason = AdsFailedReason::Internal, std::string error = "") {
    return AdRequestOutcome(success, AdRequestResult(id, result, reason), std::move(error));
}

// A settings collection with one advertisement manager entry, a services
// manager over it and the manager that entry builds, on a manual clock.
class AdsTest : public ServicesTest {
protected:
    AdsTest() { RegisterServicesTypes(types); }

    struct PlacementRow {
        const char* id;
        bool preload = false;
        bool loadAfterStart = false;
    };

    // The entry: the given placements, and the intervals when any are given.
    void Configure(std::vector<PlacementRow> placements, std::vector<std::pair<std::vector<std::string>, float>> intervals = {}) {
        ServiceSettings entry;
        entry.ServiceTypeName = "Services.Advertisements.AdvertisementManager, Services";
        auto ads = std::make_unique<AdsSettings>();
        for (const auto& row : placements) {
            auto& placement = ads->PlacementList.Emplace();
            placement.Name = row.id;
            placement.Preload = row.preload;
            placement.LoadAfterStart = row.loadAfterStart;
        }
        entry.ConcreteSettings.push_back(std::move(ads));
        // With no intervals the entry gets no interval settings at all, rather than an empty
        // table.
        if (!intervals.empty()) {
            auto table = std::make_unique<AdsRequestIntervalSettings>();
            for (auto& [keys, seconds] : intervals) table->Intervals.Add(keys, seconds);
            entry.ConcreteSettings.push_back(std::move(table));
        }
        collection = std::make_unique<ServiceSettingsCollection>(&types);
        collection->Add(std::move(entry));
        // The services manager holds a raw pointer to the collection, so both are replaced
        // together. Tests that configure again first reset the manager injected from the old pair.
        servicesManager = std::make_unique<ServicesManager>(collection.get(), &frames);
    }

    // A manager over `behaviour` (owned by the manager), injected.
    AdvertisementManager& MakeManager(std::unique_ptr<IAdvertisementBehaviour> behaviour) {
        manager = std::make_unique<AdvertisementManager>();
        manager->SetClock(&clock);
        // Must come before Inject, which picks a behaviour itself when none is set. Passing null
        // leaves that choice to Inject.
        if (behaviour) manager->SetBehaviour(std::move(behaviour));
        manager->Inject(*servicesManager);
        return *manager;
    }
    ScriptedAdsBehaviour& MakeScripted() {
        auto behaviour = std::make_unique<ScriptedAdsBehaviour>();
        // Taken before the move empties `behaviour`; valid as long as the manager keeps the
        // behaviour.
        auto* raw = behaviour.get();
        MakeManager(std::move(behaviour));
        return *raw;
    }
    bool Initialize() {
        auto task = manager->Initialize();
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // Needs an injected manager and a configured id, since both lookups are dereferenced
    // unchecked.
    const AdPlacement& Placement(const char* id) const { return *manager->Placements()->TryFind(id); }

    // Members are destroyed in reverse order: the manager goes first, then the services manager
    // and the collection, and last the clock and types they point to.
    platform::TypeRegistry types;
    ManualAdsClock clock{100.0};
    std::unique_ptr<ServiceSettingsCollection> collection;
    std::unique_ptr<ServicesManager> servicesManager;
    std::unique_ptr<AdvertisementManager> manager;
};

} // namespace services::testing
