/*
 * Runs content operations as coroutines on one content system. HandleAsyncOperation is the common
 * path: it announces an operation, waits for it, then raises the ended event or releases the
 * handle. Failures also come in through the system's exception handler, and ReportFailure raises
 * the ended event for those. Coroutines that touch members after a wait first copy alive_ and test
 * the copy on resuming, because the service may be gone by then. Tasks nobody awaits are kept in
 * running_ by Keep.
 */
#include "services/delivery/AssetDeliveryService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/device/DesktopContentSystem.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/core/LoggedException.h"
#include "services/core/ServiceSettingsCollection.h"
#include "services/core/ServicesManager.h"
#include "services/core/detail/SettingsFields.h"
#include "services/delivery/AssetDeliverySettings.h"
#include "services/internet/InternetService.h"

namespace services {

// Returns null with error set on the first bad field. A missing "Labels" leaves the list empty,
// and Initialize then downloads nothing and goes straight to Success. One bad entry rejects the
// whole settings: ["starter", 5] yields null, not a list with "starter".
std::unique_ptr<IConcreteSettings> AssetDeliverySettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<AssetDeliverySettings>();
    if (auto labels = fields.find("Labels"); labels != fields.end()) {
        if (!labels->is_array()) {
            error = "\"Labels\" is not a list of labels";
            return nullptr;
        }
        for (const auto& label : *labels) {
            if (!label.is_string() || label.get<std::string>().empty()) {
                error = "\"Labels\" holds an entry that is not a label";
                return nullptr;
            }
            settings->Labels.push_back(label.get<std::string>());
        }
    }
    if (!detail::ReadText(fields, "Catalogue", settings->Catalogue, error) ||
        !detail::ReadText(fields, "SourceFolder", settings->SourceFolder, error))
        return nullptr;
    return settings;
}

AssetDeliveryService::AssetDeliveryService() = default;
// Waiting coroutines and the exception handler share this flag through their own copies of the
// pointer, so they can still read it once the members are gone.
AssetDeliveryService::~AssetDeliveryService() { *alive_ = false; }

void AssetDeliveryService::Inject(ServicesManager& servicesManager) {
    const ServiceSettingsCollection* collection = servicesManager.SettingsCollection();
    const ServiceSettings* entry = collection ? collection->Find<AssetDeliveryService>() : nullptr;
    settings_ = entry ? entry->GetBehaviour<AssetDeliverySettings>() : nullptr;
    internet_ = servicesManager.Get<InternetService>();
    system_ = platform::ContentSystems::Current();
    // A content system that is already current wins. Without one, the desktop system is built only
    // when both settings and an engine exist; otherwise system_ stays null and Initialize ends
    // Failed.
    if (!system_ && settings_ && platform::Engine::CurrentOrNull()) {
        const auto& options = platform::Engine::Current().Options();
        system_ = std::make_shared<platform::DesktopContentSystem>(
            options.contentDir / settings_->Catalogue, options.contentDir / settings_->SourceFolder,
            options.dataDir / "bundles");
    }
}

bool AssetDeliveryService::IsEnoughSettingsHandler(const ServiceSettings& serviceSettings,
                                                   std::vector<SettingsError>& errors) {
    if (serviceSettings.GetBehaviour<AssetDeliverySettings>()) return true;
    errors.push_back({"The content-delivery service settings (AssetDeliverySettings) are missing"});
    return false;
}

// Finished tasks are swept out on each call, so running_ doesn't grow with the number of loads. A
// task that completed without suspending is not stored at all.
void AssetDeliveryService::Keep(platform::Task<void> task) {
    std::erase_if(running_, [](const platform::Task<void>& t) { return t.IsCompleted(); });
    if (!task.IsCompleted()) running_.push_back(std::move(task));
}

platform::Task<bool> AssetDeliveryService::Initialize() {
    const std::shared_ptr<bool> alive = alive_;
    if (!system_ || !settings_) {
        platform::Log::Error(std::string(kTag) + " No content system or settings");
        SetState(ServiceState::Failed);
        co_return false;
    }
    if (!handlerRegistered_) {
        // The content system is shared and can outlive the service, so the handler tests its own
        // copy of alive before it uses this.
        system_->SetExceptionHandler([this, alive](const platform::ContentHandle& handle, const platform::ContentError& error) {
            if (*alive) ExceptionHandler(handle, error);
        });
        handlerRegistered_ = true;
    }
    platform::ContentHandle start = system_->InitializeAsync();
    SetState(ServiceState::Initialization);
    co_await start->GetTask();
    if (!*alive) co_return false;
    if (!start->Succeeded()) {
        platform::Log::Error(std::string(kTag) + " The content system did not start");
        co_await platform::Yield();
        if (!*alive) co_return false;
        SetState(ServiceState::Failed);
        co_return false;
    }
    for (const std::string& label : settings_->Labels) {
        platform::ContentHandle download = system_->DownloadDependenciesAsync(label);
        // Pushed before the wait, so that Release can take a failed download off the stack again.
        // With labels A and B where B fails, only A's handle stays there for DelayedClearCache.
        releaseStack_.push_back(download);
        const bool downloaded = co_await HandleAsyncOperation(download);
        if (!*alive) co_return false;
        if (!downloaded) {
            SetState(ServiceState::Failed);
            co_return false;
        }
        platform::Log::Info(std::string(kTag) + " Downloaded " + label);
    }
    SetState(ServiceState::Success);
    co_return true;
}

