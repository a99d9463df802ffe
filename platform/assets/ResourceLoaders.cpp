/*
 * Chooses a loader by file name and supplies the built-in loaders for text, data assets and
 * sprites. A loader reads its file through ReadFile and returns a finished asset, or throws
 * FormatError when the content breaks its rules. Data assets need a second lookup, from "$type" to
 * a registered factory. A sprite's PNG and its sidecar both lead to BuildSprite, whichever of the
 * two was asked for.
 */
#include "platform/assets/ResourceLoaders.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetPath.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/codec/Json.h"
#include "platform/codec/Utf8.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {

// Changes ASCII letters only and ignores the locale, so the bytes of non-ASCII UTF-8 names pass
// through as they are.
std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::vector<std::byte> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FormatError("the file cannot be opened");
    // In blocks straight into the result, not a character at a time; the
    // file's size (when it has one) is the first block.
    std::error_code noSize;
    const std::uintmax_t size = std::filesystem::file_size(file, noSize);
    // The extra byte lets the first read reach the end of the file: a 100-byte file is asked for
    // 101 bytes and is done in one pass. A size that is unknown, zero or above 64 MiB starts with
    // 4096 bytes and grows instead.
    std::size_t block = noSize || size == 0 || size > (1u << 26) ? 4096 : static_cast<std::size_t>(size) + 1;
    std::vector<std::byte> bytes;
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + block);
        in.read(reinterpret_cast<char*>(bytes.data() + used), static_cast<std::streamsize>(block));
        // Cuts the buffer back to what arrived. A short read also puts the stream in a failed
        // state, which ends the loop.
        bytes.resize(used + static_cast<std::size_t>(in.gcount()));
        if (!in) break;
        // Asking for as much as is already held doubles the buffer each time: 4096, 8192, then
        // 16384 bytes in total.
        block = bytes.size();
    }
    // Reaching the end of the file fails the stream too, so only bad() tells a read error from a
    // normal finish.
    if (in.bad()) throw FormatError("the file cannot be read");
    return bytes;
}

// Json::Parse's checks (depth, numbers, positions), as the tree the data asset factories take.
nlohmann::json ParseJson(const std::string& text) {
    return nlohmann::json(Json::Parse(text));
}

// Callers pass a field they have just met while iterating, so at() finds it. Zero is refused along
// with negative and non-numeric values.
float PositiveNumber(const nlohmann::json& object, const char* field) {
    const auto& value = object.at(field);
    if (!value.is_number() || value.get<double>() <= 0.0)
        throw FormatError(std::string("field '") + field + "' must be a positive number");
    return value.get<float>();
}

// A sprite from its PNG, its sidecar, or both.
std::unique_ptr<Object> BuildSprite(const AssetLoadContext& context, std::optional<std::filesystem::path> png,
                                    std::optional<std::filesystem::path> sidecar) {
    // The zero size means "not known yet"; the check before the return relies on it.
    auto sprite = std::make_unique<Sprite>(context.name, Vector2::Zero());
    std::optional<Vector2> sidecarSize;
    if (sidecar) {
        nlohmann::json json = ParseJson(Utf8::Decode(ReadFile(*sidecar)));
        if (!json.is_object()) throw FormatError("a sprite sidecar must be a JSON object");
        std::optional<float> width, height;
        for (const auto& [key, value] : json.items()) {
            if (key == "name") {
                if (!value.is_string() || value.get<std::string>().empty())
                    throw FormatError("field 'name' must be a non-empty string");
                sprite->SetName(value.get<std::string>());
            } else if (key == "width") {
                width = PositiveNumber(json, "width");
            } else if (key == "height") {
                height = PositiveNumber(json, "height");
            } else if (key == "pixelsPerUnit") {
                sprite->SetPixelsPerUnit(PositiveNumber(json, "pixelsPerUnit"));
            } else if (key == "pivot") {
                if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                    throw FormatError("field 'pivot' must be an array of two numbers");
                sprite->SetPivot({value[0].get<float>(), value[1].get<float>()});
            } else if (key == "texture") {
                if (!value.is_string()) throw FormatError("field 'texture' must be a string");
                // A value such as "../a.png" gives nullopt, and "." gives an empty string that
                // would name the folder itself. Both are refused.
                auto relative = NormalizeAssetPath(value.get<std::string>());
                if (!relative || relative->empty())
                    throw FormatError("field 'texture' must stay inside the sprite's folder");
                // Replaces the PNG passed in, so a named texture wins over the file that shares
                // the sprite's name. Unlike asset paths, this value includes the extension.
                png = sidecar->parent_path() / *relative;
            } else {
                // Only a warning, so a sidecar with an extra field still loads.
                Log::Warning("[Resources] Unknown field '" + key + "' in '" + sidecar->string() + "'");
            }
        }
        // The next line reads both values after testing width alone, so this check has to come
        // first.
        if (width.has_value() != height.has_value()) throw FormatError("fields 'width' and 'height' go together");
        if (width) sidecarSize = Vector2(*width, *height);
    }
    if (png && std::filesystem::is_regular_file(*png)) {
        sprite->SetTextureFile(*png);
        // The sidecar's size takes precedence over the image's own, and the PNG is then not read
        // here.
        if (!sidecarSize) {
            auto size = ReadPngSize(ReadFile(*png));
            if (!size) throw FormatError("'" + png->string() + "' is not a PNG image or its header is cut short");
            sprite->SetSize({static_cast<float>(size->width), static_cast<float>(size->height)});
        }
    } else if (png && !sidecar) {
        // Without a sidecar, the missing PNG is the very file being loaded. With one, the path
        // normally comes from "texture", so the other message names that field.
        throw FormatError("the file cannot be opened");
    } else if (png) {
        throw FormatError("field 'texture': '" + png->string() + "' does not exist");
    }
    if (sidecarSize) sprite->SetSize(*sidecarSize);
    // Catches a sidecar that gives no size and has no PNG to take one from.
    if (sprite->Size() == Vector2::Zero())
        throw FormatError("the sprite has no size: give 'width' and 'height' or a PNG beside it");
    return sprite;
}

} // namespace

