#pragma once
// The small records of the device services (the user agreement, the sign-in
// choice): one JSON object in the preferences store under the record type's
// full name. A missing text reads as the record's default; an unreadable one
// too, and its text is kept aside under the key + "_Unreadable" (with a
// warning) so that nothing the player stored is lost before it is rewritten.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace services {

class StoredDeviceRecord {
public:
    static constexpr std::string_view kUnreadableSuffix = "_Unreadable";

    // The stored object, or nullopt when missing or unreadable (no store bound
    // counts as missing). `tag` starts the warning ("[UserAgreementService]").
    static std::optional<nlohmann::json> Read(std::string_view key, std::string_view tag);
    // Writes the object and commits the store.
    static void Write(std::string_view key, const nlohmann::json& record);
    // Keeps the unreadable text aside and warns; used by readers whose object
    // parsed but whose members did not make sense.
    static void KeepAside(std::string_view key, std::string_view tag, std::string_view problem);
};

} // namespace services
