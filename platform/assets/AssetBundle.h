#pragma once
// A downloadable bundle: a folder under <data folder>/bundles/ whose files are
// assets addressed like resources (path without extension, or with it). The
// AssetDatabase owns loaded bundles; Unload ends one.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetFolder.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

class AssetDatabase;

class AssetBundle : public Object {
    HF_TYPE_BODY(AssetBundle)
public:
    AssetBundle(AssetDatabase& database, std::filesystem::path folder);

    // Through the bound database (see AssetDatabase::LoadBundle). Throws
    // InvalidOperationError("No asset database is bound") when there is none.
    static AssetBundle* LoadFromFile(std::string_view path);

    // The folder's name.
    const std::string& Name() const { return name_; }
    const std::filesystem::path& Folder() const { return folder_.Root(); }

    // The asset named name that is a T, or nullptr. After Unload these throw
    // InvalidOperationError("AssetBundle '<name>' has been unloaded").
    template <class T> T* LoadAsset(std::string_view name) {
        return dynamic_cast<T*>(LoadMatching(name, &IsAssetOf<T>));
    }
    template <class T> std::vector<T*> LoadAllAssets() {
        std::vector<T*> typed;
        for (Object* asset : LoadAllMatching(&IsAssetOf<T>))
            typed.push_back(dynamic_cast<T*>(asset));
        return typed;
    }
    bool Contains(std::string_view name) const { return folder_.Contains(name); }
    // Paths of every asset in the bundle, without extensions, sorted.
    std::vector<std::string> GetAllAssetNames() const { return folder_.AllAssetPaths(); }

    // Ends the bundle. With unloadAllLoadedObjects its loaded assets are
    // destroyed too; without, they stay usable until the database goes.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

private:
    friend class AssetDatabase;
    Object* LoadMatching(std::string_view name, const AssetFilter& accepts);
    std::vector<Object*> LoadAllMatching(const AssetFilter& accepts);
    void CheckLoaded() const;

    AssetDatabase& database_;
    AssetFolder folder_;
    std::string name_;
    bool unloaded_ = false;
};

HF_TYPE(AssetBundle, "Platform.Assets.AssetBundle", HF_BASES(Object), .module = "Platform", .creatable = false)

} // namespace platform
