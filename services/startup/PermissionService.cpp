#include "services/startup/PermissionService.h"

#include "platform/runtime/Errors.h"

namespace services {

platform::Task<bool> PermissionService::Initialize() {
    for (auto& behaviour : behaviours_) {
        std::string key = behaviour->Key();
        values_[key] = co_await behaviour->Initialize();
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
