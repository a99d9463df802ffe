/*
 * Builds folder paths by plain text joining, without touching the file system.
 */
#include "services/core/ApplicationPaths.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace services {

namespace {

constexpr std::size_t kAssetsFolderSuffix = 7;  // "/Assets"

std::string Beside(std::string_view dataFolder, bool isEditor, std::string_view leaf) {
    // Cuts by length without comparing the text: "C:/Game/Assets" with "/Library" gives
    // "C:/Game/Library". The min keeps a folder shorter than 7 characters from being cut past its
    // start, which would be undefined behaviour.
    if (isEditor) dataFolder.remove_suffix(std::min(kAssetsFolderSuffix, dataFolder.size()));
    return std::string(dataFolder) + std::string(leaf);
}

std::string EngineDataFolder() { return platform::Engine::Current().Options().contentDir.generic_string(); }

} // namespace

std::string ApplicationPaths::LibraryPath(std::string_view dataFolder, bool isEditor) {
    return Beside(dataFolder, isEditor, "/Library");
}

std::string ApplicationPaths::DataPath(std::string_view dataFolder, bool isEditor) {
    return Beside(dataFolder, isEditor, "/Data");
}

// The temporary string outlives the call, so the view passed on stays valid.
std::string ApplicationPaths::LibraryPath() { return LibraryPath(EngineDataFolder(), false); }

std::string ApplicationPaths::DataPath() { return DataPath(EngineDataFolder(), false); }

} // namespace services
