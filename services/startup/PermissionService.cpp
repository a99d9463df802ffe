#include "services/startup/PermissionService.h"

#include "platform/runtime/Errors.h"

namespace services {

platform::Task<bool> PermissionService::Initialize() {
    auto alive = LivenessToken();
    // By index: the list may grow while a behaviour is awaited.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        IPermissionBehaviour& behaviour = *behaviours_[i];
        std::string key = behaviour.Key();
        std::string value = co_await behaviour.Initialize();
        if (!alive->load()) co_return false;  // destroyed while the behaviour was asked
        values_[key] = std::move(value);
    }
    SetState(ServiceState::Success);
    co_return true;
}

platform::Task<std::string> PermissionService::GetValue(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return platform::Task<std::string>::FromException(std::make_exception_ptr(
            platform::KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.")));
    return platform::Task<std::string>::FromResult(it->second);
}

} // namespace services
