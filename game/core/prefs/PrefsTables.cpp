/*
 * Holds integers, floats and strings in three tables, each with its own keys. A setter touches its
 * own table alone: after SetInt("a", 1) and SetString("a", "x") both values exist, and each getter
 * finds its own. HasKey and DeleteKey work across all three.
 */
#include "game/core/prefs/PrefsTables.h"

#include <utility>

namespace game {

namespace {

// Searches with the view and builds a std::string key just for a new entry.
template <class Table, class Value>
void Put(Table& table, std::string_view key, Value value) {
    auto it = table.find(key);
    if (it != table.end())
        it->second = std::move(value);
    else
        table.emplace(std::string(key), std::move(value));
}

// An absent key is no error, which lets DeleteKey run this over every table.
template <class Table>
void Erase(Table& table, std::string_view key) {
    auto it = table.find(key);
    if (it != table.end()) table.erase(it);
}

} // namespace

std::int32_t PrefsTables::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
}

float PrefsTables::GetFloat(std::string_view key, float defaultValue) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? defaultValue : it->second;
}

std::string PrefsTables::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* found = FindString(key);
    return found ? *found : std::string(defaultValue);
}

// The pointer leads into the table, so it must not be used once the entry is deleted or the table
// cleared. Null tells a missing key from an empty text.
const std::string* PrefsTables::FindString(std::string_view key) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? nullptr : &it->second;
}

void PrefsTables::SetInt(std::string_view key, std::int32_t value) { Put(ints_, key, value); }
void PrefsTables::SetFloat(std::string_view key, float value) { Put(floats_, key, value); }
void PrefsTables::SetString(std::string_view key, std::string_view value) { Put(strings_, key, std::string(value)); }

bool PrefsTables::HasKey(std::string_view key) const {
    return ints_.find(key) != ints_.end() || floats_.find(key) != floats_.end() || strings_.find(key) != strings_.end();
}

void PrefsTables::DeleteKey(std::string_view key) {
    Erase(ints_, key);
    Erase(floats_, key);
    Erase(strings_, key);
}

void PrefsTables::Clear() {
    strings_.clear();
    floats_.clear();
    ints_.clear();
}

// Exchanges contents without copying entries, so it cannot stop halfway with one table new and
// another old.
void PrefsTables::Swap(PrefsTables& other) noexcept {
    ints_.swap(other.ints_);
    floats_.swap(other.floats_);
    strings_.swap(other.strings_);
}

} // namespace game
