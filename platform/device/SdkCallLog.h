#pragma once
// The desktop SDK stand-ins' record of what they were asked: one JSON line per
// call, {"time", "call", "name", "parameters"}, appended to one file per SDK in
// "<data>/analytics/" (the running engine's data folder unless a folder is
// given). A file is capped: once it has passed the cap it becomes
// "<file>.old" (replacing an older one) and a new file begins, so a long run
// keeps its latest calls and never fills the disk.
//
// A folder that cannot be written is logged once, as a warning, and the calls
// are dropped from then on until the folder changes; the game goes on.
// Thread-safe.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SdkCallLog {
public:
    static constexpr std::string_view kTag = "[SdkCallLog]";
    static constexpr std::uintmax_t kDefaultCapBytes = 1u << 20;

    explicit SdkCallLog(std::string fileName, std::optional<std::filesystem::path> folder = std::nullopt,
                        std::uintmax_t capBytes = kDefaultCapBytes);
    ~SdkCallLog();
    SdkCallLog(const SdkCallLog&) = delete;
    SdkCallLog& operator=(const SdkCallLog&) = delete;

    // `parametersJson` is a JSON value (an object, usually) written as it is.
    void Write(std::string_view call, std::string_view name, std::string_view parametersJson = "{}");

    // Where the lines go now; empty without a folder or a running engine.
    std::filesystem::path FilePath() const;

private:
    std::filesystem::path Folder() const;
    bool Open(const std::filesystem::path& path);
    void Close();

    const std::string fileName_;
    const std::optional<std::filesystem::path> folder_;
    const std::uintmax_t capBytes_;
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::filesystem::path openPath_;
    std::filesystem::path failedPath_;  // the path reported unwritable; not tried again
    std::uintmax_t size_ = 0;
};

}  // namespace platform
