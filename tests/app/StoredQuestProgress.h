#pragma once
// The companion's quest progress written into a data folder before the game
// starts, as an earlier game would have saved it, and the options of a
// headless run of one play script on that folder.

#include <nlohmann/json.hpp>
#include <string>

#include "game/locations/quests/MiaQuests.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace apptest {

// Adds the progress text to the saved player preferences; false when the
// folder holds no saved game to add it to.
inline bool StoreQuestProgress(const platform::testing::TemporaryFolder& data, const std::string& text) {
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    nlohmann::json snapshot = nlohmann::json::parse(prefs->GetString("DataPlayerPrefs", "{}"), nullptr, false);
    if (!snapshot.is_object() || !snapshot.contains("listSting")) return false;
    snapshot["listSting"].push_back({{"Key", game::MiaQuests::kProgressKey}, {"Value", text}});
    prefs->SetString("DataPlayerPrefs", snapshot.dump());
    return prefs->Save();
}

// A run of the script under the test data folder, the tutorial passed over.
inline hollowfield::AppOptions ScriptRun(const char* script) {
    hollowfield::AppOptions options = StartOptions();
    options.play = std::string(HF_TEST_DATA_DIR) + "/" + script;
    return options;
}

} // namespace apptest
