#pragma once
// What the cloud service forwards to: one platform's cloud saves.

#include <vector>

#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/CloudSave.h"
#include "services/cloud/CloudSaveData.h"
#include "services/core/Result.h"

namespace services {

class ServicesManager;

class ICloudBehaviour {
public:
    virtual ~ICloudBehaviour() = default;

    virtual void Inject(ServicesManager& servicesManager) = 0;
    virtual platform::Task<bool> Initialize() = 0;
    virtual platform::Task<ValueResult<std::vector<CloudSave>>> Fetch() = 0;
    virtual platform::Task<ValueResult<CloudSaveData>> Load(CloudSave cloudSave) = 0;
    virtual platform::Task<ValueResult<CloudSave>> Save(std::string name, CloudSaveData data, bool force) = 0;
    virtual platform::Task<Result> Delete(CloudSave cloudSave) = 0;
    virtual void Disconnect() = 0;
    virtual void SaveHookA(const CloudSave& cloudSave) = 0;
    virtual void SaveHookB(const CloudSave& cloudSave) = 0;
};

// Declared so the start-up check can name the cloud behaviours.
HF_TYPE(ICloudBehaviour, "Services.Cloud.ICloudBehaviour", HF_NO_BASES, .module = "Services")

} // namespace services
