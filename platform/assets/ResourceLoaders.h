#pragma once
// Which file kinds become which assets. Each AssetDatabase owns one registry,
// filled with the built-in kinds on construction:
//   .json .txt .xml .bytes   TextAsset
//   .asset.json              DataAsset of the registered "$type"
//   .png  .sprite.json       Sprite
// Other modules add kinds with Add<T> (or the static Register<T>, which goes to
// the current database), for example the engine's prefabs as ".prefab.json".
//
// A file's kind is its longest registered extension, compared ignoring case, so
// "Zombie.prefab.json" is a prefab and "notes.json" a text asset. Registering an
// extension again replaces the earlier loader for it.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/Errors.h"

namespace platform {

class AssetDatabase;

// What a loader is given for one file.
struct AssetLoadContext {
    AssetDatabase& database;
    std::filesystem::path file;  // absolute
    std::string path;            // relative to its root folder, "/" separated, without extension
    std::string name;            // the file stem: the last segment of path
    std::string extension;       // the registered extension that matched, lower case (".prefab.json")

    std::vector<std::byte> ReadBytes() const;
    // Decoded UTF-8, without a byte-order mark.
    std::string ReadText() const;
};

// Returns the asset, or throws to report a malformed file (the database logs
// the message with the file's path and remembers the failure).
using AssetLoader = std::function<std::unique_ptr<Object>(const AssetLoadContext&)>;

class ResourceLoaders {
public:
    ResourceLoaders();
    // The built-in loaders refer to this registry: it stays where it was made.
    ResourceLoaders(const ResourceLoaders&) = delete;
    ResourceLoaders& operator=(const ResourceLoaders&) = delete;

    template <class T>
    void Add(const std::vector<std::string>& extensions, std::function<std::unique_ptr<T>(const AssetLoadContext&)> loader) {
        static_assert(std::is_base_of_v<Object, T>, "assets derive from platform::Object");
        AddUntyped(extensions, [loader = std::move(loader)](const AssetLoadContext& context) -> std::unique_ptr<Object> {
            return loader(context);
        });
    }

    // Adds to the current AssetDatabase's registry. Throws
    // InvalidOperationError("No asset database is bound") when there is none.
    template <class T>
    static void Register(const std::vector<std::string>& extensions,
                         std::function<std::unique_ptr<T>(const AssetLoadContext&)> loader) {
        CurrentLoaders().Add<T>(extensions, std::move(loader));
    }

    // Binds "$type" typeName to T: a data asset file with that type creates a T
    // and calls bind with its "fields" object (an empty object when absent). bind
    // throws to report a bad field; the message is logged with the file.
    template <class T>
    void AddDataType(std::string typeName, std::function<void(const nlohmann::json& fields, T& asset)> bind) {
        static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from platform::DataAsset");
        AddDataTypeUntyped(std::move(typeName), [bind = std::move(bind)](const nlohmann::json& fields) {
            auto asset = std::make_unique<T>();
            bind(fields, *asset);
            return std::unique_ptr<DataAsset>(std::move(asset));
        });
    }

    template <class T>
    static void RegisterDataType(std::string typeName, std::function<void(const nlohmann::json& fields, T& asset)> bind) {
        CurrentLoaders().AddDataType<T>(std::move(typeName), std::move(bind));
    }

    // The loader for a file name and the extension it matched, or nullptr.
    const AssetLoader* Find(std::string_view fileName, std::string* matchedExtension = nullptr) const;
    // The registered data asset types, for error messages and tools.
    bool HasDataType(std::string_view typeName) const;

private:
    using DataFactory = std::function<std::unique_ptr<DataAsset>(const nlohmann::json& fields)>;

    static ResourceLoaders& CurrentLoaders();
    void AddUntyped(const std::vector<std::string>& extensions, AssetLoader loader);
    void AddDataTypeUntyped(std::string typeName, DataFactory factory);
    std::unique_ptr<Object> LoadDataAsset(const AssetLoadContext& context) const;

    std::unordered_map<std::string, AssetLoader> byExtension_;
    std::unordered_map<std::string, DataFactory> dataTypes_;
};

} // namespace platform
