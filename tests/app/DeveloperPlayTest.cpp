// The whole game, headless, twice on one data folder: a player's run at home
// that quits, then a developer's run whose play script types 500 in the gold
// cheat and presses it. The saved "Gold" is exactly 500 higher, and the run
// without --developer has no cheat row at any frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameRun.h"
#include "game/core/developer/CheatPanel.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

std::optional<int> SavedGold(const platform::testing::TemporaryFolder& data) {
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    const nlohmann::json snapshot = nlohmann::json::parse(prefs->GetString("DataPlayerPrefs", "{}"), nullptr, false);
    if (!snapshot.is_object() || !snapshot.contains("listInt")) return std::nullopt;
    for (const auto& entry : snapshot["listInt"])
        if (entry.value("Key", "") == "Gold") return entry.value("Value", 0);
    return std::nullopt;
}

hollowfield::AppOptions ScriptRun(const char* script, bool developer) {
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.play = std::string(HF_TEST_DATA_DIR) + "/developer/" + script;
    options.developer = developer;
    return options;
}

TEST(DeveloperPlay, TheGoldCheatAddsExactlyFiveHundredToTheSavedGold) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    bool cheatSeen = false;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("HomeAndQuit.play", false), data.Path(),
                                   [&] {
                                       cheatSeen = cheatSeen ||
                                                   !platform::FindObjectsOfType<game::CheatPanel>(true).empty();
                                   }),
              0);
    EXPECT_FALSE(cheatSeen) << "a player's run has no cheat";
    const std::optional<int> before = SavedGold(data);
    ASSERT_TRUE(before.has_value());

    ASSERT_EQ(hollowfield::RunGame(ScriptRun("GoldCheat.play", true), data.Path()), 0);
    const std::optional<int> after = SavedGold(data);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(*after - *before, 500);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
