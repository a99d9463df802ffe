#pragma once
// The store's in-app update as the game sees it: ask whether a newer build
// exists, start its download (flexible: in the background; immediate: the
// store takes over), and install a downloaded flexible one. Requests are
// polled: `done` turns true when the store has answered. The desktop has no
// store and never offers an update; a scripted manager plays the store for
// tests. One manager per process, replaced by tests for their lifetime.

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

enum class UpdateAvailability : std::int32_t {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3
};
enum class AppUpdateType : std::int32_t { Flexible = 0, Immediate = 1 };
enum class AppUpdateStatus : std::int32_t {
    Unknown = 0,
    Pending = 1,
    Downloading = 2,
    Downloaded = 3,
    Installing = 4,
    Installed = 5,
    Failed = 6,
    Canceled = 7
};

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    std::int32_t updatePriority = 0;
    std::int64_t totalBytesToDownload = 0;
};

struct AppUpdateOptions {
    AppUpdateType type = AppUpdateType::Flexible;
    bool allowAssetPackDeletion = false;
};

struct AppUpdateInfoRequest {
    bool done = false;
    bool succeeded = false;
    AppUpdateInfo info;
};

struct AppUpdateRequest {
    bool done = false;
    AppUpdateStatus status = AppUpdateStatus::Unknown;
};

class IAppUpdateManager {
public:
    virtual ~IAppUpdateManager() = default;
    virtual std::shared_ptr<AppUpdateInfoRequest> RequestUpdateInfo() = 0;
    virtual std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) = 0;
    // Installs a downloaded flexible update.
    virtual void CompleteUpdate() = 0;
};

// Answers at once that there is no update.
class DesktopAppUpdateManager : public IAppUpdateManager {
public:
    std::shared_ptr<AppUpdateInfoRequest> RequestUpdateInfo() override;
    std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;
    void CompleteUpdate() override {}
};

// Plays the store: the information and the final install status are set by
// the test, requests answer when the test calls Answer*, and every call is
// recorded.
class ScriptedAppUpdateManager : public IAppUpdateManager {
public:
    std::shared_ptr<AppUpdateInfoRequest> RequestUpdateInfo() override;
    std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;
    void CompleteUpdate() override { ++completions; }

    // Answers the pending information requests with `info` (or a failure).
    void AnswerInfo();
    // Ends the pending update requests with `finalStatus`.
    void AnswerUpdate();

    AppUpdateInfo info;
    bool infoSucceeds = true;
    AppUpdateStatus finalStatus = AppUpdateStatus::Installed;
    bool answerAtOnce = false;  // requests are done when made
    std::vector<AppUpdateOptions> started;
    int infoRequests = 0;
    int completions = 0;

private:
    std::vector<std::shared_ptr<AppUpdateInfoRequest>> pendingInfo_;
    std::vector<std::shared_ptr<AppUpdateRequest>> pendingUpdates_;
};

class AppUpdateManagers {
public:
    // The desktop manager unless one was set.
    static std::shared_ptr<IAppUpdateManager> Current();
    static void Set(std::shared_ptr<IAppUpdateManager> manager);
};

class ScopedAppUpdateManager {
public:
    explicit ScopedAppUpdateManager(std::shared_ptr<IAppUpdateManager> manager);
    ~ScopedAppUpdateManager();
    ScopedAppUpdateManager(const ScopedAppUpdateManager&) = delete;
    ScopedAppUpdateManager& operator=(const ScopedAppUpdateManager&) = delete;

private:
    std::shared_ptr<IAppUpdateManager> previous_;
};

}  // namespace platform
