#pragma once
// A played run of the shipped game and what it saved: the options of a
// headless run of a play script from tests/data, and the saved player state
// read back from a data folder's preferences (its entries by list and key, and
// the units of an item in the saved bag).

#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace apptest {

inline constexpr const char* kSavedBag = "Stashwright_Collection_inventory";

inline hollowfield::AppOptions ScriptRun(const char* script) {
    hollowfield::AppOptions options = StartOptions();
    options.play = std::string(HF_TEST_DATA_DIR) + "/" + script;
    return options;
}

inline nlohmann::json Snapshot(const platform::testing::TemporaryFolder& data) {
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    return nlohmann::json::parse(prefs->GetString("DataPlayerPrefs", "{}"), nullptr, false);
}

inline nlohmann::json* Entry(nlohmann::json& snapshot, const char* list, const std::string& key) {
    if (!snapshot.contains(list)) return nullptr;
    for (auto& entry : snapshot[list])
        if (entry.value("Key", "") == key) return &entry;
    return nullptr;
}

// Units of an item id in the saved bag; -1 when no bag is saved.
inline int BagCount(nlohmann::json& snapshot, int itemId) {
    nlohmann::json* bag = Entry(snapshot, "listSting", kSavedBag);
    if (!bag) return -1;
    const nlohmann::json items = nlohmann::json::parse(bag->value("Value", ""), nullptr, false);
    if (!items.contains("items")) return -1;
    int count = 0;
    for (const auto& slot : items["items"])
        if (slot.value("itemID", -1) == itemId) count += slot.value("amount", 0);
    return count;
}

} // namespace apptest
