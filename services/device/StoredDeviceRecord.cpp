/*
 * Loads and saves one JSON object per preferences key. Read hands back only text that parses as an
 * object; other non-empty text goes through KeepAside first, which callers also use when the
 * members of a parsed object are wrong. Without a bound preferences store, each method returns
 * without doing anything.
 */
#include "services/device/StoredDeviceRecord.h"

#include <nlohmann/json.hpp>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

namespace services {

std::optional<nlohmann::json> StoredDeviceRecord::Read(std::string_view key, std::string_view tag) {
    if (!platform::PlayerPrefs::Current() || !platform::PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = platform::PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    // The false turns parse exceptions off, so broken text comes back as a discarded value, tested
    // below.
    nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        KeepAside(key, tag, "is not a JSON object");
        return std::nullopt;
    }
    return record;
}

void StoredDeviceRecord::Write(std::string_view key, const nlohmann::json& record) {
    if (!platform::PlayerPrefs::Current()) return;
    platform::PlayerPrefs::SetString(key, record.dump());
    platform::PlayerPrefs::Save();
}

// Copies whatever the key holds now, so it must run before a Write replaces that text. The key
// itself keeps its text, and a later call for the same key overwrites the earlier copy.
void StoredDeviceRecord::KeepAside(std::string_view key, std::string_view tag, std::string_view problem) {
    if (!platform::PlayerPrefs::Current()) return;
    const std::string aside = std::string(key) + std::string(kUnreadableSuffix);
    platform::PlayerPrefs::SetString(aside, platform::PlayerPrefs::GetString(key));
    platform::PlayerPrefs::Save();
    platform::Log::Warning(std::string(tag) + " The stored record '" + std::string(key) + "' " + std::string(problem) +
                           "; it reads as the default and its text is kept under '" + aside + "'");
}

} // namespace services
