// A quit half-way along a trip on the world map, then a start of the game,
// which puts a level-1 player at home: the map, opened from there, stands the
// player at home with no trip under way, so a tap on the timber yard starts a
// new walk from home instead of answering "Still on the way".

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameRun.h"
#include "game/map/world/MapController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

int Count(const std::vector<platform::LogEntry>& entries, std::string_view text) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const platform::LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    }));
}

// Where the started map stands the player, as "place/move type".
std::string MapWhereabouts() {
    auto* map = platform::FindObjectOfType<game::MapController>();
    if (!map || !map->IsStarted()) return {};
    const game::CurrentLocationEntity here = map->CurrentLocation();
    return here.LocationsId.Id + "/" + (here.MoveType == game::MoveType::Stay ? "Stay" : "Moving");
}

TEST(MapRestartAtHome, AStartAtHomeEndsTheTripTheMapSaved) {
    platform::testing::TemporaryFolder data;
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        hollowfield::AppOptions options = apptest::SceneOptions("Locations");
        options.play = HF_TEST_DATA_DIR "/play/HalfWayTrip.play";
        std::string last;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      if (const std::string now = MapWhereabouts(); !now.empty()) last = now;
                  }),
                  0);
        EXPECT_EQ(last, "TimberYard/Moving") << "quit half-way";
        EXPECT_EQ(Count(log.Entries(), "[Map] Walking from HomeLocation to TimberYard"), 1);
    }

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    hollowfield::AppOptions options = apptest::StartOptions();
    options.play = HF_TEST_DATA_DIR "/play/HalfWayTripRestart.play";
    int homeFrames = 0;
    std::string first;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  const std::string scene = platform::SceneManager::GetActiveScene().name;
                  // The new player's home tutorial holds the map button: the map is opened as the button would.
                  if (scene == "HomeLocation" && ++homeFrames == 30) platform::SceneManager::LoadScene("Locations");
                  if (first.empty() && scene == "Locations") first = MapWhereabouts();
              }),
              0);
    const auto entries = log.Entries();
    EXPECT_EQ(Count(entries, "[LevelLoader] Level 1, home tutorial open, bunker tutorial done: HomeLocation"), 1);
    EXPECT_EQ(first, "HomeLocation/Stay");
    EXPECT_EQ(Count(entries, "[Map] The game started at home: the map stands the player there, not at TimberYard"),
              1);
    EXPECT_EQ(Count(entries, "[Map] Walking from HomeLocation to TimberYard"), 1) << "a new walk";
    EXPECT_EQ(Count(entries, "[Map] Still on the way"), 0);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
