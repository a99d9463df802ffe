#pragma once
// The downloadable-content system: labels name groups of bundles described by
// a catalogue, keys name assets and scenes inside them. Every call starts an
// operation and hands back its handle, which ends done; a done operation has
// either succeeded or failed (a failure also reaches the exception handler
// with what went wrong). A handle is released once; a released handle is no
// longer valid.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/runtime/Task.h"

namespace platform {

struct ContentDownloadStatus {
    std::int64_t downloadedBytes = 0;
    std::int64_t totalBytes = 0;
    bool isDone = false;
    // 0..1; 1 when there is nothing to download.
    float Percent() const {
        return totalBytes <= 0 ? (isDone ? 1.f : 0.f) : static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes);
    }
};

enum class ContentErrorKind { RemoteProvider, InvalidKey, Other };

struct ContentError {
    ContentErrorKind kind = ContentErrorKind::Other;
    std::string message;
};

class ContentOperation {
public:
    ContentOperation(std::string debugName, std::string locationName)
        : debugName_(std::move(debugName)), locationName_(std::move(locationName)) {}

    const std::string& DebugName() const { return debugName_; }
    const std::string& LocationName() const { return locationName_; }
    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && succeeded_; }
    bool IsValid() const { return valid_; }
    ContentDownloadStatus GetDownloadStatus() const { return {downloaded_, total_, done_ || (total_ > 0 && downloaded_ >= total_)}; }
    // Completes when the operation is done, whatever its outcome.
    Task<void> GetTask() const { return completion_.GetTask(); }

    // The system's side.
    void SetProgress(std::int64_t downloaded, std::int64_t total) {
        downloaded_ = downloaded;
        total_ = total;
    }
    void Finish(bool succeeded) {
        if (done_) return;
        done_ = true;
        succeeded_ = succeeded;
        completion_.TrySetResult();
    }
    void Invalidate() { valid_ = false; }

private:
    std::string debugName_;
    std::string locationName_;
    std::int64_t downloaded_ = 0;
    std::int64_t total_ = 0;
    bool done_ = false;
    bool succeeded_ = false;
    bool valid_ = true;
    TaskCompletionSource<void> completion_;
};

using ContentHandle = std::shared_ptr<ContentOperation>;

class IContentSystem {
public:
    using ExceptionHandler = std::function<void(const ContentHandle&, const ContentError&)>;
    virtual ~IContentSystem() = default;

    virtual ContentHandle InitializeAsync() = 0;
    // The bundles of a label, kept until the handle is released.
    virtual ContentHandle DownloadDependenciesAsync(const std::string& label) = 0;
    virtual ContentHandle LoadAssetAsync(const std::string& key) = 0;
    virtual ContentHandle LoadSceneAsync(const std::string& key, LoadSceneMode mode) = 0;
    virtual void Release(const ContentHandle& handle) = 0;
    // Called for every failed operation, before it is marked done.
    virtual void SetExceptionHandler(ExceptionHandler handler) = 0;
};

// The process's content system; null until one is set.
class ContentSystems {
public:
    static std::shared_ptr<IContentSystem> Current();
    static void Set(std::shared_ptr<IContentSystem> system);
};

}  // namespace platform
