/*
 * Plays a remote content service from local folders: a catalogue maps labels to bundle files and
 * keys to assets and scenes, and a download copies files from source_ to bundles_. InitializeAsync
 * must succeed before a download can find its label. Longer work runs in coroutines that advance
 * by main-thread dispatches, so the caller holds the handle while progress and outcome are still
 * to come. Each coroutine keeps a shared alive flag to learn after a wait whether the system still
 * exists, and the destructor wakes those still waiting.
 */
#include "platform/device/DesktopContentSystem.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/TaskUtilities.h"

namespace platform {

namespace {
// Built on first use, so it does not depend on the order in which other static objects are
// constructed.
std::shared_ptr<IContentSystem>& Slot() {
    static std::shared_ptr<IContentSystem> system;
    return system;
}
}  // namespace

std::shared_ptr<IContentSystem> ContentSystems::Current() { return Slot(); }
void ContentSystems::Set(std::shared_ptr<IContentSystem> system) { Slot() = std::move(system); }

DesktopContentSystem::DesktopContentSystem(std::filesystem::path catalogue, std::filesystem::path sourceFolder,
                                           std::filesystem::path bundlesFolder)
    : catalogue_(std::move(catalogue)), source_(std::move(sourceFolder)), bundles_(std::move(bundlesFolder)) {}

// Each section may be absent. error must be empty on entry, because the final result is read from
// it. Parsing stops at the first bad entry, and the entries before it are in the maps by then.
bool DesktopContentSystem::ParseCatalogue(const std::string& text, const std::string& fileName,
                                          std::map<std::string, std::vector<std::string>>& labels,
                                          std::map<std::string, std::string>& assets,
                                          std::map<std::string, std::string>& scenes, std::string& error) {
    // With exceptions switched off, malformed text gives a discarded value, which the object test
    // turns down together with arrays and plain values.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        error = fileName + ": not a JSON object";
        return false;
    }
    // Null means either that the field is absent, which is allowed, or that it is not an object,
    // which also sets error. The last return tells the two apart.
    auto section = [&](const char* field) -> const nlohmann::json* {
        auto found = root.find(field);
        if (found == root.end()) return nullptr;
        if (!found->is_object()) {
            error = fileName + ": \"" + field + "\" is not an object";
            return nullptr;
        }
        return &*found;
    };
    if (const auto* list = section("labels")) {
        for (const auto& [label, files] : list->items()) {
            if (!files.is_array()) {
                error = fileName + ": labels." + label + " is not a list of files";
                return false;
            }
            // The search for ".." looks at the plain text, so a name such as pack..1 is refused
            // too.
            for (const auto& file : files) {
                // A bundle file stays inside the bundles folder: no absolute paths, no "..".
                if (!file.is_string() || file.get<std::string>().empty() ||
                    std::filesystem::path(file.get<std::string>()).has_root_path() ||
                    file.get<std::string>().find("..") != std::string::npos) {
                    error = fileName + ": labels." + label + " holds an entry that is not a file inside the bundles";
                    return false;
                }
                labels[label].push_back(file.get<std::string>());
            }
        }
    }
    for (auto [field, target] : {std::pair{"assets", &assets}, std::pair{"scenes", &scenes}}) {
        if (const auto* list = section(field)) {
            for (const auto& [key, value] : list->items()) {
                // Asset values are paths under bundles_ and must stay inside it. Scene values are
                // passed to SceneManager instead, so they only have to be text.
                if (!value.is_string() || (target == &assets && (std::filesystem::path(value.get<std::string>()).has_root_path() ||
                                                                  value.get<std::string>().find("..") != std::string::npos))) {
                    error = fileName + ": " + field + "." + key + " is not a text naming a file inside the bundles";
                    return false;
                }
                (*target)[key] = value.get<std::string>();
            }
        }
    }
    return error.empty();
}

// The handler runs before Finish, so the error has been reported by the time code waiting on the
// handle's task goes on.
void DesktopContentSystem::Fail(const ContentHandle& handle, ContentErrorKind kind, const std::string& message) {
    if (handler_) handler_(handle, ContentError{kind, message});
    handle->Finish(false);
}

// The flag drops before anything is resumed, so each woken coroutine sees that the system is going
// and finishes its handle as failed instead of using the members.
DesktopContentSystem::~DesktopContentSystem() {
    *alive_ = false;
    while (!waiting_->empty()) {
        void* next = *waiting_->begin();
        // Erased before the resume, so that the callback still queued for this coroutine finds
        // nothing and does not resume it a second time.
        waiting_->erase(waiting_->begin());
        std::coroutine_handle<>::from_address(next).resume();
    }
}

// The set decides who resumes the coroutine: the queued callback goes on only if its own erase
// removed the address. The address is inserted before queuing so that the callback can find it,
// and the callback carries its own copy of waiting.
void DesktopContentSystem::NextFrame::await_suspend(std::coroutine_handle<> h) const {
    waiting->insert(h.address());
    MainThreadDispatcher::Enqueue([waiting = waiting, h] {
        if (waiting->erase(h.address()) != 0) h.resume();
    });
}

// Waits one dispatch so that the caller already has the handle when the exception handler runs. If
// the system went in the meantime, the handler went with it and only the handle is finished.
Task<void> DesktopContentSystem::FailLater(ContentHandle handle, ContentErrorKind kind, std::string message) {
    // Copied into the coroutine, since the object that owns alive_ may be gone after the wait.
    const std::shared_ptr<bool> alive = alive_;
    co_await Frame();
    if (*alive) Fail(handle, kind, message);
    else handle->Finish(false);
}

