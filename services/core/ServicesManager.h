#pragma once
// Owns the platform services of a run: creates them from the settings
// collection in its order, hands itself to each, and initialises them one
// after another, going back to a necessary service that failed until it
// succeeds. Afterwards it hands out the service of a requested class.
//
// Start-up order (the composition root relies on it): construct the manager,
// BuildServices once and pass the result to the service-controller injector,
// then await InitializeServices.
//
// Initialisation, step by step: a service in Null or Failed is initialised and
// awaited; one in Initialization or Success is passed over. After each step the
// services before the current position are scanned; the first necessary one in
// Failed is where the walk goes back to, so a failed necessary service is tried
// again after the next service's step, and every Null or Failed service on the
// way forward is initialised again. When the walk reaches the end while a
// necessary service (the last one included) is Failed, it goes back to it as
// well: start-up ends only with every necessary service out of Failed. Each
// retry is logged and waits for the next frame first, so a service that keeps
// failing at once can never hold the frame. An exception that escapes a
// service's initialisation is logged, the service counts as Failed (a
// necessary one is retried) and the others go on.
//
// Main thread only.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "services/core/IService.h"
#include "services/core/IUpdateNotifier.h"
#include "services/core/ServiceSettingsCollection.h"
#include "services/core/ServiceStatusInfo.h"

namespace services {

class ServicesManager {
public:
    static constexpr std::string_view kTag = "[ServicesManager]";

    // The collection (which may be null) must outlive the manager. The frame
    // source defaults to GameEngineEventListener::Instance() when an engine runs.
    explicit ServicesManager(ServiceSettingsCollection* serviceSettings, IUpdateNotifier* frames = nullptr);
    // A start-up still running stops at its next step; nothing it awaits is
    // cancelled.
    ~ServicesManager();
    ServicesManager(const ServicesManager&) = delete;
    ServicesManager& operator=(const ServicesManager&) = delete;

    // The most recently constructed manager that still exists, or null.
    static ServicesManager* Instance();
    // True while this manager exists; for holders that may outlive it.
    std::shared_ptr<const bool> Liveness() const { return alive_; }

    ServiceSettingsCollection* SettingsCollection() const { return settings_; }
    // In creation order; empty until BuildServices ran.
    std::span<IService* const> Services() const { return services_; }
    bool IsInitialzied() const { return initialized_; }
    const ServiceInitializationData& GetServiceInitializationData() const { return data_; }

    // Creates every enabled service at once, injects this manager into each in
    // order, and returns them. Unresolvable or failing entries are logged and
    // skipped.
    std::span<IService* const> BuildServices();
    // The sequential initialisation. A second call after completion returns at
    // once; a call while one runs awaits that one.
    platform::Task<void> InitializeServices();

    // The first service, in creation order, that is a T.
    template <class T>
    T* Get() const {
        for (IService* service : services_)
            if (auto* typed = dynamic_cast<T*>(service)) return typed;
        return nullptr;
    }
    // The first service whose class is, derives from or implements type.
    IService* Get(const platform::TypeInfo* type) const;

    // Hands the first service of type TService to the controller, when there is one.
    template <class TService, class Controller>
    void InjectService(Controller& serviceController) const {
        if (TService* service = Get<TService>()) serviceController.Inject(service);
    }

    // For every IInjectHandler<X> the object's class implements (once each), hands
    // it the first service of type X, or null when there is none.
    void InjectByInterface(platform::Object& object) const;

    // Raised twice for each service that is initialised: before, with
    // Initialization, and after, with its state then.
    static platform::Event<const ServiceStatusInfo&>& OnInitializationMessage();
    static void SendInitializationMessage(std::string serviceName, ServiceState status, bool isNecessary);
    // Not raised by this layer; for parts that report start-up outcomes.
    static platform::Event<const std::string&>& OnInitializationComplete();
    static platform::Event<const std::string&>& OnErrorReceived();
    // When the total is known, before each step, and after each step's scan.
    platform::Event<const ServiceInitializationData&>& OnUpdateServiceInitializationData() { return onUpdateData_; }

    // The per-frame tick services follow; null when none is available.
    IUpdateNotifier* UpdateNotifier();
    // Completes at the next tick of UpdateNotifier (or the next dispatcher pump
    // without one).
    platform::Task<void> NextFrame();

private:
    platform::Task<void> RunInitialization();
    void SetData(ServiceInitializationData data);
    platform::Task<void> InitializeOne(IService& service);
    static void MarkFailed(IService& service);

    ServiceSettingsCollection* settings_;
    IUpdateNotifier* frames_;
    std::vector<std::unique_ptr<IService>> owned_;
    std::vector<IService*> services_;
    bool built_ = false;
    bool initialized_ = false;
    platform::Task<void> running_;
    // Cleared when the manager goes, so that a start-up still awaiting a service
    // stops there instead of touching a destroyed manager.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Frame waits not yet ended: the manager ends them when it goes, so no
    // waiting routine outlives it unresumed.
    std::vector<platform::TaskCompletionSource<void>> pendingFrames_;
    ServiceInitializationData data_;
    platform::Event<const ServiceInitializationData&> onUpdateData_{platform::EventErrorPolicy::LogAndContinue};
};

} // namespace services
