/*
 * Turns the settings JSON into a collection, one entry at a time. ReadFile loads the bytes and
 * hands them to Read, which checks the text as a whole, then the entry's own members, then passes
 * the ConcreteSettings elements to the readers that ConcreteSettingsTypes holds for their "$type".
 * An entry is built in a local object and added only after all its parts were read, so the
 * collection never holds a half-read one. The registry and the reader table are held by reference
 * and must outlive the reader.
 */
#include "services/core/ServiceSettingsReader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/codec/Json.h"
#include "platform/runtime/Log.h"
#include "services/billing/BillingServiceSettings.h"
#include "services/billing/store/EngineBillingSettings.h"
#include "services/billing/BillingSettings.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/cloud/CloudServiceSettings.h"
#include "services/cloud/GameServicesSettings.h"
#include "services/device/AuthenticationServiceSettings.h"
#include "services/delivery/AssetDeliverySettings.h"
#include "services/device/AuthenticationSettings.h"
#include "services/device/CheckSpaceServiceSettings.h"
#include "services/device/AppUpdateSettings.h"
#include "services/device/ReviewSettings.h"
#include "services/cloud/AchievementsSettings.h"
#include "services/device/UserAgreementSettings.h"
#include "services/internet/InternetServiceSettings.h"
#include "services/notifications/NotificationServiceSettings.h"
#include "services/time/TimeServiceSettings.h"
#include "services/version/CheckVersionServiceSettings.h"

