/*
 * Turns the JSON settings of the mediation ads into typed objects and checks them on the way. Read
 * walks platforms, then their units, and passes each unit to ReadUnit, which relies on the small
 * readers for texts, seconds and enums. The first bad value stops everything: its reader writes an
 * error that starts with the position of the item, and Read returns null, so no half-read settings
 * get out. Optional fields that are absent keep the defaults of their structs.
 */
#include "services/ads/mediation/MediationAdsSettings.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/engine/Application.h"

namespace services {

namespace {

// A name of `names` or its number (first + index); false otherwise.
template <class E, std::size_t N>
bool ReadEnum(const nlohmann::json& value, const std::array<std::string_view, N>& names, int first, E& out) {
    // Only whole JSON numbers count here; 2.0 is stored as a floating-point number, so it falls
    // through and is refused.
    if (value.is_number_integer()) {
        const long long number = value.get<long long>();
        // With first 1 and four names, 1 to 4 pass while 0 and 5 are refused, so the cast below
        // yields only listed enum values.
        if (number < first || number >= first + static_cast<long long>(N)) return false;
        out = static_cast<E>(number);
        return true;
    }
    if (!value.is_string()) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (value.get<std::string>() == names[i]) {
            // For the formats, "Rewarded" is at index 2 and first is 1, which gives 3, the enum's
            // number. The name array must therefore follow the enum's order without gaps.
            out = static_cast<E>(first + static_cast<int>(i));
            return true;
        }
    return false;
}

// A missing or null field is a success that leaves value as it was, so the caller's default
// stands. Only a value of another type is an error.
bool ReadText(const nlohmann::json& object, const char* name, std::string& value, std::string& error,
              const std::string& where) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = where + "\"" + name + "\" must be a text";
        return false;
    }
    value = it->get<std::string>();
    return true;
}

bool ReadSeconds(const nlohmann::json& object, const char* name, float& value, std::string& error,
                 const std::string& where) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    // The type test must come first, because get throws on a value that is not a number. Both ends
    // of the range are accepted, so 0 is a valid time.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 || it->get<double>() > 1e6) {
        error = where + "\"" + name + "\" must be a number of seconds from 0 to 1000000";
        return false;
    }
    value = it->get<float>();
    return true;
}

// Fills unit in place and may leave it partly filled on failure, so the caller must drop it when
// this returns false. Without an "AdUnit" the unit is still accepted, but it has no format and no
// requester can be created for it.
bool ReadUnit(const nlohmann::json& item, MediationUnitSettings& unit, std::string& error, const std::string& where) {
    if (!item.is_object()) {
        error = where + "\"Unit\" must be an object";
        return false;
    }
    if (auto adUnit = item.find("AdUnit"); adUnit != item.end() && !adUnit->is_null()) {
        if (!adUnit->is_object()) {
            error = where + "\"AdUnit\" must be an object";
            return false;
        }
        // Read into a local first, so unit gets an ad unit only when its texts and format have all
        // passed.
        MediationAdUnit read;
        if (!ReadText(*adUnit, "Id", read.Id, error, where) ||
            !ReadText(*adUnit, "PlacementName", read.PlacementName, error, where))
            return false;
        static constexpr std::array<std::string_view, 4> kFormats = {"AppOpen", "Interstitial", "Rewarded", "Banner"};
        // The format is required although the struct has a default. The contains test guards the
        // lookup, since indexing a const JSON object with a missing key is undefined.
        if (!adUnit->contains("Format") || !ReadEnum((*adUnit)["Format"], kFormats, 1, read.Format)) {
            error = where + "\"Format\" must be AppOpen, Interstitial, Rewarded, Banner or 1 to 4";
            return false;
        }
        unit.AdUnit = std::move(read);
    }
    if (!ReadSeconds(item, "MaxTime", unit.MaxTime, error, where) ||
        !ReadSeconds(item, "MaxRequestTime", unit.MaxRequestTime, error, where))
        return false;
    // A "Banner" that is not an object is passed over without an error, because find on such a
    // value returns end.
    if (auto banner = item.find("Banner"); banner != item.end() && !banner->is_null()) {
        if (auto position = banner->find("Position"); position != banner->end()) {
            // Unlike the optional texts and times, a null position is an error, and names such as
            // "TopLeft" are not accepted.
            if (!position->is_number_integer() || position->get<long long>() < 0 || position->get<long long>() > 8) {
                error = where + "\"Position\" must be a whole number from 0 to 8";
                return false;
            }
            unit.BannerSettings.Position = static_cast<AdViewPosition>(position->get<int>());
        }
        if (auto color = banner->find("Color"); color != banner->end()) {
            if (!color->is_array() || color->size() != 4) {
                error = where + "\"Color\" must be four numbers";
                return false;
            }
            for (std::size_t i = 0; i < 4; ++i) {
                if (!(*color)[i].is_number()) {
                    error = where + "\"Color\" must be four numbers";
                    return false;
                }
                unit.BannerSettings.Color[i] = (*color)[i].get<float>();
            }
        }
    }
    return true;
}

} // namespace

