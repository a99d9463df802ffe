#include "platform/device/SdkCallLog.h"

#include <nlohmann/json.hpp>

#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"

namespace platform {

SdkCallLog::SdkCallLog(std::string fileName, std::optional<std::filesystem::path> folder, std::uintmax_t capBytes)
    : fileName_(std::move(fileName)), folder_(std::move(folder)), capBytes_(capBytes) {}

SdkCallLog::~SdkCallLog() { Close(); }

std::filesystem::path SdkCallLog::Folder() const {
    if (folder_) return *folder_;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || engine->Options().dataDir.empty()) return {};
    return engine->Options().dataDir / "analytics";
}

std::filesystem::path SdkCallLog::FilePath() const {
    const std::filesystem::path folder = Folder();
    return folder.empty() ? folder : folder / fileName_;
}

void SdkCallLog::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    openPath_.clear();
    size_ = 0;
}

bool SdkCallLog::Open(const std::filesystem::path& path) {
    Close();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    file_ = error ? nullptr : std::fopen(path.c_str(), "ab");
    if (!file_) {
        failedPath_ = path;
        Log::Warning(std::string(kTag) + " Cannot write " + path.string() +
                     (error ? ": " + error.message() : std::string()) + "; the SDK's calls are not recorded.");
        return false;
    }
    openPath_ = path;
    size_ = std::filesystem::file_size(path, error);
    if (error) size_ = 0;
    return true;
}

void SdkCallLog::Write(std::string_view call, std::string_view name, std::string_view parametersJson) {
    const std::filesystem::path path = FilePath();
    if (path.empty()) return;
    std::string line = "{\"time\":";
    line += nlohmann::json(DeviceClock::UtcNow().ToString("o")).dump();
    line += ",\"call\":" + nlohmann::json(std::string(call)).dump();
    line += ",\"name\":" + nlohmann::json(std::string(name)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += ",\"parameters\":";
    line += parametersJson.empty() ? std::string_view("{}") : parametersJson;
    line += "}\n";

    std::lock_guard lock(mutex_);
    if (path != openPath_) {
        if (path == failedPath_) return;
        if (!Open(path)) return;
    }
    if (size_ >= capBytes_) {
        Close();
        std::error_code error;
        std::filesystem::path old = path;
        old += ".old";
        std::filesystem::rename(path, old, error);
        if (!Open(path)) return;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) {
        Close();
        failedPath_ = path;
        Log::Warning(std::string(kTag) + " Cannot write " + path.string() + "; the SDK's calls are not recorded.");
        return;
    }
    std::fflush(file_);
    size_ += line.size();
}

}  // namespace platform
