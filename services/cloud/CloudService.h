#pragma once
// The service through which the game reaches its cloud saves. It stores
// nothing itself: every operation goes to one cloud behaviour (the one set on
// the service, else the one CloudServiceSettings names, made at Inject), and
// the service reshapes the answers for the game's cloud controller: a list
// filled in place, and callbacks beside the tasks.
//
// Initialize sets Success or Failed from the behaviour's answer, and nothing
// changes the state afterwards. Not necessary. The callback forms catch
// nothing: when the operation throws, the callback is not called and the
// error is logged.

#include <functional>
#include <memory>
#include <vector>

#include "services/cloud/ICloudBehaviour.h"
#include "services/core/Service.h"

namespace services {

class CloudService : public Service {
    HF_TYPE_BODY(CloudService)
public:
    CloudService();
    ~CloudService() override;

    ICloudBehaviour* Behaviour() const { return behaviour_.get(); }
    void SetBehaviour(std::unique_ptr<ICloudBehaviour> behaviour) { behaviour_ = std::move(behaviour); }

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

    // On success the list is emptied and then holds the fetched saves in their
    // order; on failure it is left exactly as it was. The list must outlive the
    // task.
    platform::Task<Result> Fetch(std::vector<CloudSave>& cloudSaves);
    void FetchSaves(std::vector<CloudSave>& cloudSaves, std::function<void(const ValueResult<bool>&)> callback);
    platform::Task<ValueResult<CloudSaveData>> Load(const CloudSave& cloudSave);
    void LoadData(const CloudSave& cloudSave, std::function<void(const ValueResult<CloudSaveData>&)> callback);
    platform::Task<ValueResult<CloudSave>> Save(const std::string& name, const CloudSaveData& result, bool force);
    void SaveData(const std::string& name, const CloudSaveData& result, bool force,
                  std::function<void(const ValueResult<CloudSave>&)> callback);
    platform::Task<Result> Delete(const CloudSave& cloudSave);
    void DeleteSave(const CloudSave& cloudSave, std::function<void(const Result&)> callback);
    void Disconnect();
    void SaveHookA(const CloudSave& cloudSave);
    void SaveHookB(const CloudSave& cloudSave);

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    // The operations throw InvalidOperationError without a behaviour.
    ICloudBehaviour& RequireBehaviour() const;

    std::unique_ptr<ICloudBehaviour> behaviour_;
};

HF_TYPE(CloudService, "Services.Cloud.CloudService", HF_BASES(Service), .module = "Services")

} // namespace services
