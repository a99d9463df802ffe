/*
 * Runs cloud save calls through RequireBehaviour, which throws while no behaviour is set, so
 * SetBehaviour or a successful Inject has to come before any operation. Load, Save and Delete
 * return the behaviour's own task, while Fetch awaits it and copies the saves into the caller's
 * list. The callback forms start the matching task form and leave it to FireAndForget under one
 * log tag. Initialize is the step that turns the behaviour's answer into the service state.
 */
#include "services/cloud/CloudService.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/cloud/CloudServiceSettings.h"
#include "services/core/ServicesManager.h"

namespace services {

namespace {
constexpr std::string_view kTag = "CloudService";

// Awaits the task and hands its result to the callback, when there is one.
template <class R>
platform::Task<void> Report(platform::Task<R> task, std::function<void(const R&)> callback) {
    // Task and callback are taken by value, so the coroutine frame keeps both across the await,
    // after LoadData, SaveData or DeleteSave has returned.
    const R result = co_await task;
    if (callback) callback(result);
}
} // namespace

CloudService::CloudService() = default;
CloudService::~CloudService() = default;

// The reference points into behaviour_, so it holds only until SetBehaviour replaces the behaviour
// or the service ends.
ICloudBehaviour& CloudService::RequireBehaviour() const {
    if (!behaviour_) throw platform::InvalidOperationError("CloudService has no cloud behaviour");
    return *behaviour_;
}

void CloudService::Inject(ServicesManager& servicesManager) {
    // A behaviour set beforehand wins: the settings are consulted only while there is none.
    if (!behaviour_) {
        const CloudServiceSettings* settings = nullptr;
        if (auto* collection = servicesManager.SettingsCollection())
            settings = collection->GetSettings<CloudServiceSettings>();
        if (settings) behaviour_ = CloudServiceSettings::MakeBehaviour(settings->Behaviour);
    }
    // Still null when there is no settings collection, no cloud entry in it, or an id
    // MakeBehaviour does not know. Inject does not throw for this; Initialize and the operations
    // do, until a behaviour is set.
    if (!behaviour_) {
        platform::Log::Error("CloudService : Inject: Inject() behaviour is null");
        return;
    }
    behaviour_->Inject(servicesManager);
}

platform::Task<bool> CloudService::Initialize() {
    ICloudBehaviour& behaviour = RequireBehaviour();
    auto alive = LivenessToken();
    const bool ready = co_await behaviour.Initialize();
    // The service may be destroyed during the await. The token is a local of the coroutine, so it
    // can be read without touching the service, and SetState must not run once it says false.
    if (!alive->load()) co_return false;
    SetState(ready ? ServiceState::Success : ServiceState::Failed);
    co_return ready;
}

platform::Task<Result> CloudService::Fetch(std::vector<CloudSave>& cloudSaves) {
    ValueResult<std::vector<CloudSave>> fetched = co_await RequireBehaviour().Fetch();
    if (fetched.IsFailed()) co_return Result::Failed.WithError(fetched.Error);
    cloudSaves.clear();
    cloudSaves.insert(cloudSaves.end(), fetched.Data.begin(), fetched.Data.end());
    co_return Result(Result::Success);
}

void CloudService::FetchSaves(std::vector<CloudSave>& cloudSaves,
                              std::function<void(const ValueResult<bool>&)> callback) {
    // The lambda captures nothing on purpose of lifetime: captures would live in the lambda
    // object, which ends with FetchSaves, while parameters are kept in the coroutine frame.
    auto run = [](platform::Task<Result> fetch,
                  std::function<void(const ValueResult<bool>&)> reply) -> platform::Task<void> {
        const Result result = co_await fetch;
        // The middle argument is false for both outcomes, so a callback has to judge by the
        // success flag and the error.
        if (reply) reply(ValueResult<bool>(result.IsSuccess, false, result.Error));
    };
    platform::FireAndForget(run(Fetch(cloudSaves), std::move(callback)), kTag);
}

// A plain function, not a coroutine: without a behaviour the exception leaves the call itself,
// whereas in Fetch it is raised inside the coroutine.
platform::Task<ValueResult<CloudSaveData>> CloudService::Load(const CloudSave& cloudSave) {
    return RequireBehaviour().Load(cloudSave);
}

void CloudService::LoadData(const CloudSave& cloudSave,
                            std::function<void(const ValueResult<CloudSaveData>&)> callback) {
    platform::FireAndForget(Report(Load(cloudSave), std::move(callback)), kTag);
}

platform::Task<ValueResult<CloudSave>> CloudService::Save(const std::string& name, const CloudSaveData& result,
                                                          bool force) {
    return RequireBehaviour().Save(name, result, force);
}

void CloudService::SaveData(const std::string& name, const CloudSaveData& result, bool force,
                            std::function<void(const ValueResult<CloudSave>&)> callback) {
    platform::FireAndForget(Report(Save(name, result, force), std::move(callback)), kTag);
}

platform::Task<Result> CloudService::Delete(const CloudSave& cloudSave) { return RequireBehaviour().Delete(cloudSave); }

void CloudService::DeleteSave(const CloudSave& cloudSave, std::function<void(const Result&)> callback) {
    platform::FireAndForget(Report(Delete(cloudSave), std::move(callback)), kTag);
}

void CloudService::Disconnect() { RequireBehaviour().Disconnect(); }
void CloudService::SaveHookA(const CloudSave& cloudSave) { RequireBehaviour().SaveHookA(cloudSave); }
void CloudService::SaveHookB(const CloudSave& cloudSave) { RequireBehaviour().SaveHookB(cloudSave); }

} // namespace services
