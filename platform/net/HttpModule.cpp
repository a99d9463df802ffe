#include "platform/net/HttpModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace platform {

std::vector<std::string> HttpModule::CandidatePaths() {
    std::error_code failed;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    std::filesystem::path folder = executable.parent_path();
    return {(folder / kFileName).string(), (folder / ".." / "lib" / "hollowfield" / kFileName).lexically_normal().string()};
}

const http_backend::Table* HttpModule::LoadFrom(const std::string& path, std::string& error) {
    // RTLD_LOCAL: the HTTP and TLS libraries' symbols stay out of the program's scope.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = "cannot load the HTTP module " + path + ": " + (reason ? reason : "unknown error");
        return nullptr;
    }
    auto entry = reinterpret_cast<http_backend::EntryFunction>(dlsym(handle, http_backend::kEntryName));
    const http_backend::Table* table = entry ? entry() : nullptr;
    if (!table || table->version != http_backend::kVersion) {
        error = "the HTTP module " + path + " does not match this program";
        return nullptr;
    }
    return table;
}

const http_backend::Table* HttpModule::Get(std::string& error) {
    static std::once_flag once;
    static const http_backend::Table* table = nullptr;
    static std::string loadError;
    std::call_once(once, [] {
        std::vector<std::string> candidates = CandidatePaths();
        std::string tried;
        for (const std::string& path : candidates) {
            std::error_code ignored;
            if (!std::filesystem::exists(path, ignored)) {
                tried += (tried.empty() ? "" : ", ") + path;
                continue;
            }
            table = LoadFrom(path, loadError);
            return;
        }
        loadError = "the HTTP module " + std::string(kFileName) + " was not found (looked for " +
                    (tried.empty() ? std::string("the executable's path") : tried) + ")";
    });
    if (!table) error = loadError;
    return table;
}

} // namespace platform
