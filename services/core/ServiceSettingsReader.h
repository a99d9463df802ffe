#pragma once
// Reads the service settings collection from its JSON file
// (content/settings/services.json):
//
//   {"ServiceSettingsList": [
//     {"IsEnabled": true, "ServiceTypeName": "Services.Time.TimeService, Services",
//      "IsNecessary": true,                                  // optional
//      "ConcreteSettings": [{"$type": "Services.Time.TimeServiceSettings", "Behaviour": "Local"}]}
//   ]}
//
// Behaviour-settings objects are made by the readers registered under their
// "$type". Every problem is logged as an error that names the entry and what
// was wrong, and only that entry is dropped: an unknown settings type or an
// unknown behaviour removes its entry, the other services still start. A
// service name that no registered class answers to is kept; the services
// manager reports and skips it when it builds the services.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettingsCollection.h"

namespace services {

// Makes one behaviour-settings object from its JSON members. On a problem it
// returns null and writes what was wrong to `error`.
using ConcreteSettingsReader = std::unique_ptr<IConcreteSettings> (*)(const nlohmann::json& fields, std::string& error);

class ConcreteSettingsTypes {
public:
    // The behaviour-settings types of this library.
    static ConcreteSettingsTypes Builtin();

    void Register(std::string typeName, ConcreteSettingsReader reader);
    ConcreteSettingsReader Find(std::string_view typeName) const;

private:
    std::map<std::string, ConcreteSettingsReader, std::less<>> readers_;
};

class ServiceSettingsReader {
public:
    ServiceSettingsReader(const platform::TypeRegistry& types, const ConcreteSettingsTypes& settingsTypes)
        : types_(types), settingsTypes_(settingsTypes) {}

    // A text that is not a JSON object with a "ServiceSettingsList" array logs an
    // error and gives an empty collection.
    ServiceSettingsCollection Read(std::string_view jsonText, std::string_view sourceName = "services.json") const;
    // A missing or unreadable file logs an error naming it and gives an empty
    // collection.
    ServiceSettingsCollection ReadFile(const std::filesystem::path& path) const;

private:
    const platform::TypeRegistry& types_;
    const ConcreteSettingsTypes& settingsTypes_;
};

} // namespace services
