/*
 * Turns the authored JSON list into owned settings objects. The loader registered with the asset
 * database walks the "settings" list and passes each element to ReadEntry, which finds the type by
 * name, creates the object, names it and lets it read its own fields. Add then stores the result,
 * so collection order is author order. Errors travel as ArgumentError, with the entry's zero-based
 * index put in front.
 */
#include "framework/settings/FrameworkSettingsCollection.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/settings/BalancePathsSettings.h"
#include "framework/settings/IntegerSettings.h"
#include "framework/settings/PlatformSettings.h"
#include "framework/settings/TextPairSettings.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Errors.h"

namespace framework {

namespace {

// The settings types an entry may name.
const platform::TypeInfo* FindSettingsType(std::string_view fullName) {
    // A new settings type must be listed here before an entry can name it. The match is on the
    // exact full name, and each listed type must derive from FrameworkSettings, because ReadEntry
    // casts the created object to it.
    static const platform::TypeInfo* const kTypes[] = {
        &platform::TypeOf<BalancePathsSettings>(),
        &platform::TypeOf<TextPairSettings>(),
        &platform::TypeOf<IntegerSettings>(),
        &platform::TypeOf<PlatformSettings>(),
    };
    for (const platform::TypeInfo* type : kTypes)
        if (type->fullName == fullName) return type;
    return nullptr;
}

std::unique_ptr<FrameworkSettings> ReadEntry(const nlohmann::json& entry, std::size_t index) {
    // Counted from zero: a fault in the second entry is reported as "settings entry 1".
    const std::string where = "settings entry " + std::to_string(index);
    if (!entry.is_object()) throw platform::ArgumentError(where + " is not an object");
    const auto typeName = entry.find("$type");
    if (typeName == entry.end() || !typeName->is_string())
        throw platform::ArgumentError(where + " names no \"$type\"");
    const platform::TypeInfo* type = FindSettingsType(typeName->get<std::string>());
    if (!type)
        throw platform::ArgumentError(where + ": \"" + typeName->get<std::string>() + "\" is not a settings type");

    std::unique_ptr<platform::Object> created = type->Create();
    std::unique_ptr<FrameworkSettings> settings(dynamic_cast<FrameworkSettings*>(created.release()));
    // The default name goes in first, so an entry without "name" keeps it.
    settings->SetName(std::string(type->shortName));
    if (const auto name = entry.find("name"); name != entry.end()) {
        if (!name->is_string()) throw platform::ArgumentError(where + ": \"name\" must be a text");
        settings->SetName(name->get<std::string>());
    }
    if (const auto fields = entry.find("fields"); fields != entry.end()) {
        if (!fields->is_object()) throw platform::ArgumentError(where + ": \"fields\" must be an object");
        try {
            settings->ReadFields(*fields);
        } catch (const platform::ArgumentError& error) {
            // Field readers know the type and the key but not the position in the list, so the
            // index is added here. Other exception types pass through unchanged.
            throw platform::ArgumentError(where + ": " + error.what());
        }
    }
    return settings;
}

} // namespace

FrameworkSettings& FrameworkSettingsCollection::Add(std::unique_ptr<FrameworkSettings> settings) {
    // The reference is taken before the move, which leaves the parameter null; the argument itself
    // must not be null. The pointer kept in items_ stays valid when owned_ grows, since only the
    // unique_ptrs move, not the objects.
    FrameworkSettings& added = *settings;
    owned_.push_back(std::move(settings));
    items_.push_back(&added);
    return added;
}

void RegisterFrameworkSettingsAssetType(platform::AssetDatabase& database) {
    database.Loaders().AddDataType<FrameworkSettingsCollection>(
        std::string(platform::TypeOf<FrameworkSettingsCollection>().fullName),
        [](const nlohmann::json& fields, FrameworkSettingsCollection& collection) {
            // A description that is not a text is ignored, whereas a "settings" value that is not
            // a list fails the load. A missing list gives no entries.
            if (const auto it = fields.find("description"); it != fields.end() && it->is_string())
                collection.description = it->get<std::string>();
            const auto list = fields.find("settings");
            if (list == fields.end()) return;
            if (!list->is_array()) throw platform::ArgumentError("\"settings\" must be a list of entries");
            for (std::size_t i = 0; i < list->size(); ++i) collection.Add(ReadEntry((*list)[i], i));
        });
}

} // namespace framework
