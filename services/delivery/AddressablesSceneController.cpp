/*
 * Follows content downloads from the service's events and keeps their progress. A started handle
 * enters operations_, Update polls it and files it under progress_ or loading_, and the completed
 * event removes it from all three.
 */
#include "services/delivery/AddressablesSceneController.h"

#include <cmath>

#include "platform/runtime/Log.h"

namespace services {

void AddressablesSceneController::InjectHandler() {
    // The base class goes first, as GetService is used right after it and must give a service.
    SceneServiceController::InjectHandler();
    AssetDeliveryService* service = GetService();
    started_ = service->OnInitializeCompleted().Connect([this](const platform::ContentHandle& h) { OnStarted(h); });
    completed_ = service->OnDownloadCompleted().Connect([this](const platform::ContentHandle& h) { OnCompleted(h); });
}

void AddressablesSceneController::Unsubscribe() {
    started_.Disconnect();
    completed_.Disconnect();
    SceneServiceController::Unsubscribe();
}

void AddressablesSceneController::DisposeServiceControllerHandler() {
    started_.Disconnect();
    completed_.Disconnect();
}

void AddressablesSceneController::OnStarted(const platform::ContentHandle& handle) { operations_.insert(handle); }

void AddressablesSceneController::OnCompleted(const platform::ContentHandle& handle) {
    loading_.erase(handle);
    progress_.erase(handle);
    operations_.erase(handle);
}

// Holds only unfinished downloads, as of the last Update.
std::vector<DownloadProgress> AddressablesSceneController::DownloadStatuses() const {
    std::vector<DownloadProgress> statuses;
    for (const auto& [handle, progress] : progress_) statuses.push_back(progress);
    return statuses;
}

void AddressablesSceneController::Update() {
    for (const platform::ContentHandle& handle : operations_) {
        const platform::ContentDownloadStatus status = handle->GetDownloadStatus();
        // A finished download waits in loading_ and is still polled until its completed event
        // arrives.
        if (status.isDone) {
            progress_.erase(handle);
            loading_.insert(handle);
            continue;
        }
        DownloadProgress next{handle->DebugName(), status.Percent(), status.isDone, status.downloadedBytes, status.totalBytes};
        // Compared before the entry is overwritten: going from 0.18 to 0.25 moves from tenth 1 to
        // 2 and logs 25%, a further step to 0.29 logs nothing. The first sighting is logged at any
        // value.
        auto found = progress_.find(handle);
        // A line per whole tenth, so a long download shows in the log.
        if (found == progress_.end() || std::floor(found->second.percent * 10) != std::floor(next.percent * 10))
            platform::Log::Info("[AddressablesSceneController] " + next.debugName + " " +
                                std::to_string(static_cast<int>(next.percent * 100)) + "%");
        progress_[handle] = next;
        // A handle that reports unfinished again leaves loading_, so it is never in both
        // collections.
        loading_.erase(handle);
    }
}

}  // namespace services
