#pragma once
// One folder of assets addressed by path without extension: the resources
// folder, or an asset bundle's folder. Loads each file once, through the
// loader of its extension, and keeps the asset until Clear or destruction, so
// a path gives the same object every time. A file that failed to load is
// remembered and not retried (its error is logged once). Which files a path
// names is read from disk once per path: the folder's contents are taken as
// fixed while it is in use.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Object.h"

namespace platform {

class AssetDatabase;
class ResourceLoaders;

// Whether a loaded asset is of the kind the caller asked for.
using AssetFilter = std::function<bool(const Object&)>;

template <class T> bool IsAssetOf(const Object& asset) {
    if constexpr (std::is_same_v<T, Object>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
}

class AssetFolder {
public:
    // logTag starts every message ("[Resources]", "[AssetBundle]"). With
    // allowExtension, a path may also name a file with its extension.
    AssetFolder(std::filesystem::path root, AssetDatabase& database, std::string logTag, bool allowExtension);
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // The first asset at path for which accepts holds, trying the files that
    // share the name in file-name order. nullptr, silently, when there is none;
    // nullptr with a warning naming the path when it would leave the folder.
    Object* Load(std::string_view path, const AssetFilter& accepts);
    // Every accepted asset under folder (recursively; "" is the whole root), by path.
    std::vector<Object*> LoadAll(std::string_view folder, const AssetFilter& accepts);
    // Paths (without extension) of every loadable file, sorted.
    std::vector<std::string> AllAssetPaths() const;
    bool Contains(std::string_view path) const;

    // Destroys every loaded asset (their WeakRefs read none from here on).
    void Clear();
    // Hands the loaded assets to the caller, which keeps them alive; the folder
    // forgets them.
    std::vector<std::unique_ptr<Object>> Release();

private:
    struct Candidate {
        std::filesystem::path file;
        std::string path;       // without extension
        std::string extension;
    };

    const std::vector<Candidate>& Resolve(const std::string& normalized) const;
    std::vector<Candidate> Scan(const std::string& normalized) const;
    Object* LoadFile(const Candidate& candidate);
    void Walk(const std::filesystem::path& directory, const std::string& prefix, std::vector<Candidate>& out) const;

    std::filesystem::path root_;
    AssetDatabase& database_;
    std::string logTag_;
    bool allowExtension_;
    // By the file's native text (a scene load asks for hundreds of assets, and
    // comparing paths element by element was a visible share of it); a null
    // entry records a failed load.
    std::map<std::string, std::unique_ptr<Object>> loaded_;
    mutable std::unordered_map<std::string, std::vector<Candidate>> resolved_;
};

} // namespace platform