namespace services {

// A settings type missing from this table makes Read drop the entries that use it, so a new type
// needs a line here or a Register call by the caller.
ConcreteSettingsTypes ConcreteSettingsTypes::Builtin() {
    ConcreteSettingsTypes types;
    types.Register(std::string(InternetServiceSettings::kTypeName), &InternetServiceSettings::Read);
    types.Register(std::string(TimeServiceSettings::kTypeName), &TimeServiceSettings::Read);
    types.Register(std::string(BillingSettings::kTypeName), &BillingSettings::Read);
    types.Register(std::string(BillingServiceSettings::kTypeName), &BillingServiceSettings::Read);
    RegisterAdsSettingsTypes(types);
    // Cloud saves and sign-in.
    types.Register(std::string(GameServicesProbeSettings::kTypeName), &GameServicesProbeSettings::Read);
    types.Register(std::string(GameServicesStandInSettings::kTypeName), &GameServicesStandInSettings::Read);
    types.Register(std::string(AuthenticationServiceSettings::kTypeName), &AuthenticationServiceSettings::Read);
    types.Register(std::string(CloudServiceSettings::kTypeName), &CloudServiceSettings::Read);
    types.Register(std::string(AchievementsSettings::kTypeName), &AchievementsSettings::Read);
    RegisterAnalyticsSettingsTypes(types);
    types.Register(std::string(AssetDeliverySettings::kTypeName), &AssetDeliverySettings::Read);
    types.Register(std::string(EngineBillingSettings::kTypeName), &EngineBillingSettings::Read);
    // The start-up gates.
    types.Register(std::string(UserAgreementSettings::kTypeName), &UserAgreementSettings::Read);
    types.Register(std::string(CheckSpaceServiceSettings::kTypeName), &CheckSpaceServiceSettings::Read);
    types.Register(std::string(AuthenticationSettings::kTypeName), &AuthenticationSettings::Read);
    types.Register(std::string(CheckVersionServiceSettings::kTypeName), &CheckVersionServiceSettings::Read);
    types.Register(std::string(ReviewSettings::kTypeName), &ReviewSettings::Read);
    types.Register(std::string(AppUpdateSettings::kTypeName), &AppUpdateSettings::Read);
    // Local notifications.
    types.Register(std::string(NotificationServiceSettings::kTypeName), &NotificationServiceSettings::Read);
    return types;
}

void ConcreteSettingsTypes::Register(std::string typeName, ConcreteSettingsReader reader) {
    // Registering a name again replaces its earlier reader.
    readers_[std::move(typeName)] = reader;
}

ConcreteSettingsReader ConcreteSettingsTypes::Find(std::string_view typeName) const {
    // The map's std::less<> compares a string_view with the keys directly, so no temporary string
    // is made.
    auto it = readers_.find(typeName);
    return it == readers_.end() ? nullptr : it->second;
}

namespace {

// For source services.json, index 2, name X and the IsEnabled problem the line reads:
// [ServiceSettingsCollection] services.json: entry [2] 'X': "IsEnabled" must be true or false —
// entry skipped. An empty name leaves out the quoted part.
void Report(std::string_view source, std::size_t index, std::string_view name, std::string_view problem) {
    std::ostringstream text;
    text << ServiceSettingsCollection::kTag << " " << source << ": entry [" << index << "]";
    if (!name.empty()) text << " '" << name << "'";
    text << ": " << problem << " — entry skipped.";
    platform::Log::Error(text.str());
}

} // namespace

ServiceSettingsCollection ServiceSettingsReader::Read(std::string_view jsonText, std::string_view sourceName) const {
    ServiceSettingsCollection collection(&types_);
    try {
        // The house parser names the line and column of what is wrong (and refuses
        // numbers no double holds and runaway nesting); the entries are read below.
        (void)platform::Json::Parse(jsonText);
    } catch (const platform::FormatError& e) {
        platform::Log::Error(std::string(ServiceSettingsCollection::kTag) + " " + std::string(sourceName) + ": " +
                             e.what() + "; no services are set up.");
        return collection;
    }
    // With exceptions turned off, a failed parse comes back as a discarded value, which the next
    // test catches.
    nlohmann::json root = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    // The order matters: is_object() comes before contains(), and contains() before operator[],
    // which would insert a null member for a missing key in this non-const object.
    if (root.is_discarded() || !root.is_object() || !root.contains("ServiceSettingsList") ||
        !root["ServiceSettingsList"].is_array()) {
        platform::Log::Error(std::string(ServiceSettingsCollection::kTag) + " " + std::string(sourceName) +
                             ": not a JSON object with a \"ServiceSettingsList\" array; no services are set up.");
        return collection;
    }
    const auto& list = root["ServiceSettingsList"];
    // The index is the position in the JSON array, not in the collection: when entry [0] is
    // dropped, entry [1] becomes the collection's first but is still reported as [1].
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        if (!item.is_object()) {
            Report(sourceName, i, "", "not a JSON object");
            continue;
        }
        ServiceSettings entry;
        auto name = item.find("ServiceTypeName");
        // is_string() has to come before get<std::string>(), which throws on any other kind of
        // value.
        if (name == item.end() || !name->is_string() || name->get<std::string>().empty()) {
            Report(sourceName, i, "", "\"ServiceTypeName\" must be a non-empty text");
            continue;
        }
        entry.ServiceTypeName = name->get<std::string>();
        // Absent leaves the default of true; an explicit null is an error here, unlike for the two
        // members read below.
        if (auto enabled = item.find("IsEnabled"); enabled != item.end()) {
            if (!enabled->is_boolean()) {
                Report(sourceName, i, entry.ServiceTypeName, "\"IsEnabled\" must be true or false");
                continue;
            }
            entry.IsEnabled = enabled->get<bool>();
        }
        // Absent and null both leave the optional empty, which differs from false: empty means no
        // override.
        if (auto necessary = item.find("IsNecessary"); necessary != item.end() && !necessary->is_null()) {
            if (!necessary->is_boolean()) {
                Report(sourceName, i, entry.ServiceTypeName, "\"IsNecessary\" must be true or false");
                continue;
            }
            entry.IsNecessary = necessary->get<bool>();
        }
        // A continue inside the settings loop would only move to the next element, so this flag
        // carries a failure out to the entry.
        bool valid = true;
        if (auto settings = item.find("ConcreteSettings"); settings != item.end() && !settings->is_null()) {
            if (!settings->is_array()) {
                Report(sourceName, i, entry.ServiceTypeName, "\"ConcreteSettings\" must be an array");
                continue;
            }
            for (std::size_t j = 0; j < settings->size() && valid; ++j) {
                const auto& element = (*settings)[j];
                // An element that is no object, or has no text under "$type", gets an empty name
                // and goes through the same lookup instead of throwing.
                std::string typeName =
                    element.is_object() && element.contains("$type") && element["$type"].is_string()
                        ? element["$type"].get<std::string>()
                        : std::string();
                ConcreteSettingsReader reader = settingsTypes_.Find(typeName);
                if (!reader) {
                    Report(sourceName, i, entry.ServiceTypeName,
                           "settings [" + std::to_string(j) + "] has unknown settings type '" + typeName + "'");
                    valid = false;
                    break;
                }
                std::string error;
                std::unique_ptr<IConcreteSettings> read = reader(element, error);
                // One bad element costs the whole entry: with three elements and a fault in the
                // second, the report says settings [1], the third is not read, and the first,
                // already in entry, is destroyed with it.
                if (!read) {
                    Report(sourceName, i, entry.ServiceTypeName,
                           "settings [" + std::to_string(j) + "] '" + typeName + "': " + error);
                    valid = false;
                    break;
                }
                entry.ConcreteSettings.push_back(std::move(read));
            }
        }
        // Moved because the entry owns its settings objects through unique_ptr and cannot be
        // copied.
        if (valid) collection.Add(std::move(entry));
    }
    return collection;
}

ServiceSettingsCollection ServiceSettingsReader::ReadFile(const std::filesystem::path& path) const {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        platform::Log::Error(std::string(ServiceSettingsCollection::kTag) + " cannot read " + path.string() +
                             "; no services are set up.");
        return ServiceSettingsCollection(&types_);
    }
    std::ostringstream text;
    // An empty file gives an empty text, which Read logs as an error and answers with an empty
    // collection.
    text << file.rdbuf();
    return Read(text.str(), path.string());
}

} // namespace services
