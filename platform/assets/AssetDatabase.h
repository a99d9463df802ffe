#pragma once
// The cache of loaded assets: the resources folder, the streaming folder and
// the loaded bundles. The Engine owns one and binds it, so that the Resources
// and AssetBundle facades reach it; tests may create and use one directly.
// Everything here runs on the main thread.
//
// Loaded assets live as long as the database (bundle assets until the bundle is
// unloaded): a path gives the same object on every Load.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetFolder.h"
#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/ResourceRequest.h"
#include "platform/assets/StreamingAssets.h"

namespace platform {

class AssetBundle;
struct TypeInfo;

struct AssetDatabaseOptions {
    // The content pack: resources/ and streaming/ are found under it.
    std::filesystem::path contentFolder;
    // Where downloaded bundles live, as <dataFolder>/bundles/<name>/. Empty: no bundles.
    std::filesystem::path dataFolder;
    // The engine's frame counter: a load requested in frame N completes in the
    // first CompletePending of a later frame. Without one, a load completes in
    // the first CompletePending after the request.
    std::function<int()> frameCount;
};

class AssetDatabase {
public:
    explicit AssetDatabase(AssetDatabaseOptions options);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The bound database, or nullptr.
    static AssetDatabase* Current();
    // Makes this the database the facades use. Binding while another is bound
    // throws InvalidOperationError("Another asset database is bound"). The
    // destructor unbinds.
    void Bind();
    void Unbind();

    // The asset at path (relative to resources/, no extension) that is a T, or
    // nullptr without a log line when there is none. A path that would leave
    // the folder gives nullptr and a warning naming it.
    template <class T> T* Load(std::string_view path) {
        return dynamic_cast<T*>(resources_.Load(path, &IsAssetOf<T>));
    }
    // Every T under folder, recursively, ordered by path.
    template <class T> std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> typed;
        for (Object* asset : resources_.LoadAll(folder, &IsAssetOf<T>)) typed.push_back(dynamic_cast<T*>(asset));
        return typed;
    }
    // Completes in the dispatch phase of the next frame (see ResourceRequest).
    template <class T> ResourceRequest LoadAsync(std::string_view path) {
        return Enqueue(std::string(path), &IsAssetOf<T>);
    }
    // For references by path in scene files: the asset at path whose type is
    // assignable to type (any asset when type is null).
    Object* LoadObject(std::string_view path, const TypeInfo* type = nullptr);

    // Runs the due asynchronous loads; the engine calls this in its dispatch
    // phase. Loads requested during it wait for the next frame.
    void CompletePending();
    std::size_t PendingCount() const { return pending_.size(); }

    // The bundle in the folder <dataFolder>/bundles/<path>; path may also be
    // absolute when it lies inside that folder. nullptr with a warning for a
    // path that leaves it or a missing folder; nullptr with an error when the
    // bundle is already loaded.
    AssetBundle* LoadBundle(std::string_view path);
    std::vector<AssetBundle*> LoadedBundles() const;

    ResourceLoaders& Loaders() { return loaders_; }
    const ResourceLoaders& Loaders() const { return loaders_; }
    StreamingAssets& Streaming() { return streaming_; }
    const std::filesystem::path& ContentFolder() const { return options_.contentFolder; }
    std::filesystem::path ResourcesFolder() const { return options_.contentFolder / "resources"; }
    // Empty when there is no data folder.
    std::filesystem::path BundlesFolder() const;

private:
    friend class AssetBundle;
    struct PendingLoad {
        std::string path;
        AssetFilter accepts;
        int requestFrame;
        ResourceRequest request;
    };

    ResourceRequest Enqueue(std::string path, AssetFilter accepts);
    int FrameNow() const;
    void Forget(AssetBundle& bundle, bool unloadAllLoadedObjects);

    AssetDatabaseOptions options_;
    ResourceLoaders loaders_;
    AssetFolder resources_;
    StreamingAssets streaming_;
    std::vector<PendingLoad> pending_;
    int pumps_ = 0;
    std::vector<std::unique_ptr<AssetBundle>> bundles_;
    // Unloaded bundles and the assets they left alive, kept so that stale raw
    // pointers do not dangle; WeakRefs to the bundles read none.
    std::vector<std::unique_ptr<AssetBundle>> unloadedBundles_;
    std::vector<std::unique_ptr<Object>> orphanedAssets_;
};

} // namespace platform
