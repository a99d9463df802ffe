/*
 * Turns a flag and two environment values into one absolute folder path, then makes that folder.
 * The process environment is read only in FromProcess; Resolve works from the values handed to it,
 * plus the current directory for relative paths, and creates nothing. Create is the step that
 * writes to disk.
 */
#include "platform/prefs/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// An Environment filled in by hand can hold an empty string, which Variable would have turned into
// nullopt, so emptiness is tested here too.
bool Usable(const std::optional<std::string>& value) {
    return value && !value->empty();
}

}  // namespace

DataFolder::Environment DataFolder::Environment::FromProcess() {
    return {Variable("XDG_DATA_HOME"), Variable("HOME")};
}

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& flag, const Environment& env) {
    if (flag) {
        if (flag->empty()) throw DataFolderError("The data folder given with --data-dir is empty");
        // The flag names the folder itself, so AppFolderName is not appended: with the current
        // directory /srv, ../x becomes /x.
        return std::filesystem::absolute(*flag).lexically_normal();
    }
    if (Usable(env.xdgDataHome)) {
        std::filesystem::path xdg(*env.xdgDataHome);
        if (xdg.is_absolute()) return (xdg / AppFolderName).lexically_normal();
    }
    if (Usable(env.home))
        return (std::filesystem::absolute(*env.home) / ".local" / "share" / AppFolderName).lexically_normal();
    throw DataFolderError("Cannot find a data folder: pass --data-dir, or set XDG_DATA_HOME or HOME");
}

std::filesystem::path DataFolder::Create(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw DataFolderError("Cannot create the data folder " + folder.string() + ": " + error.message());
    // The error_code overload returns false when the lookup fails, so that case also ends in
    // DataFolderError, not filesystem_error.
    if (!std::filesystem::is_directory(folder, error))
        throw DataFolderError("The data folder " + folder.string() + " is not a folder");
    return folder;
}

std::filesystem::path DataFolder::Prepare(const std::optional<std::filesystem::path>& flag, const Environment& env) {
    return Create(Resolve(flag, env));
}

}  // namespace platform