std::vector<std::byte> AssetLoadContext::ReadBytes() const { return ReadFile(file); }

std::string AssetLoadContext::ReadText() const { return Utf8::Decode(ReadFile(file)); }

ResourceLoaders::ResourceLoaders() {
    // The bytes are passed on undecoded, so content that is not valid UTF-8 does not fail in this
    // loader.
    AddUntyped({".json", ".txt", ".xml", ".bytes"}, [](const AssetLoadContext& context) -> std::unique_ptr<Object> {
        return std::make_unique<TextAsset>(context.name, context.ReadBytes());
    });
    AddUntyped({".asset.json"}, [this](const AssetLoadContext& context) { return LoadDataAsset(context); });
    // Loading "hero.png" picks up "hero.sprite.json" when it exists, and the loader after this one
    // does the reverse, so the sidecar's settings apply either way.
    AddUntyped({".png"}, [](const AssetLoadContext& context) {
        auto sidecar = context.file.parent_path() / (context.name + ".sprite.json");
        return BuildSprite(context, context.file,
                           std::filesystem::is_regular_file(sidecar) ? std::optional(sidecar) : std::nullopt);
    });
    AddUntyped({".sprite.json"}, [](const AssetLoadContext& context) {
        auto png = context.file.parent_path() / (context.name + ".png");
        return BuildSprite(context, std::filesystem::is_regular_file(png) ? std::optional(png) : std::nullopt,
                           context.file);
    });
}

ResourceLoaders& ResourceLoaders::CurrentLoaders() {
    AssetDatabase* database = AssetDatabase::Current();
    if (!database) throw InvalidOperationError("No asset database is bound");
    return database->Loaders();
}

void ResourceLoaders::AddUntyped(const std::vector<std::string>& extensions, AssetLoader loader) {
    for (const auto& extension : extensions) {
        // A lone "." is refused as well. Entries ahead of a bad one are already registered when
        // this throws.
        if (extension.size() < 2 || extension.front() != '.')
            throw ArgumentError("Resource loader extension '" + extension + "' must start with '.'");
        // Stored in lower case because Find searches with a lowered file name.
        byExtension_[ToLower(extension)] = loader;
    }
}

void ResourceLoaders::AddDataTypeUntyped(std::string typeName, DataFactory factory) {
    if (typeName.empty()) throw ArgumentError("Data asset type name is empty");
    // Registering a type name again replaces its factory.
    dataTypes_[std::move(typeName)] = std::move(factory);
}

const AssetLoader* ResourceLoaders::Find(std::string_view fileName, std::string* matchedExtension) const {
    std::string lower = ToLower(fileName);
    // The longest registered suffix wins; try each '.' from the left.
    for (std::size_t dot = lower.find('.'); dot != std::string::npos; dot = lower.find('.', dot + 1)) {
        if (dot == 0) continue;  // a hidden file's leading dot is part of its name
        // "Zombie.prefab.json" is tried as ".prefab.json", then as ".json". The leftmost dot gives
        // the longest suffix, so the first hit is the answer.
        auto it = byExtension_.find(lower.substr(dot));
        if (it != byExtension_.end()) {
            if (matchedExtension) *matchedExtension = it->first;
            // Points into the map. Later insertions leave the pointer valid, but registering the
            // same extension again changes the loader it refers to.
            return &it->second;
        }
    }
    return nullptr;
}

bool ResourceLoaders::HasDataType(std::string_view typeName) const {
    return dataTypes_.contains(std::string(typeName));
}

std::unique_ptr<Object> ResourceLoaders::LoadDataAsset(const AssetLoadContext& context) const {
    nlohmann::json json = ParseJson(context.ReadText());
    if (!json.is_object()) throw FormatError("a data asset must be a JSON object");
    auto type = json.find("$type");
    if (type == json.end()) throw FormatError("field '$type' is missing");
    if (!type->is_string()) throw FormatError("field '$type' must be a string");
    auto factory = dataTypes_.find(type->get<std::string>());
    if (factory == dataTypes_.end())
        throw FormatError("field '$type': '" + type->get<std::string>() + "' is not a registered data asset type");
    static const nlohmann::json kNoFields = nlohmann::json::object();
    auto fields = json.find("fields");
    // Leaving "fields" out is allowed, but an explicit null is not: when present, it must be an
    // object.
    if (fields != json.end() && !fields->is_object()) throw FormatError("field 'fields' must be an object");
    // The binder runs inside this call, before the name and type name are set below, so it cannot
    // rely on either.
    std::unique_ptr<DataAsset> asset = factory->second(fields != json.end() ? *fields : kNoFields);
    asset->SetName(context.name);
    asset->dataTypeName_ = type->get<std::string>();
    return asset;
}

} // namespace platform
