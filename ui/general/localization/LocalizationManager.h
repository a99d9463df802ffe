#pragma once
// The package's own localisation: the default database, the listed databases,
// and which one is current. Lookups try the current database for the keys it
// holds, then the default database, then give the caller's not-found value.
// Without a manager in the scene no database is used.
//
// The current database and the language list live in the running engine's
// slot (they outlive scene changes, and each engine starts with none).

#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ManagerBase.h"
#include "ui/general/localization/LocalizationDatabase.h"

namespace platform {
class AudioClip;
class Sprite;
class Texture2D;
}  // namespace platform

namespace game::general {

class LocalizationManager : public ManagerBase<LocalizationManager> {
    HF_TYPE_BODY(LocalizationManager)
public:
    static constexpr std::string_view kNoKey = "NO_KEY";

    // Set in the scene; assets are owned by the asset database.
    platform::WeakRef<LocalizationDatabase> defaultDatabase;
    std::vector<platform::WeakRef<LocalizationDatabase>> databases;

    // The manager's default database; none without a manager.
    static LocalizationDatabase* DefaultDatabase();
    // Without a manager logs the error and changes nothing.
    static void SetDefaultDatabase(LocalizationDatabase* database);

    static LocalizationDatabase* CurrentDatabase();
    // The current database's language, or "" without one.
    static std::string CurrentLanguage();
    // The languages of the databases, gathered when the manager was created.
    static std::vector<std::string> Languages();
    static std::vector<LocalizationDatabase*> Databases();

    static std::string GetString(std::string_view key, std::string_view notFound);
    template <class T>
    static T* GetObject(std::string_view key, T* notFound) {
        LocalizationDatabase* current = CurrentDatabase();
        if (current && current->ContainsObject(key)) return current->GetObject<T>(key, notFound);
        if (LocalizationDatabase* fallback = DefaultDatabase()) return fallback->GetObject<T>(key, notFound);
        return notFound;
    }

    // The first listed database of that language (ordinal), or none.
    static LocalizationDatabase* GetDatabaseByLanguage(std::string_view lang);
    // An unknown language logs a warning and leaves no current database.
    static void SetLanguage(std::string_view lang);
    static void SetDatabase(LocalizationDatabase* database);

    // A new key (a GUID in its "D" text form) holding defaultValue in the default
    // and the current database (where there is one).
    static std::string CreateNewLocalizedString(std::string_view defaultValue);
    static std::string CreateNewLocalizedObject(platform::Object* defaultValue);

protected:
    void OnCreated() override;
};
HF_TYPE(LocalizationManager, "Tessary.General.Localization.LocalizationManager", HF_BASES(platform::Behaviour))
HF_RECORD(LocalizationManager, defaultDatabase, databases)

// A text looked up by key when read; "NO_KEY" reads as an empty text.
class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    // The text of the key, or "".
    std::string message() const;
    // Stores the text in the current database (when there is one).
    void SetMessage(std::string_view value) const;
    std::string ToString() const { return message(); }

private:
    std::string key_ = std::string(LocalizationManager::kNoKey);
};

// An engine asset of type T looked up by key when read.
template <class T>
class LocalizedObjectBase {
public:
    LocalizedObjectBase() = default;
    explicit LocalizedObjectBase(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    T* val() const { return LocalizationManager::GetObject<T>(key_, nullptr); }
    // Stores it in the current database (when there is one).
    void SetVal(T* value) const {
        if (LocalizationDatabase* current = LocalizationManager::CurrentDatabase()) current->SetObject(key_, value);
    }

private:
    std::string key_;
};

using LocalizedObject = LocalizedObjectBase<platform::Object>;
using LocalizedSprite = LocalizedObjectBase<platform::Sprite>;
using LocalizedTexture2D = LocalizedObjectBase<platform::Texture2D>;
using LocalizedAudioClip = LocalizedObjectBase<platform::AudioClip>;

}  // namespace game::general
