/*
 * Serves assets from one bundle folder by passing lookups to an AssetFolder, as long as the bundle
 * is loaded. Unload closes it for good and has the database destroy or keep the assets already
 * loaded.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Errors.h"

namespace platform {

AssetBundle::AssetBundle(AssetDatabase& database, std::filesystem::path folder)
    : database_(database), folder_(folder, database, "[AssetBundle]", true), name_(folder.filename().string()) {}

AssetBundle* AssetBundle::LoadFromFile(std::string_view path) {
    AssetDatabase* database = AssetDatabase::Current();
    if (!database) throw InvalidOperationError("No asset database is bound");
    return database->LoadBundle(path);
}

void AssetBundle::CheckLoaded() const {
    if (unloaded_) throw InvalidOperationError("AssetBundle '" + name_ + "' has been unloaded");
}

Object* AssetBundle::LoadMatching(std::string_view name, const AssetFilter& accepts) {
    CheckLoaded();
    return folder_.Load(name, accepts);
}

std::vector<Object*> AssetBundle::LoadAllMatching(const AssetFilter& accepts) {
    CheckLoaded();
    return folder_.LoadAll("", accepts);
}

// A second call throws from CheckLoaded. The database moves the bundle to another list rather than
// freeing it, so this object outlives the call.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    CheckLoaded();
    unloaded_ = true;
    MarkDestroyed();
    database_.Forget(*this, unloadAllLoadedObjects);
}

} // namespace platform
