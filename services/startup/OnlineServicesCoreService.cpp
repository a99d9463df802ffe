#include "services/startup/OnlineServicesCoreService.h"

namespace services {

IOnlineServicesCore& OnlineServicesCoreService::Core() {
    static LocalOnlineServicesCore local;
    return core_ ? *core_ : local;
}

platform::Task<bool> OnlineServicesCoreService::Initialize() {
    auto alive = LivenessToken();
    IOnlineServicesCore& core = Core();
    if (core.State() == IOnlineServicesCore::CoreState::Uninitialized) {
        co_await core.InitializeAsync();
        if (!alive->load()) co_return false;  // destroyed while the core started
    }
    SetState(core.State() == IOnlineServicesCore::CoreState::Initialized ? ServiceState::Success
                                                                          : ServiceState::Failed);
    co_return State() == ServiceState::Success;
}

} // namespace services