bool MediationPlatformSettings::IsPlatform(platform::RuntimePlatform platform) const {
    switch (platform) {
    case platform::RuntimePlatform::OSXPlayer:
    case platform::RuntimePlatform::IPhonePlayer: return Target == MediationPlatformTarget::IOS;
    case platform::RuntimePlatform::Android: return Target == MediationPlatformTarget::Android;
    // Other platforms, the editor among them, match neither target.
    default: return false;
    }
}

// Returns the settings, or null with error set; on success error is not written. An empty
// "Platforms" array is valid and gives settings without platforms.
std::unique_ptr<IConcreteSettings> MediationAdsSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto list = fields.find("Platforms");
    if (list == fields.end() || !list->is_array()) {
        error = "\"Platforms\" must be an array";
        return nullptr;
    }
    auto settings = std::make_unique<MediationAdsSettings>();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        // Indexes count from 0, and units add their own part, so the third unit of the first
        // platform reports "platform [0]: unit [2]: ".
        const std::string where = "platform [" + std::to_string(i) + "]: ";
        if (!item.is_object()) {
            error = where + "not a JSON object";
            return nullptr;
        }
        auto platformSettings = std::make_unique<MediationPlatformSettings>();
        if (!ReadText(item, "Name", platformSettings->Name, error, where) ||
            !ReadText(item, "AppIdentifier", platformSettings->AppIdentifier, error, where))
            return nullptr;
        static constexpr std::array<std::string_view, 2> kTargets = {"Android", "IOS"};
        if (!item.contains("Target") || !ReadEnum(item["Target"], kTargets, 1, platformSettings->Target)) {
            error = where + "\"Target\" must be Android, IOS, 1 or 2";
            return nullptr;
        }
        if (auto units = item.find("Units"); units != item.end() && !units->is_null()) {
            if (!units->is_array()) {
                error = where + "\"Units\" must be an array";
                return nullptr;
            }
            for (std::size_t j = 0; j < units->size(); ++j) {
                const auto& entry = (*units)[j];
                const std::string at = where + "unit [" + std::to_string(j) + "]: ";
                // The checks run left to right so that "Placements" is only indexed once it is
                // known to exist.
                if (!entry.is_object() || !entry.contains("Placements") || !entry["Placements"].is_array() ||
                    !entry.contains("Unit")) {
                    error = at + "must be an object with \"Placements\" and \"Unit\"";
                    return nullptr;
                }
                std::vector<std::string> keys;
                // One unit may serve several placements. An empty list passes, and repeated ids
                // are not checked here.
                for (const auto& key : entry["Placements"]) {
                    if (!key.is_string() || key.get<std::string>().empty()) {
                        error = at + "a placement id must be a non-empty text";
                        return nullptr;
                    }
                    keys.push_back(key.get<std::string>());
                }
                MediationUnitSettings unit;
                if (!ReadUnit(entry["Unit"], unit, error, at)) return nullptr;
                platformSettings->Placements.Add(std::move(keys), std::move(unit));
            }
        }
        // Runs once per platform after its last unit is added, also when it has no units.
        platformSettings->Placements.RebuildViews();
        settings->Platforms.Add(std::move(platformSettings));
    }
    return settings;
}

} // namespace services
