/*
 * Finds the asset files under one root folder, loads them through the database's loaders and owns
 * the results. Load resolves a path to candidate files and returns the first whose asset the
 * filter accepts; LoadAll walks the tree and keeps every accepted one. Both go through LoadFile,
 * whose loaded_ map gives one object per file path until Clear or Release empties it. resolved_
 * remembers lookups by path separately and is not emptied with it.
 */
#include "platform/assets/AssetFolder.h"

#include <algorithm>
#include <system_error>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetPath.h"
#include "platform/assets/ResourceLoaders.h"
#include "platform/runtime/Log.h"

namespace platform {

AssetFolder::AssetFolder(std::filesystem::path root, AssetDatabase& database, std::string logTag, bool allowExtension)
    : root_(std::move(root)), database_(database), logTag_(std::move(logTag)), allowExtension_(allowExtension) {}

AssetFolder::~AssetFolder() { Clear(); }

// Empty results are remembered too, so Load and Contains do not see a file added after its path
// was first looked up; LoadAll and AllAssetPaths read the disk each time.
const std::vector<AssetFolder::Candidate>& AssetFolder::Resolve(const std::string& normalized) const {
    auto found = resolved_.find(normalized);
    if (found == resolved_.end()) found = resolved_.emplace(normalized, Scan(normalized)).first;
    return found->second;
}

// Splits the path at its last slash: "Prefabs/Zombie" searches the directory Prefabs for the name
// Zombie. With the extension ".prefab.json", the file Zombie.prefab.json has the stem Zombie and
// matches. Several files can share a stem, hence a list.
std::vector<AssetFolder::Candidate> AssetFolder::Scan(const std::string& normalized) const {
    std::vector<Candidate> candidates;
    if (normalized.empty()) return candidates;
    std::size_t slash = normalized.rfind('/');
    std::string directoryPart = slash == std::string::npos ? "" : normalized.substr(0, slash);
    std::string name = slash == std::string::npos ? normalized : normalized.substr(slash + 1);
    std::filesystem::path directory = directoryPart.empty() ? root_ : root_ / directoryPart;
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) return candidates;
    const ResourceLoaders& loaders = database_.Loaders();
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::string fileName = entry.path().filename().string();
        std::string extension;
        if (!loaders.Find(fileName, &extension)) continue;
        std::string stem = fileName.substr(0, fileName.size() - extension.size());
        // Names compare case-sensitively, as on the phone's file system.
        if (stem == name || (allowExtension_ && fileName == name)) {
            // Built from the stem even when the name was given with its extension, so both
            // spellings yield the same path.
            std::string path = directoryPart.empty() ? stem : directoryPart + "/" + stem;
            candidates.push_back({entry.path(), std::move(path), std::move(extension)});
        }
    }
    // Directory order is unspecified; sorting by file name makes the same candidate come first on
    // each run.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.file.filename() < b.file.filename(); });
    return candidates;
}

Object* AssetFolder::LoadFile(const Candidate& candidate) {
    // A null entry is a hit as well: the file is being loaded or has failed, and a failed file is
    // not tried again until the map is emptied.
    auto found = loaded_.find(candidate.file.native());
    if (found != loaded_.end()) return found->second.get();
    std::unique_ptr<Object> asset;
    const AssetLoader* loader = database_.Loaders().Find(candidate.file.filename().string());
    std::size_t slash = candidate.path.rfind('/');
    AssetLoadContext context{database_, candidate.file, candidate.path,
                             slash == std::string::npos ? candidate.path : candidate.path.substr(slash + 1),
                             candidate.extension};
    // Entered before loading, so a loader that asks for its own file again
    // (a prefab that nests itself) gets nullptr instead of recursing forever.
    auto slot = loaded_.emplace(candidate.file.native(), nullptr).first;
    try {
        if (loader) asset = (*loader)(context);
    } catch (const std::exception& error) {
        Log::Error(logTag_ + " Could not load '" + candidate.file.string() + "': " + error.what());
        asset.reset();
    }
    slot->second = std::move(asset);
    return slot->second.get();
}

Object* AssetFolder::Load(std::string_view path, const AssetFilter& accepts) {
    auto normalized = NormalizeAssetPath(path);
    if (!normalized) {
        Log::Warning(logTag_ + " Path '" + std::string(path) + "' leaves the folder '" + root_.string() + "'");
        return nullptr;
    }
    for (const Candidate& candidate : Resolve(*normalized)) {
        Object* asset = LoadFile(candidate);
        // A failed load or an asset of the wrong type passes the turn to the next file with that
        // stem.
        if (asset && accepts(*asset)) return asset;
    }
    return nullptr;
}

// Appends to out without sorting; callers sort. prefix is empty or ends in a slash, so the path
// Prefabs/Enemies/Orc is "Prefabs/" plus "Enemies/" plus the stem.
void AssetFolder::Walk(const std::filesystem::path& directory, const std::string& prefix,
                       std::vector<Candidate>& out) const {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) return;
    const ResourceLoaders& loaders = database_.Loaders();
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        std::string fileName = entry.path().filename().string();
        if (entry.is_directory(error)) {
            Walk(entry.path(), prefix + fileName + "/", out);
            continue;
        }
        std::string extension;
        if (!entry.is_regular_file(error) || !loaders.Find(fileName, &extension)) continue;
        out.push_back({entry.path(), prefix + fileName.substr(0, fileName.size() - extension.size()), extension});
    }
}

std::vector<Object*> AssetFolder::LoadAll(std::string_view folder, const AssetFilter& accepts) {
    std::vector<Object*> assets;
    auto normalized = NormalizeAssetPath(folder);
    if (!normalized) {
        Log::Warning(logTag_ + " Path '" + std::string(folder) + "' leaves the folder '" + root_.string() + "'");
        return assets;
    }
    std::vector<Candidate> candidates;
    Walk(normalized->empty() ? root_ : root_ / *normalized, normalized->empty() ? "" : *normalized + "/", candidates);
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.path != b.path ? a.path < b.path : a.file.filename() < b.file.filename();
    });
    for (const Candidate& candidate : candidates) {
        Object* asset = LoadFile(candidate);
        if (asset && accepts(*asset)) assets.push_back(asset);
    }
    return assets;
}

std::vector<std::string> AssetFolder::AllAssetPaths() const {
    std::vector<Candidate> candidates;
    Walk(root_, "", candidates);
    std::vector<std::string> paths;
    for (auto& candidate : candidates) paths.push_back(std::move(candidate.path));
    // unique removes only neighbours, so the sort must come first; two files with one stem then
    // give one name.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

// True once a matching file is found; nothing is loaded, so it does not promise that Load
// succeeds.
bool AssetFolder::Contains(std::string_view path) const {
    auto normalized = NormalizeAssetPath(path);
    return normalized && !Resolve(*normalized).empty();
}

void AssetFolder::Clear() {
    // Destroy in a stable order; nothing refers back into the map meanwhile.
    auto loaded = std::move(loaded_);
    // A moved-from map has no guaranteed contents, so it is emptied explicitly before the assets
    // are destroyed.
    loaded_.clear();
    loaded.clear();
}

std::vector<std::unique_ptr<Object>> AssetFolder::Release() {
    std::vector<std::unique_ptr<Object>> released;
    // Null entries of failed loads are left out; the caller becomes the owner of the rest.
    for (auto& [file, asset] : loaded_)
        if (asset) released.push_back(std::move(asset));
    loaded_.clear();
    return released;
}

} // namespace platform
