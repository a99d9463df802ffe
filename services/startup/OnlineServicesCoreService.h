#pragma once
// Starts the platform's online-services core as one of the start-up services
// (not necessary).

#include "platform/runtime/Task.h"
#include "services/core/Service.h"

namespace services {

// The platform's online-services core: only its start and its state are used.
class IOnlineServicesCore {
public:
    enum class CoreState { Uninitialized, Initializing, Initialized };
    virtual ~IOnlineServicesCore() = default;
    virtual CoreState State() const = 0;
    virtual platform::Task<void> InitializeAsync() = 0;
};

// The desktop stand-in: starts at once.
class LocalOnlineServicesCore : public IOnlineServicesCore {
public:
    CoreState State() const override { return state_; }
    platform::Task<void> InitializeAsync() override {
        state_ = CoreState::Initialized;
        return platform::CompletedTask();
    }

private:
    CoreState state_ = CoreState::Uninitialized;
};

class OnlineServicesCoreService : public Service {
    HF_TYPE_BODY(OnlineServicesCoreService)
public:
    // The core to start, which must outlive the service; a process-wide
    // LocalOnlineServicesCore unless set.
    void SetCore(IOnlineServicesCore* core) { core_ = core; }
    // Starts the core when it has not started; a core that other code already
    // started counts as success, one still starting elsewhere as failure. A
    // service destroyed while the core starts answers false and touches nothing.
    platform::Task<bool> Initialize() override;

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    IOnlineServicesCore& Core();
    IOnlineServicesCore* core_ = nullptr;
};

HF_TYPE(OnlineServicesCoreService, "Services.Startup.OnlineServicesCoreService", HF_BASES(Service), .module = "Services")

} // namespace services