// Does its work before returning, so the handle comes back done and a failure reaches the handler
// during the call itself. The maps are cleared first because parsing appends to a label's files,
// and a second call would otherwise list them twice.
ContentHandle DesktopContentSystem::InitializeAsync() {
    auto handle = std::make_shared<ContentOperation>("InitializationOperation", catalogue_.filename().string());
    std::ifstream file(catalogue_, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    labels_.clear();
    assets_.clear();
    scenes_.clear();
    if (!file) error = catalogue_.string() + ": cannot be read";
    else ParseCatalogue(text.str(), catalogue_.string(), labels_, assets_, scenes_, error);
    if (!error.empty()) {
        Fail(handle, ContentErrorKind::Other, error);
        return handle;
    }
    initialized_ = true;
    handle->Finish(true);
    return handle;
}

ContentHandle DesktopContentSystem::DownloadDependenciesAsync(const std::string& label) {
    auto handle = std::make_shared<ContentOperation>("DownloadDependencies " + label, label);
    auto found = labels_.find(label);
    if (!initialized_ || found == labels_.end()) {
        running_.push_back(FailLater(handle, ContentErrorKind::InvalidKey, "No content under the key " + label));
        return handle;
    }
    // Summed up front so that progress has its total from the start. A source file whose size
    // cannot be read adds nothing here; its copy reports the error later.
    std::int64_t total = 0;
    std::error_code code;
    for (const std::string& name : found->second) {
        const auto size = std::filesystem::file_size(source_ / name, code);
        if (!code) total += static_cast<std::int64_t>(size);
    }
    handle->SetProgress(0, total);
    running_.push_back(Download(handle, found->second));
    return handle;
}

// Copies one file per dispatch. The list is taken by value because labels_ may be refilled while
// the coroutine waits.
Task<void> DesktopContentSystem::Download(ContentHandle handle, std::vector<std::string> files) {
    const std::shared_ptr<bool> alive = alive_;
    std::int64_t done = 0;
    for (const std::string& name : files) {
        co_await Frame();
        // A system that went fails what it had not finished, so no waiter hangs.
        if (!*alive) handle->Finish(false);
        // Releasing the handle stops the copying before the next file; files already copied stay
        // in place.
        if (!*alive || !handle->IsValid()) co_return;
        std::error_code code;
        const auto target = bundles_ / name;
        // A name may contain subfolders. This result is not checked because copy_file sets code
        // anew and fails when the folder is missing.
        std::filesystem::create_directories(target.parent_path(), code);
        std::filesystem::copy_file(source_ / name, target, std::filesystem::copy_options::overwrite_existing, code);
        if (code) {
            Fail(handle, ContentErrorKind::RemoteProvider, "Cannot download " + name + ": " + code.message());
            co_return;
        }
        done += static_cast<std::int64_t>(std::filesystem::file_size(target, code));
        // Passes the total back unchanged, since SetProgress sets both numbers. Files of 300 and
        // 700 bytes report 300 and then 1000 of 1000.
        handle->SetProgress(done, handle->GetDownloadStatus().totalBytes);
    }
    handle->Finish(true);
}

// Succeeds only if the asset's file is already in bundles_, from a download in this run or an
// earlier one. Success is done on return, while a failure arrives one dispatch later. The file's
// content is not read.
ContentHandle DesktopContentSystem::LoadAssetAsync(const std::string& key) {
    auto handle = std::make_shared<ContentOperation>("LoadAsset " + key, key);
    auto found = assets_.find(key);
    if (found == assets_.end() || !std::filesystem::exists(bundles_ / found->second)) {
        running_.push_back(FailLater(handle, ContentErrorKind::InvalidKey, "No content under the key " + key));
        return handle;
    }
    handle->Finish(true);
    return handle;
}

ContentHandle DesktopContentSystem::LoadSceneAsync(const std::string& key, LoadSceneMode mode) {
    auto handle = std::make_shared<ContentOperation>("LoadScene " + key, key);
    auto found = scenes_.find(key);
    if (found == scenes_.end()) {
        running_.push_back(FailLater(handle, ContentErrorKind::InvalidKey, "No content under the key " + key));
        return handle;
    }
    running_.push_back(LoadScene(handle, found->second, mode));
    return handle;
}

// The checks come after the wait, so a handle released in the meantime keeps its scene from being
// loaded.
Task<void> DesktopContentSystem::LoadScene(ContentHandle handle, std::string scene, LoadSceneMode mode) {
    const std::shared_ptr<bool> alive = alive_;
    co_await Frame();
    if (!*alive) handle->Finish(false);
    if (!*alive || !handle->IsValid()) co_return;
    SceneManager::LoadScene(scene, mode);
    handle->Finish(true);
}

// Only marks the handle: downloaded files stay, and a running coroutine notices at its next check.
// Null is ignored, and a second release is logged without further effect.
void DesktopContentSystem::Release(const ContentHandle& handle) {
    if (!handle) return;
    if (!handle->IsValid()) {
        Log::Error("[DesktopContentSystem] " + handle->DebugName() + " was released twice");
        return;
    }
    handle->Invalidate();
}

}  // namespace platform
