/*
 * Creates the request objects that callers poll, and keeps the process-wide manager that hands
 * them out. The desktop manager fills in its answer before returning, while the scripted one keeps
 * a second reference to each request so that a later Answer call completes the very object the
 * caller holds. The current manager sits behind one mutex and can be swapped for the length of a
 * scope.
 */
#include "platform/device/AppUpdateManager.h"

#include <mutex>

namespace platform {

namespace {
std::mutex gLock;
std::shared_ptr<IAppUpdateManager>& Slot() {
    static std::shared_ptr<IAppUpdateManager> manager;
    return manager;
}
}  // namespace

std::shared_ptr<AppUpdateInfoRequest> DesktopAppUpdateManager::RequestUpdateInfo() {
    auto request = std::make_shared<AppUpdateInfoRequest>();
    request->done = true;
    request->succeeded = true;
    request->info.availability = UpdateAvailability::UpdateNotAvailable;
    return request;
}

std::shared_ptr<AppUpdateRequest> DesktopAppUpdateManager::StartUpdate(const AppUpdateInfo&, const AppUpdateOptions&) {
    auto request = std::make_shared<AppUpdateRequest>();
    request->done = true;
    request->status = AppUpdateStatus::Failed;
    return request;
}

std::shared_ptr<AppUpdateInfoRequest> ScriptedAppUpdateManager::RequestUpdateInfo() {
    ++infoRequests;
    auto request = std::make_shared<AppUpdateInfoRequest>();
    pendingInfo_.push_back(request);
    // The request is listed first because AnswerInfo completes only what is in the pending list,
    // older requests included.
    if (answerAtOnce) AnswerInfo();
    return request;
}

std::shared_ptr<AppUpdateRequest> ScriptedAppUpdateManager::StartUpdate(const AppUpdateInfo&,
                                                                        const AppUpdateOptions& options) {
    started.push_back(options);
    auto request = std::make_shared<AppUpdateRequest>();
    request->status = AppUpdateStatus::Pending;
    pendingUpdates_.push_back(request);
    if (answerAtOnce) AnswerUpdate();
    return request;
}

void ScriptedAppUpdateManager::AnswerInfo() {
    for (auto& request : pendingInfo_) {
        request->done = true;
        request->succeeded = infoSucceeds;
        // After a failure info keeps its defaults, so availability reads Unknown.
        if (infoSucceeds) request->info = info;
    }
    pendingInfo_.clear();
}

void ScriptedAppUpdateManager::AnswerUpdate() {
    for (auto& request : pendingUpdates_) {
        request->done = true;
        request->status = finalStatus;
    }
    pendingUpdates_.clear();
}

std::shared_ptr<IAppUpdateManager> AppUpdateManagers::Current() {
    std::lock_guard lock(gLock);
    // An empty slot, at first use or after Set with null, gets a new desktop manager, so callers
    // need no null check.
    if (!Slot()) Slot() = std::make_shared<DesktopAppUpdateManager>();
    return Slot();
}

void AppUpdateManagers::Set(std::shared_ptr<IAppUpdateManager> manager) {
    std::lock_guard lock(gLock);
    Slot() = std::move(manager);
}

// Nested scopes must end in reverse order, since each puts back the manager it found.
ScopedAppUpdateManager::ScopedAppUpdateManager(std::shared_ptr<IAppUpdateManager> manager)
    : previous_(AppUpdateManagers::Current()) {
    AppUpdateManagers::Set(std::move(manager));
}

ScopedAppUpdateManager::~ScopedAppUpdateManager() { AppUpdateManagers::Set(std::move(previous_)); }

}  // namespace platform
