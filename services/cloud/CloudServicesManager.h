#pragma once
// Forwards key-value cloud calls to its behaviour while it is ready. No
// key-value cloud exists on this platform: injection logs one error saying
// so and builds no behaviour, and initialisation then ends Failed. A
// behaviour set by hand (tools, tests) is used as it is: ready while the
// authentication manager has the player authorized. Not necessary.

#include <functional>
#include <memory>

#include "platform/runtime/TypeInfo.h"
#include "services/cloud/INativeCloudBehaviour.h"
#include "services/core/Service.h"

namespace services {

class AuthenticationManagerService;

class CloudServicesManager : public Service {
    HF_TYPE_BODY(CloudServicesManager)
public:
    static constexpr const char* kNoCloud = "CloudServicesManager: no key-value cloud exists on this platform";

    CloudServicesManager();
    ~CloudServicesManager() override;

    INativeCloudBehaviour* Behaviour() const { return behaviour_.get(); }
    void SetBehaviour(std::unique_ptr<INativeCloudBehaviour> behaviour) { behaviour_ = std::move(behaviour); }
    AuthenticationManagerService* Authentication() const { return authentication_; }

    void Inject(ServicesManager& servicesManager) override;
    // Success only with a behaviour while authorized; else Failed.
    platform::Task<bool> Initialize() override;

    void LoadData(const std::string& key, std::function<void(const CloudEntry&)> action);
    void SaveData(const std::string& key, const std::string& data);
    void SaveData(const std::string& key, const std::vector<std::uint8_t>& data);

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    AuthenticationManagerService* authentication_ = nullptr;
    std::unique_ptr<INativeCloudBehaviour> behaviour_;
};

HF_TYPE(CloudServicesManager, "Services.Cloud.CloudServicesManager", HF_BASES(Service), .module = "Services")

} // namespace services
