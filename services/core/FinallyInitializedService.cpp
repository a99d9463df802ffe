/*
 * Runs the listeners inside the call itself, so Success is set and a finished task returned after
 * they have returned.
 */
#include "services/core/FinallyInitializedService.h"

namespace services {

platform::Task<bool> FinallyInitializedService::Initialize() {
    try {
        onInitialize_.Invoke();
    } catch (...) {
        return platform::Task<bool>::FromException(std::current_exception());
    }
    SetState(ServiceState::Success);
    return platform::Task<bool>::FromResult(true);
}

} // namespace services
