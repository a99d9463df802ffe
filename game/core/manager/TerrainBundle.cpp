/*
 * Reuses a loaded bundle if there is one, and otherwise replaces the data folder's copy with the
 * shipped folder before asking the asset database to load it. The file steps report through an
 * error code instead of throwing, and callers have to expect null.
 */
#include "game/core/manager/TerrainBundle.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Log.h"

namespace game {

platform::AssetBundle* LoadTerrainBundle(std::string_view name) {
    platform::AssetDatabase* database = platform::AssetDatabase::Current();
    if (!database) return nullptr;
    // Returning here also keeps the files of a bundle in use from being deleted and copied again
    // below.
    for (platform::AssetBundle* loaded : database->LoadedBundles())
        if (loaded->Name() == name) return loaded;
    const std::filesystem::path shipped = database->Streaming().Root() / "bundles" / std::string(name);
    const std::filesystem::path bundles = database->BundlesFolder();
    std::error_code error;
    if (bundles.empty() || !std::filesystem::is_directory(shipped, error)) {
        platform::Log::Info("[TerrainBundle] No bundle '" + std::string(name) + "' is shipped at '" +
                            shipped.string() + "' or there is no data folder");
        return nullptr;
    }
    const std::filesystem::path target = bundles / std::string(name);
    // Overwriting alone would leave behind files that the shipped copy no longer has, so the old
    // folder goes first.
    std::filesystem::remove_all(target, error);
    std::filesystem::create_directories(target, error);
    std::filesystem::copy(shipped, target,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          error);
    if (error) {
        platform::Log::Error("[TerrainBundle] Could not put the bundle '" + std::string(name) + "' into '" +
                             target.string() + "': " + error.message());
        return nullptr;
    }
    return database->LoadBundle(std::string(name));
}

} // namespace game
