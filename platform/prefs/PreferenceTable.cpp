/*
 * Keeps preference values in a hash map beside a list of pointers to the entries changed since the
 * last save. Set and Erase go through NoteChange before they touch an entry, a store then walks
 * the list to commit, and MarkSaved empties it.
 */
#include "platform/prefs/PreferenceTable.h"

#include <utility>

namespace platform {

const PreferenceValue* PreferenceTable::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() || !it->second.present ? nullptr : &it->second.value;
}

bool PreferenceTable::IsChanged(std::string_view key) const {
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.changed;
}

// Only the first change of a key since the last save records what is stored: by
// then memory and storage still agree on it.
void PreferenceTable::NoteChange(Node& node) {
    Entry& entry = node.second;
    if (entry.changed) return;
    entry.changed = true;
    // If a loaded int is set to a string and then erased, this stays Int, the table whose row must
    // go. A key first set since the save has none.
    entry.stored = entry.present ? std::optional(KindOf(entry.value)) : std::nullopt;
    changes_.push_back(&node);
}

void PreferenceTable::Set(std::string_view key, PreferenceValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    NoteChange(*it);
    it->second.value = std::move(value);
    it->second.present = true;
}

void PreferenceTable::Erase(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.present) return;
    NoteChange(*it);
    it->second.present = false;
    it->second.value = 0;
}

void PreferenceTable::Clear() {
    // The list points into the map, so both are emptied together.
    entries_.clear();
    changes_.clear();
    cleared_ = true;
}

void PreferenceTable::Load(std::string key, PreferenceValue value) {
    Entry& entry = entries_[std::move(key)];
    entry.value = std::move(value);
    entry.present = true;
}

void PreferenceTable::MarkSaved() {
    for (Node* node : changes_) {
        node->second.changed = false;
        // Erasing frees the node. The changed flag let it join the list only once, so no later
        // pass meets the dead pointer.
        if (!node->second.present) entries_.erase(entries_.find(node->first));
    }
    changes_.clear();
    cleared_ = false;
}

}  // namespace platform
