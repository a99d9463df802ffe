/*
 * Converts the entry list to pairs and back, keeping the order. Reading is strict: one bad entry
 * discards the whole document. Writing checks no keys, so a list with a repeated key becomes a
 * text that reading refuses.
 */
#include "services/version/JsonDictionary.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/runtime/Errors.h"

namespace services {

JsonDictionary::Entries JsonDictionary::FromJson(std::string_view text) {
    const nlohmann::ordered_json root = platform::Json::Parse(text);
    if (!root.is_object() || !root.contains("entries") || !root["entries"].is_array())
        throw platform::FormatError("not an object with an \"entries\" array");
    Entries entries;
    std::set<std::string, std::less<>> seen;
    for (const auto& entry : root["entries"]) {
        if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() || !entry.contains("value") ||
            !entry["value"].is_string())
            throw platform::FormatError("an entry is not {\"key\": text, \"value\": text}");
        std::string key = entry["key"].get<std::string>();
        // The set keeps its own copy, so the key can still be moved into the result below.
        if (!seen.insert(key).second) throw platform::FormatError("the key \"" + key + "\" appears twice");
        entries.emplace_back(std::move(key), entry["value"].get<std::string>());
    }
    return entries;
}

std::string JsonDictionary::ToJson(const Entries& entries) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // An inner list of pairs that each start with a string becomes a JSON object, not a nested
    // array.
    for (const auto& [key, value] : entries) list.push_back({{"key", key}, {"value", value}});
    return nlohmann::ordered_json{{"entries", list}}.dump();
}

} // namespace services
