#pragma once
// One language's texts and engine assets under string keys. Empty keys are
// never stored, found or removed; storing an empty text or no object removes
// the key. A fresh database holds "NO_KEY" with an empty text.

#include <map>
#include <string>
#include <string_view>

#include "platform/codec/Record.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/localization/SerializedAsset.h"
#include "ui/general/serialization/Asset.h"

namespace game::general {

// The stored members of a database, in their JSON form.
struct LocalizationDatabaseData {
    std::string LanguageIdentifier = "en-US";
    std::map<std::string, std::string> strings{{"NO_KEY", ""}};
    std::map<std::string, Asset<platform::Object>> objects;
};
HF_RECORD(LocalizationDatabaseData, LanguageIdentifier, strings, objects)

class LocalizationDatabase : public SerializedAsset {
    HF_TYPE_BODY(LocalizationDatabase)
public:
    const std::string& LanguageIdentifier() const { return data_.LanguageIdentifier; }
    void SetLanguageIdentifier(std::string language) { data_.LanguageIdentifier = std::move(language); }

    bool ContainsString(std::string_view key) const;
    bool ContainsObject(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view notFound) const;
    void SetString(std::string_view key, std::string_view msg);
    void RemoveString(std::string_view key);

    // The stored object as T; a stored object of another type throws ArgumentError.
    template <class T>
    T* GetObject(std::string_view key, T* notFound) const {
        platform::Object* stored = FindObject(key);
        if (!stored) return notFound;
        T* typed = dynamic_cast<T*>(stored);
        if (!typed) throw platform::ArgumentError("The object under " + std::string(key) + " is of another type");
        return typed;
    }
    void SetObject(std::string_view key, platform::Object* obj);
    void RemoveObject(std::string_view key);

    bool Load() override;

    // Lets the asset database load "Tessary.General.Localization.LocalizationDatabase" files:
    // {"serializedJson": text, "objectReferences": [asset path or null, ...]}.
    static void RegisterAssetType();

private:
    platform::Object* FindObject(std::string_view key) const;

    LocalizationDatabaseData data_;
};
HF_TYPE(LocalizationDatabase, "Tessary.General.Localization.LocalizationDatabase", HF_BASES(SerializedAsset))

}  // namespace game::general
