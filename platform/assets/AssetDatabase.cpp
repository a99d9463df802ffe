/*
 * Owns the loaded assets and bundles and completes asynchronous loads in batches. Direct loads go
 * to the resources folder at once; Enqueue stores a request stamped with its frame, and
 * CompletePending serves it in a later one. At most one database is bound at a time, through a
 * static pointer that Current reads. An unloaded bundle is moved aside rather than destroyed, and
 * goes with the database.
 */
#include "platform/assets/AssetDatabase.h"

#include <algorithm>
#include <system_error>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetPath.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

namespace {

AssetDatabase*& CurrentSlot() {
    static AssetDatabase* current = nullptr;
    return current;
}

} // namespace

// options_ is declared first and so initialised first; the folders are built from it because the
// parameter has been moved from.
AssetDatabase::AssetDatabase(AssetDatabaseOptions options)
    : options_(std::move(options)),
      resources_(options_.contentFolder / "resources", *this, "[Resources]", false),
      streaming_(options_.contentFolder / "streaming") {}

AssetDatabase::~AssetDatabase() {
    // Unbound first, so that Current no longer returns this database while its assets are being
    // destroyed.
    Unbind();
    pending_.clear();
    // Bundles first: their assets may be referred to by nothing else here.
    bundles_.clear();
    unloadedBundles_.clear();
    orphanedAssets_.clear();
    resources_.Clear();
}

AssetDatabase* AssetDatabase::Current() { return CurrentSlot(); }

void AssetDatabase::Bind() {
    AssetDatabase*& current = CurrentSlot();
    if (current && current != this) throw InvalidOperationError("Another asset database is bound");
    current = this;
}

// Does nothing unless this database is the bound one, so destroying an unbound one leaves
// another's binding alone.
void AssetDatabase::Unbind() {
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

Object* AssetDatabase::LoadObject(std::string_view path, const TypeInfo* type) {
    return resources_.Load(path, [type](const Object& asset) {
        return type == nullptr || asset.GetTypeInfo().IsAssignableTo(*type);
    });
}

int AssetDatabase::FrameNow() const { return options_.frameCount ? options_.frameCount() : pumps_; }

ResourceRequest AssetDatabase::Enqueue(std::string path, AssetFilter accepts) {
    ResourceRequest request(std::make_shared<ResourceRequest::State>());
    pending_.push_back({std::move(path), std::move(accepts), FrameNow(), request});
    return request;
}

void AssetDatabase::CompletePending() {
    // Raised before the comparison. Without a frame counter, a load requested at count 0 sees 1
    // here and is due, while one requested by a callback is stamped 1 and waits for 2.
    ++pumps_;
    int now = FrameNow();
    // Take the due loads out first: callbacks may request more, which wait.
    std::vector<PendingLoad> due;
    // stable_partition keeps the request order in both halves, so loads complete in the order they
    // were asked for.
    auto firstKept = std::stable_partition(pending_.begin(), pending_.end(),
                                           [now](const PendingLoad& load) { return load.requestFrame < now; });
    std::move(pending_.begin(), firstKept, std::back_inserter(due));
    pending_.erase(pending_.begin(), firstKept);
    for (PendingLoad& load : due) load.request.Complete(resources_.Load(load.path, load.accepts));
}

std::filesystem::path AssetDatabase::BundlesFolder() const {
    if (options_.dataFolder.empty()) return {};
    return options_.dataFolder / "bundles";
}

AssetBundle* AssetDatabase::LoadBundle(std::string_view path) {
    std::filesystem::path root = BundlesFolder();
    if (root.empty()) {
        Log::Warning("[AssetBundle] There is no data folder to load '" + std::string(path) + "' from");
        return nullptr;
    }
    std::string relative;
    std::filesystem::path given(path);
    if (given.is_absolute()) {
        // Purely lexical, without touching the disk: <root>/a/../b becomes b, while a path outside
        // the root starts with ".." and leaves relative empty.
        std::filesystem::path inside = given.lexically_normal().lexically_relative(root.lexically_normal());
        std::string text = inside.generic_string();
        if (!inside.empty() && text != "." && text.rfind("..", 0) != 0) relative = text;
    } else if (auto normalized = NormalizeAssetPath(path)) {
        relative = *normalized;
    }
    // AssetBundle takes its name from the last path component, which would be empty after a
    // trailing slash.
    if (!relative.empty() && relative.back() == '/') relative.pop_back();
    if (relative.empty()) {
        Log::Warning("[AssetBundle] Path '" + std::string(path) + "' leaves the folder '" + root.string() + "'");
        return nullptr;
    }
    std::filesystem::path folder = root / relative;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Warning("[AssetBundle] No bundle at '" + folder.string() + "'");
        return nullptr;
    }
    for (const auto& bundle : bundles_) {
        // Compares the file system entries, not the spelling, so a link to a loaded bundle's
        // folder is also refused.
        if (std::filesystem::equivalent(bundle->Folder(), folder, error)) {
            Log::Error("[AssetBundle] '" + folder.string() + "' is already loaded");
            return nullptr;
        }
    }
    bundles_.push_back(std::make_unique<AssetBundle>(*this, folder));
    return bundles_.back().get();
}

std::vector<AssetBundle*> AssetDatabase::LoadedBundles() const {
    std::vector<AssetBundle*> loaded;
    for (const auto& bundle : bundles_) loaded.push_back(bundle.get());
    return loaded;
}

void AssetDatabase::Forget(AssetBundle& bundle, bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        bundle.folder_.Clear();
    } else {
        for (auto& asset : bundle.folder_.Release()) orphanedAssets_.push_back(std::move(asset));
    }
    auto it = std::find_if(bundles_.begin(), bundles_.end(), [&](const auto& owned) { return owned.get() == &bundle; });
    if (it != bundles_.end()) {
        // The pointer is moved out before the erase, which would otherwise destroy the bundle
        // while its own Unload is still running.
        unloadedBundles_.push_back(std::move(*it));
        bundles_.erase(it);
    }
}

} // namespace platform
