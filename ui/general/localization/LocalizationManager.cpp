/*
 * Serves localisation through static functions that combine the scene's manager, which holds the
 * databases, with engine-wide state, which holds the current choice and the language list.
 * OnCreated starts with the default database as the current one and gathers the languages;
 * SetLanguage or SetDatabase then changes the choice. The functions accept a missing manager or
 * engine and return empty results or skip the write.
 */
#include "ui/general/localization/LocalizationManager.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Guid.h"
#include "ui/general/EngineState.h"
#include "ui/general/TessaryLogger.h"

namespace game::general {
namespace {

// What outlives the manager: the current database and the language list.
struct LocalizationState {
    // Weak, so a destroyed database reads as none and lookups use the default one.
    platform::WeakRef<LocalizationDatabase> current;
    std::vector<std::string> languages;
};

// Null without a running engine, so callers must check it.
LocalizationState* State() { return platform::Engine::CurrentOrNull() ? &EngineState<LocalizationState>() : nullptr; }

}  // namespace

LocalizationDatabase* LocalizationManager::DefaultDatabase() {
    LocalizationManager* manager = instance();
    return manager ? manager->defaultDatabase.Get() : nullptr;
}

void LocalizationManager::SetDefaultDatabase(LocalizationDatabase* database) {
    LocalizationManager* manager = instance();
    if (!manager) {
        TessaryLogger::LogError(
            "Trying to set default database, but no manager instance was found (add the manager to the _Managers "
            "object!");
        return;
    }
    manager->defaultDatabase = database;
}

LocalizationDatabase* LocalizationManager::CurrentDatabase() {
    LocalizationState* state = State();
    return state ? state->current.Get() : nullptr;
}

std::string LocalizationManager::CurrentLanguage() {
    LocalizationDatabase* current = CurrentDatabase();
    return current ? current->LanguageIdentifier() : std::string();
}

std::vector<std::string> LocalizationManager::Languages() {
    LocalizationState* state = State();
    return state ? state->languages : std::vector<std::string>{};
}

std::vector<LocalizationDatabase*> LocalizationManager::Databases() {
    std::vector<LocalizationDatabase*> out;
    // Entries that no longer resolve stay in the result as null, so callers must check each
    // pointer.
    if (LocalizationManager* manager = instance())
        for (const auto& database : manager->databases) out.push_back(database.Get());
    return out;
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view notFound) {
    LocalizationDatabase* current = CurrentDatabase();
    // Asking ContainsString first keeps the fallback reachable: if the key is in the default
    // database alone, the current one would answer with notFound and end the search.
    if (current && current->ContainsString(key)) return current->GetString(key, notFound);
    if (LocalizationDatabase* fallback = DefaultDatabase()) return fallback->GetString(key, notFound);
    return std::string(notFound);
}

LocalizationDatabase* LocalizationManager::GetDatabaseByLanguage(std::string_view lang) {
    LocalizationManager* manager = instance();
    if (!manager) return nullptr;
    for (const auto& entry : manager->databases) {
        LocalizationDatabase* database = entry.Get();
        if (database && database->LanguageIdentifier() == lang) return database;
    }
    return nullptr;
}

void LocalizationManager::SetLanguage(std::string_view lang) {
    LocalizationDatabase* found = GetDatabaseByLanguage(lang);
    // Done before the check, so an unknown language clears the current database and later lookups
    // read the default one.
    SetDatabase(found);
    if (!found)
        TessaryLogger::LogWarning("Couldn't find localization database with language identifier \"" +
                                  std::string(lang) + "\"");
}

void LocalizationManager::SetDatabase(LocalizationDatabase* database) {
    if (LocalizationState* state = State()) state->current = database;
}

std::string LocalizationManager::CreateNewLocalizedString(std::string_view defaultValue) {
    std::string key = platform::Guid::NewGuid().ToString();
    // An empty defaultValue stores nothing, because SetString treats it as a removal; the new key
    // is still returned.
    if (LocalizationDatabase* fallback = DefaultDatabase()) fallback->SetString(key, defaultValue);
    if (LocalizationDatabase* current = CurrentDatabase()) current->SetString(key, defaultValue);
    return key;
}

std::string LocalizationManager::CreateNewLocalizedObject(platform::Object* defaultValue) {
    std::string key = platform::Guid::NewGuid().ToString();
    // A null defaultValue likewise leaves the key without an entry in either database.
    if (LocalizationDatabase* fallback = DefaultDatabase()) fallback->SetObject(key, defaultValue);
    if (LocalizationDatabase* current = CurrentDatabase()) current->SetObject(key, defaultValue);
    return key;
}

void LocalizationManager::OnCreated() {
    ManagerBase::OnCreated();
    // Replaces a language chosen earlier, as the state outlives the previous manager.
    SetDatabase(defaultDatabase.Get());
    // An empty text under "NO_KEY" removes that key from every listed database.
    std::vector<std::string> languages;
    for (const auto& entry : databases) {
        // Unresolved entries are skipped, so Languages() can be shorter than Databases() and their
        // indexes need not match.
        if (LocalizationDatabase* database = entry.Get()) {
            database->SetString(kNoKey, "");
            languages.push_back(database->LanguageIdentifier());
        }
    }
    // Replaces the whole list rather than adding to the one an earlier manager left.
    if (LocalizationState* state = State()) state->languages = std::move(languages);
}

std::string LocalizedString::message() const { return LocalizationManager::GetString(key_, ""); }

void LocalizedString::SetMessage(std::string_view value) const {
    // Writes to the current database, while message() can also read the default. Storing ""
    // removes the key here, after which message() may show the default database's text.
    if (LocalizationDatabase* current = LocalizationManager::CurrentDatabase()) current->SetString(key_, value);
}

}  // namespace game::general