platform::Task<bool> AssetDeliveryService::HandleAsyncOperation(platform::ContentHandle handle) {
    const std::shared_ptr<bool> alive = alive_;
    onStarted_.Invoke(handle);
    co_await handle->GetTask();
    if (!*alive) co_return false;
    if (handle->Succeeded()) {
        onEnded_.Invoke(handle);
        co_return true;
    }
    // The ended event is not raised here for a failure; ReportFailure does that.
    Release(handle);
    co_return false;
}

platform::ContentHandle AssetDeliveryService::LoadAsset(const std::string& key) {
    platform::ContentHandle handle = system_->LoadAssetAsync(key);
    // The lambda captures nothing and takes its values as parameters: parameters are copied into
    // the coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement.
    Keep([](AssetDeliveryService* self, platform::ContentHandle h) -> platform::Task<void> {
        co_await self->HandleAsyncOperation(std::move(h));
    }(this, handle));
    return handle;
}

platform::ContentHandle AssetDeliveryService::LoadScene(const std::string& key, platform::LoadSceneMode mode) {
    platform::ContentHandle handle = system_->LoadSceneAsync(key, mode);
    Keep(HandleSceneAsyncWithClearCaching(handle));
    return handle;
}

platform::Task<void> AssetDeliveryService::HandleSceneAsyncWithClearCaching(platform::ContentHandle handle) {
    const std::shared_ptr<bool> alive = alive_;
    // The result is ignored, so the delayed release is also scheduled after a scene that failed to
    // load.
    co_await HandleAsyncOperation(std::move(handle));
    if (!*alive) co_return;
    // This coroutine has not finished yet, so the sweep inside Keep leaves its own entry in
    // running_ alone.
    Keep(DelayedClearCache());
}

platform::Task<void> AssetDeliveryService::DelayedClearCache() {
    const std::shared_ptr<bool> alive = alive_;
    co_await platform::Delay(kClearCacheDelayMs);
    if (!*alive) co_return;
    // Releases from the newest handle to the oldest. When two scenes load close together, the
    // second delay finds the stack already emptied and does nothing.
    while (!releaseStack_.empty()) {
        // Copied and popped before Release. Release returns early for an invalid handle, so
        // popping here is what makes the loop end, and the copy keeps the argument from referring
        // into the vector being changed.
        platform::ContentHandle handle = releaseStack_.back();
        releaseStack_.pop_back();
        Release(handle);
    }
}

void AssetDeliveryService::Release(const platform::ContentHandle& handle) {
    if (!handle || !handle->IsValid()) return;
    std::erase(releaseStack_, handle);
    system_->Release(handle);
}

void AssetDeliveryService::ExceptionHandler(const platform::ContentHandle& handle, const platform::ContentError& error) {
    Keep(ReportFailure(handle, error));
}

// Both parameters are taken by value because the handler's references may be gone when the
// connection check returns. For a remote failure the log line and the ended event come only after
// that check. A kind other than RemoteProvider or InvalidKey raises no error event, only the log
// line and the ended event.
platform::Task<void> AssetDeliveryService::ReportFailure(platform::ContentHandle handle, platform::ContentError error) {
    const std::shared_ptr<bool> alive = alive_;
    if (error.kind == platform::ContentErrorKind::RemoteProvider) {
        if (internet_) {
            const bool online = co_await internet_->CheckInternet();
            if (!*alive) co_return;
            onError_.Invoke(handle, online ? AssetDeliveryError::NotFoundServer : AssetDeliveryError::NoInternetConnection);
        }
    } else if (error.kind == platform::ContentErrorKind::InvalidKey) {
        onError_.Invoke(handle, AssetDeliveryError::InvalidKey);
    }
    platform::Log::Exception(LoggedException("AsyncOperationHandle : " + handle->DebugName() + " (" + error.message + ")"));
    onEnded_.Invoke(handle);
}

}  // namespace services
