/*
 * Builds the services listed in the settings, injects the manager into each and initialises them
 * one at a time until no necessary one is left failed. BuildServices fills services_, the list
 * that the walk and both look-ups read, while owned_ holds just the services created here.
 * RunInitialization moves an index through that list, calls InitializeOne where a service needs it
 * and waits in NextFrame before a retry. The two initialisation coroutines keep their own copy of
 * alive_ and test it after each wait, because the manager may be destroyed meanwhile.
 */
#include "services/core/ServicesManager.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/controllers/ServiceInjectionBindings.h"
#include "services/core/GameEngineEventListener.h"
#include "services/core/Service.h"

namespace services {

namespace {

ServicesManager*& CurrentInstance() {
    static ServicesManager* instance = nullptr;
    return instance;
}

std::string Tagged(std::string_view text) { return std::string(ServicesManager::kTag) + " " + std::string(text); }

} // namespace

ServicesManager::ServicesManager(ServiceSettingsCollection* serviceSettings, IUpdateNotifier* frames)
    : settings_(serviceSettings), frames_(frames) {
    CurrentInstance() = this;
}

// The flag is cleared before the waits are completed, because a waiter may resume inside
// TrySetResult and must already find the manager gone.
ServicesManager::~ServicesManager() {
    *alive_ = false;
    // A newer manager may have taken the slot, and then it has to stay there.
    if (CurrentInstance() == this) CurrentInstance() = nullptr;
    // The waiters resume, see the manager gone and end.
    std::vector<platform::TaskCompletionSource<void>> pending = std::move(pendingFrames_);
    for (auto& tick : pending) tick.TrySetResult();
}

ServicesManager* ServicesManager::Instance() { return CurrentInstance(); }

// One event for the whole process, created on first use, so a listener can connect before a
// manager exists.
platform::Event<const ServiceStatusInfo&>& ServicesManager::OnInitializationMessage() {
    static platform::Event<const ServiceStatusInfo&> event{platform::EventErrorPolicy::LogAndContinue};
    return event;
}

platform::Event<const std::string&>& ServicesManager::OnInitializationComplete() {
    static platform::Event<const std::string&> event{platform::EventErrorPolicy::LogAndContinue};
    return event;
}

platform::Event<const std::string&>& ServicesManager::OnErrorReceived() {
    static platform::Event<const std::string&> event{platform::EventErrorPolicy::LogAndContinue};
    return event;
}

void ServicesManager::SendInitializationMessage(std::string serviceName, ServiceState status, bool isNecessary) {
    OnInitializationMessage().Invoke(ServiceStatusInfo{std::move(serviceName), status, isNecessary});
}

std::span<IService* const> ServicesManager::BuildServices() {
    if (!settings_) {
        platform::Log::Error("No Service Settings setup");
        return {};
    }
    // Destroys the services a previous call created, so pointers and spans from that call must no
    // longer be used.
    owned_.clear();
    services_.clear();
    for (ServiceSettings& entry : settings_->ServiceSettingsList()) {
        if (!entry.IsEnabled) continue;
        IService* service = nullptr;
        // A reference that is a Service is used as it is and stays owned elsewhere. Its state goes
        // back to Null, as the walk would otherwise pass over one that succeeded earlier. A null
        // or other reference takes the path through the stored type.
        if (auto* reference = dynamic_cast<Service*>(entry.ReferenceService())) {
            reference->SetState(ServiceState::Null);
            service = reference;
        } else {
            const platform::TypeInfo* type = entry.ServiceType();
            if (!type) {
                platform::Log::Error(
                    std::string(kTag) + " Could not resolve service type '" + entry.ServiceTypeName +
                    "'. The stored type name no longer matches a live type (renamed by obfuscation, moved, or "
                    "Quillbuild-stripped?). Skipping this service.");
                continue;
            }
            try {
                std::unique_ptr<IService> created = ServiceSettings::CreateService(*type);
                if (!created) continue;
                service = created.get();
                owned_.push_back(std::move(created));
            } catch (const std::exception& e) {
                platform::Log::Error(std::string(kTag) + " Failed to instantiate service '" +
                                     std::string(type->fullName) + "': " + "exception: " + e.what() + ". Skipping.");
                continue;
            }
        }
        // The entry decides whether the service is necessary, but only for classes derived from
        // Service; others keep their own answer.
        if (auto* base = dynamic_cast<Service*>(service)) base->SetNecessaryOverride(entry.IsNecessary);
        services_.push_back(service);
    }
    built_ = true;
    // The total counts the services really built: five enabled entries with one unresolvable give
    // 4.
    SetData(ServiceInitializationData{static_cast<std::int32_t>(services_.size()), data_.Succeeded, data_.Current});
    // A separate pass, so that a service calling Get from its Inject also finds those listed after
    // it.
    for (IService* service : services_) service->Inject(*this);
    return services_;
}

IService* ServicesManager::Get(const platform::TypeInfo* type) const {
    if (!type) return nullptr;
    for (IService* service : services_) {
        auto* object = dynamic_cast<const platform::Object*>(service);
        if (object && object->GetTypeInfo().IsAssignableTo(*type)) return service;
    }
    return nullptr;
}

void ServicesManager::InjectByInterface(platform::Object& object) const {
    for (const detail::InjectionBinding* binding :
         detail::BindingsOf(object.GetTypeInfo(), detail::BindingKind::InjectHandler))
        binding->inject(object, Get(binding->serviceType));
}

// Stores before raising, so a handler that reads GetServiceInitializationData sees the new values.
void ServicesManager::SetData(ServiceInitializationData data) {
    data_ = data;
    onUpdateData_.Invoke(data_);
}

IUpdateNotifier* ServicesManager::UpdateNotifier() {
    if (frames_) return frames_;
    if (platform::Engine::CurrentOrNull()) return &GameEngineEventListener::Instance();
    return nullptr;
}

// Touches no member after either wait, since the manager may be gone by then; the callers test
// their alive flag.
platform::Task<void> ServicesManager::NextFrame() {
    IUpdateNotifier* frames = UpdateNotifier();
    if (!frames) {
        co_await platform::Yield();
        co_return;
    }
    platform::TaskCompletionSource<void> tick;
    // Drops waits that have ended, otherwise the list would grow with each retry.
    std::erase_if(pendingFrames_, [](const platform::TaskCompletionSource<void>& each) { return each.GetTask().IsCompleted(); });
    pendingFrames_.push_back(tick);
    // The handler and pendingFrames_ hold copies of tick that complete the same task, so whichever
    // comes first, the next update or the destructor, resumes the waiter.
    platform::Connection connection = frames->OnUpdate().Connect([tick]() mutable { tick.TrySetResult(); });
    co_await tick.GetTask();
}

void ServicesManager::MarkFailed(IService& service) {
    if (auto* base = dynamic_cast<Service*>(&service)) base->SetState(ServiceState::Failed);
}

platform::Task<void> ServicesManager::InitializeOne(IService& service) {
    std::shared_ptr<bool> alive = alive_;
    SendInitializationMessage(service.ShortName(), ServiceState::Initialization, service.IsNecessary());
    // The exception is kept and handled after the liveness test, as marking the service inside the
    // handler could touch a destroyed object.
    std::exception_ptr fault;
    try {
        co_await service.Initialize();
    } catch (...) {
        fault = std::current_exception();
    }
    // Services in owned_ go with the manager, so the service reference may be dangling here.
    if (!*alive) co_return;
    if (fault) {
        platform::Log::Error(Tagged("Initialize of " + service.ShortName() + " failed: " + platform::DescribeException(fault)));
        MarkFailed(service);
    }
    SendInitializationMessage(service.ShortName(), service.State(), service.IsNecessary());
}

// With nothing built the walk ends at once and still sets initialized_, so services built later
// would not be initialised; BuildServices has to come first.
platform::Task<void> ServicesManager::InitializeServices() {
    if (initialized_) return platform::CompletedTask();
    if (running_.Valid() && !running_.IsCompleted()) return running_;
    running_ = RunInitialization();
    return running_;
}

// Example with A, B and C, where A is necessary and fails once: A fails, B runs, the scan finds A
// and k returns to 0. A then succeeds, B is passed over and C runs, so the reported position goes
// 1, 2, 1, 2, 3.
platform::Task<void> ServicesManager::RunInitialization() {
    std::shared_ptr<bool> alive = alive_;
    // Taken once, so services_ must not be rebuilt while the walk runs.
    const int n = static_cast<int>(services_.size());
    int k = 0;
    for (;;) {
        while (k < n) {
            IService& service = *services_[k];
            SetData(ServiceInitializationData{data_.Total, data_.Succeeded, k + 1});
            platform::Log::Info(std::string(kTag) + " Initialize (" + std::to_string(k + 1) + "/" + std::to_string(n) +
                                "): " + service.ToString());
            if (service.State() == ServiceState::Null || service.State() == ServiceState::Failed)
                co_await InitializeOne(service);
            if (!*alive) co_return;

            // Scan the services before this one for a necessary one that failed.
            int succeeded = 0;
            int back = -1;
            for (int i = 0; i < k; ++i) {
                ServiceState state = services_[i]->State();
                if (state == ServiceState::Failed && services_[i]->IsNecessary()) {
                    back = i;
                    break;
                }
                if (state == ServiceState::Success) ++succeeded;
            }
            // The count covers the services before k and stops at a failed necessary one, so it
            // can lag behind; the count after the walk corrects it.
            SetData(ServiceInitializationData{data_.Total, succeeded, data_.Current});
            if (back >= 0) {
                platform::Log::Warning(Tagged("Necessary service " + services_[back]->ShortName() +
                                              " failed; trying it again next frame."));
                co_await NextFrame();
                if (!*alive) co_return;
                k = back;
            } else {
                ++k;
            }
        }
        // The walk is at the end: a necessary service there may still have failed.
        int back = -1;
        // The scan above leaves out the service at k, so a failure of the last one shows up only
        // here. If the third of three fails, back is 2 and only that one runs again.
        for (int i = 0; i < n && back < 0; ++i)
            if (services_[i]->State() == ServiceState::Failed && services_[i]->IsNecessary()) back = i;
        if (back < 0) break;
        platform::Log::Warning(Tagged("Necessary service " + services_[back]->ShortName() +
                                      " failed; trying it again next frame."));
        co_await NextFrame();
        if (!*alive) co_return;
        k = back;
    }
    int succeeded = 0;
    for (IService* service : services_) succeeded += service->State() == ServiceState::Success ? 1 : 0;
    SetData(ServiceInitializationData{data_.Total, succeeded, data_.Current});
    platform::Log::Info(std::string(kTag) + " Services Initialization End");
    // Set after the last progress event, whose handlers still read false. From now on
    // InitializeServices returns at once, so an optional service that failed is not tried again.
    initialized_ = true;
}

} // namespace services
