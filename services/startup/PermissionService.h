#pragma once
// Collects one permission value per behaviour at start-up (not necessary).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Task.h"
#include "services/core/Service.h"

namespace services {

class IPermissionBehaviour {
public:
    virtual ~IPermissionBehaviour() = default;
    virtual std::string Key() const = 0;
    virtual platform::Task<std::string> Initialize() = 0;
};

class PermissionService : public Service {
    HF_TYPE_BODY(PermissionService)
public:
    void AddBehaviour(std::unique_ptr<IPermissionBehaviour> behaviour) { behaviours_.push_back(std::move(behaviour)); }
    // Asks every behaviour in order (a later one with the same key wins), then
    // Success. A behaviour's fault faults the task; later ones are not asked.
    // A service destroyed while a behaviour is asked answers false and writes
    // nothing.
    platform::Task<bool> Initialize() override;
    // The value filled for key; KeyNotFoundError for a key never filled.
    platform::Task<std::string> GetValue(const std::string& key) const;

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    std::vector<std::unique_ptr<IPermissionBehaviour>> behaviours_;
    std::map<std::string, std::string> values_;
};

HF_TYPE(PermissionService, "Services.Startup.PermissionService", HF_BASES(Service), .module = "Services")

} // namespace services
