#pragma once
// The desktop content system: a catalogue file stands for the server's
// content catalogue and a source folder for the server itself. A label's
// download copies its bundle files into the bundles folder one per frame,
// reporting progress in bytes; assets are files of the bundles folder, scenes
// load through SceneManager.
//
// Catalogue:
//   {"labels": {"starter": ["starter/welcome.json"]},
//    "assets": {"welcome": "starter/welcome.json"},
//    "scenes": {"intro": "Level01"}}
// A catalogue that cannot be read fails the start with an error naming the
// file and the field.
#include <coroutine>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/device/ContentSystem.h"

namespace platform {

class DesktopContentSystem : public IContentSystem {
public:
    DesktopContentSystem(std::filesystem::path catalogue, std::filesystem::path sourceFolder,
                         std::filesystem::path bundlesFolder);

    ContentHandle InitializeAsync() override;
    ContentHandle DownloadDependenciesAsync(const std::string& label) override;
    ContentHandle LoadAssetAsync(const std::string& key) override;
    ContentHandle LoadSceneAsync(const std::string& key, LoadSceneMode mode) override;
    void Release(const ContentHandle& handle) override;
    void SetExceptionHandler(ExceptionHandler handler) override { handler_ = std::move(handler); }

    // The catalogue's text read; empty and an error text when it is not valid.
    static bool ParseCatalogue(const std::string& text, const std::string& fileName,
                               std::map<std::string, std::vector<std::string>>& labels,
                               std::map<std::string, std::string>& assets, std::map<std::string, std::string>& scenes,
                               std::string& error);

private:
    void Fail(const ContentHandle& handle, ContentErrorKind kind, const std::string& message);
    // The same once the starting call has returned, as a server's answer would come.
    Task<void> FailLater(ContentHandle handle, ContentErrorKind kind, std::string message);
    Task<void> Download(ContentHandle handle, std::vector<std::string> files);
    Task<void> LoadScene(ContentHandle handle, std::string scene, LoadSceneMode mode);

    using Waiting = std::unordered_set<void*>;  // frame addresses
    // The next frame, or sooner: when the system goes, its destructor resumes
    // every operation still waiting so each fails its handle and ends, and no
    // frame is left behind in the dispatcher's queue.
    struct NextFrame {
        std::shared_ptr<Waiting> waiting;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const;
        void await_resume() const noexcept {}
    };
    NextFrame Frame() const { return {waiting_}; }

    std::filesystem::path catalogue_, source_, bundles_;
    bool initialized_ = false;
    std::map<std::string, std::vector<std::string>> labels_;
    std::map<std::string, std::string> assets_, scenes_;
    ExceptionHandler handler_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Task<void>> running_;
    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();

public:
    ~DesktopContentSystem() override;
};

}  // namespace platform
