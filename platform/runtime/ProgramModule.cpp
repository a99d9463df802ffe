/*
 * Locates a shared object relative to the running executable, loads it with dlopen and returns the
 * address of one exported function. FindEntry walks CandidatePaths in order and hands the first
 * existing file to OpenEntry. A failure at either stage returns null and fills in error.
 */
#include "platform/runtime/ProgramModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace platform {

std::vector<std::string> ProgramModule::CandidatePaths(const std::string& fileName) {
    std::error_code failed;
    // On Linux this link names the running binary, so the result does not depend on the working
    // directory. If it cannot be read the list is empty, and FindEntry reports the executable's
    // path as what was missing.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    std::filesystem::path folder = executable.parent_path();
    // Normalizing is purely textual: from /opt/game/bin the second candidate becomes
    // /opt/game/lib/hollowfield/ plus the file name.
    return {(folder / fileName).string(), (folder / ".." / "lib" / "hollowfield" / fileName).lexically_normal().string()};
}

void* ProgramModule::OpenEntry(const std::string& path, const char* entryName, const std::string& what,
                               std::string& error) {
    // RTLD_LOCAL: the libraries the module brings keep their symbols out of the program's scope.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message when called and may return null, so it is read once and kept.
        const char* reason = dlerror();
        error = "cannot load " + what + " " + path + ": " + (reason ? reason : "unknown error");
        return nullptr;
    }
    void* entry = dlsym(handle, entryName);
    if (!entry) error = what + " " + path + " does not match this program";
    return entry;
}

void* ProgramModule::FindEntry(const std::string& fileName, const char* entryName, const std::string& what,
                               std::string& path, std::string& error) {
    std::string tried;
    for (const std::string& candidate : CandidatePaths(fileName)) {
        std::error_code ignored;
        if (std::filesystem::exists(candidate, ignored)) {
            // Set before opening, so the caller has the path for its own messages even if the load
            // fails.
            path = candidate;
            return OpenEntry(candidate, entryName, what, error);
        }
        tried += (tried.empty() ? "" : ", ") + candidate;
    }
    error = what + " " + fileName + " was not found (looked for " +
            (tried.empty() ? std::string("the executable's path") : tried) + ")";
    return nullptr;
}

} // namespace platform
