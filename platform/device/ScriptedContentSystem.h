#pragma once
// A content system for tests: each label or key follows its script (done
// after a number of frames, a remote error, an invalid key, or never), the
// start can fail or never finish, every release is recorded and a second
// release of one handle is flagged.
#include <map>
#include <string>
#include <vector>

#include "platform/device/ContentSystem.h"

namespace platform {

class ScriptedContentSystem : public IContentSystem {
public:
    enum class Outcome { Done, RemoteError, InvalidKey, Never };
    struct Script {
        Outcome outcome = Outcome::Done;
        int frames = 1;  // frames until the outcome
        std::int64_t bytes = 100;
    };

    Outcome start = Outcome::Done;
    std::map<std::string, Script> scripts;  // by label or key; an absent one is an invalid key

    ContentHandle InitializeAsync() override;
    ContentHandle DownloadDependenciesAsync(const std::string& label) override { return Run("Download " + label, label); }
    ContentHandle LoadAssetAsync(const std::string& key) override { return Run("LoadAsset " + key, key); }
    ContentHandle LoadSceneAsync(const std::string& key, LoadSceneMode) override { return Run("LoadScene " + key, key); }
    void Release(const ContentHandle& handle) override;
    void SetExceptionHandler(ExceptionHandler handler) override {
        ++handlerSets;
        handler_ = std::move(handler);
    }

    std::vector<std::string> released;  // debug names, in order
    int doubleReleases = 0;
    int handlerSets = 0;
    std::vector<ContentHandle> started;

private:
    ContentHandle Run(const std::string& debugName, const std::string& key);
    Task<void> Play(ContentHandle handle, Script script);

    ExceptionHandler handler_;
    std::vector<Task<void>> running_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~ScriptedContentSystem() override { *alive_ = false; }
};

}  // namespace platform
