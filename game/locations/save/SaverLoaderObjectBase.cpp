/*
 * Keeps saved state as key and text pairs and carries them to and from JSON. The typed setters
 * turn numbers and flags into text and store it through Set; the typed getters parse it back and
 * give no value when the key is missing or the text does not fit. The JSON side copies the pairs
 * through two plain records.
 */
#include "game/locations/save/SaverLoaderObjectBase.h"

#include <algorithm>
#include <charconv>
#include <cctype>

#include "platform/codec/JsonRecord.h"

namespace game {

struct StringStringDictionary {
    std::string key;
    std::string value;
};
HF_RECORD(StringStringDictionary, key, value)

struct StringStringDictionaryArray {
    std::vector<StringStringDictionary> items;
};
HF_RECORD(StringStringDictionaryArray, items)

} // namespace game

HF_JSON_INSTANTIATE(game::StringStringDictionaryArray);

namespace game {

void SavedPairs::Set(std::string key, std::string value) {
    // Overwriting in place keeps each key unique and leaves it at its first position.
    for (auto& [existing, text] : pairs_)
        if (existing == key) {
            text = std::move(value);
            return;
        }
    pairs_.emplace_back(std::move(key), std::move(value));
}

// The result points into the stored pairs, so use it before the next Set, which may change that
// text or move the pairs.
const std::string* SavedPairs::Find(std::string_view key) const& {
    for (const auto& [existing, text] : pairs_)
        if (existing == key) return &text;
    return nullptr;
}

void SavedPairs::SetInt(std::string key, std::int64_t value) { Set(std::move(key), std::to_string(value)); }

void SavedPairs::SetFloat(std::string key, float value) {
    char buffer[32];
    // to_chars picks the shortest text that reads back as the same float, whatever the locale, and
    // writes no terminating zero, hence the explicit end.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    Set(std::move(key), std::string(buffer, end));
}

void SavedPairs::SetBool(std::string key, bool value) { Set(std::move(key), value ? "True" : "False"); }

std::optional<std::int64_t> SavedPairs::Int(std::string_view key) const {
    const std::string* text = Find(key);
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be a number in range: "12" gives 12, while "12a", " 12" and "+12" give
    // none.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<float> SavedPairs::Float(std::string_view key) const {
    const std::string* text = Find(key);
    if (!text || text->empty()) return std::nullopt;
    float value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<bool> SavedPairs::Bool(std::string_view key) const {
    const std::string* text = Find(key);
    if (!text) return std::nullopt;
    std::string lower(*text);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::string SaverLoaderObjectBase::ToJson(const SavedPairs& pairs) {
    StringStringDictionaryArray array;
    for (const auto& [key, value] : pairs.Pairs()) array.items.push_back({key, value});
    return platform::Json::Write(array);
}

SavedPairs SaverLoaderObjectBase::FromJson(std::string_view json) {
    StringStringDictionaryArray array;
    platform::Json::ReadInto(json, array);
    SavedPairs pairs;
    // Set merges repeated keys, the last value winning: a=1, b=2, a=3 becomes a=3, b=2.
    for (auto& item : array.items) pairs.Set(std::move(item.key), std::move(item.value));
    return pairs;
}

} // namespace game
