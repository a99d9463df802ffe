#include "platform/prefs/PreferenceTable.h"

#include <utility>

namespace platform {

const PreferenceValue* PreferenceTable::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Only the first change of a key since the last save records what is stored: by
// then memory and storage still agree on it.
void PreferenceTable::NoteChange(std::string_view key, const PreferenceValue* before) {
    if (changed_.find(key) != changed_.end()) return;
    std::optional<PreferenceKind> stored;
    if (before) stored = KindOf(*before);
    changed_.emplace(std::string(key), stored);
}

void PreferenceTable::Set(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    NoteChange(key, it != values_.end() ? &it->second : nullptr);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

void PreferenceTable::Erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    NoteChange(key, &it->second);
    values_.erase(it);
}

void PreferenceTable::Clear() {
    values_.clear();
    changed_.clear();
    cleared_ = true;
}

void PreferenceTable::Load(std::string key, PreferenceValue value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

void PreferenceTable::MarkSaved() {
    changed_.clear();
    cleared_ = false;
}

}  // namespace platform
