/*
 * Keeps texts and asset references in two maps and answers lookups by key. The loader registered
 * here copies the JSON text and the object list from an asset file, then Load decodes them into
 * data_.
 */
#include "ui/general/localization/LocalizationDatabase.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/codec/JsonRecord.h"
#include "ui/general/serialization/JsonAssetCodec.h"

HF_JSON_INSTANTIATE(game::general::LocalizationDatabaseData);

namespace game::general {

// Tests presence, not content: a fresh database contains "NO_KEY" although its text is empty.
bool LocalizationDatabase::ContainsString(std::string_view key) const {
    return !key.empty() && data_.strings.find(std::string(key)) != data_.strings.end();
}

// A key whose reference yields no object counts as absent, so the manager's lookup goes on to the
// default database.
bool LocalizationDatabase::ContainsObject(std::string_view key) const { return FindObject(key) != nullptr; }

std::string LocalizationDatabase::GetString(std::string_view key, std::string_view notFound) const {
    if (key.empty()) return std::string(notFound);
    auto it = data_.strings.find(std::string(key));
    return it == data_.strings.end() ? std::string(notFound) : it->second;
}

void LocalizationDatabase::SetString(std::string_view key, std::string_view msg) {
    if (key.empty()) return;
    if (msg.empty()) {
        RemoveString(key);
        return;
    }
    // Adds the key or replaces its earlier text.
    data_.strings[std::string(key)] = std::string(msg);
}

void LocalizationDatabase::RemoveString(std::string_view key) {
    if (!key.empty()) data_.strings.erase(std::string(key));
}

platform::Object* LocalizationDatabase::FindObject(std::string_view key) const {
    if (key.empty()) return nullptr;
    auto it = data_.objects.find(std::string(key));
    return it == data_.objects.end() ? nullptr : it->second.objectVal();
}

void LocalizationDatabase::SetObject(std::string_view key, platform::Object* obj) {
    if (key.empty()) return;
    if (!obj) {
        RemoveObject(key);
        return;
    }
    data_.objects[std::string(key)].SetObjectVal(obj);
}

void LocalizationDatabase::RemoveObject(std::string_view key) {
    if (!key.empty()) data_.objects.erase(std::string(key));
}

bool LocalizationDatabase::Load() { return LoadInto(data_); }

void LocalizationDatabase::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<LocalizationDatabase>(
        std::string(platform::TypeOf<LocalizationDatabase>().fullName),
        [](const nlohmann::json& fields, LocalizationDatabase& database) {
            // A missing or non-string field leaves the default "{}".
            if (auto it = fields.find("serializedJson"); it != fields.end() && it->is_string())
                database.serializedJson = it->get<std::string>();
            if (auto it = fields.find("objectReferences"); it != fields.end() && it->is_array()) {
                for (const auto& path : *it) {
                    platform::Object* object =
                        path.is_string() ? platform::Resources::Load<platform::Object>(path.get<std::string>()) : nullptr;
                    // Null is appended too, because the JSON refers to objects by index: in ["a",
                    // null, "b"], "b" must stay at index 2.
                    database.objectReferences.emplace_back(object);
                }
            }
            // Runs last, since decoding needs both the text and the complete object list.
            database.Load();
        });
}

}  // namespace game::general
