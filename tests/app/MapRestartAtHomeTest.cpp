// The world map across a start of the game, which puts a level-1 player at
// home. A stay in the forest and a walk home quit half-way are over: the map,
// opened from home, stands the player at home, so the timber yard is a new
// walk from there. A walk elsewhere quit half-way goes on, as a trip goes on
// while the game is shut.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameRun.h"
#include "game/map/world/MapController.h"
#include "game/map/world/MapModel.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

int Count(const std::vector<platform::LogEntry>& entries, std::string_view text) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const platform::LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    }));
}

// Where the started map stands the player, as "place/Stay" or "place/Moving".
std::string MapWhereabouts() {
    auto* map = platform::FindObjectOfType<game::MapController>();
    if (!map || !map->IsStarted()) return {};
    const game::CurrentLocationEntity here = map->CurrentLocation();
    return here.LocationsId.Id + "/" + (here.MoveType == game::MoveType::Stay ? "Stay" : "Moving");
}

struct RestartCase {
    const char* name;
    const char* firstScript;
    bool fromTheForest;   // the first run stands the player at the timber yard, as entering it leaves the map
    const char* atQuit;   // where the first run's map stood the player at the quit
    const char* atStart;  // where the map stands the player after the restart
    const char* told;     // logged after the restart
    const char* tap;      // logged for the tap on the timber yard after the restart
};

class MapRestartAtHome : public ::testing::TestWithParam<RestartCase> {};

TEST_P(MapRestartAtHome, TheMapFollowsAStartAtHome) {
    const RestartCase& c = GetParam();
    platform::testing::TemporaryFolder data;
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        hollowfield::AppOptions options = apptest::SceneOptions("Locations");
        options.play = std::string(HF_TEST_DATA_DIR) + "/play/" + c.firstScript;
        bool placed = !c.fromTheForest;
        std::string last;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      const std::string now = MapWhereabouts();
                      if (now.empty()) return;
                      if (!placed) {
                          auto* model = platform::FindObjectOfType<game::MapModel>();
                          ASSERT_NE(model, nullptr);
                          model->SetCurrentLocation("TimberYard");
                          model->SetMoveType(game::MoveType::Stay);
                          placed = true;
                      }
                      last = MapWhereabouts();
                  }),
                  0);
        EXPECT_EQ(last, c.atQuit);
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    hollowfield::AppOptions options = apptest::StartOptions();
    options.play = std::string(HF_TEST_DATA_DIR) + "/play/RestartAtHome.play";
    int homeFrames = 0;
    std::string first;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  const std::string scene = platform::SceneManager::GetActiveScene().name;
                  // The map button as the player would press it, were the home tutorial not holding it.
                  if (scene == "HomeLocation" && ++homeFrames == 30) platform::SceneManager::LoadScene("Locations");
                  if (first.empty() && scene == "Locations") first = MapWhereabouts();
              }),
              0);
    const auto entries = log.Entries();
    EXPECT_EQ(Count(entries, "[LevelLoader] Level 1, home tutorial open, bunker tutorial done: HomeLocation"), 1);
    EXPECT_EQ(first, c.atStart);
    EXPECT_EQ(Count(entries, c.told), 1) << c.told;
    EXPECT_EQ(Count(entries, c.tap), 1) << c.tap;
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapRestartAtHome,
    ::testing::Values(
        RestartCase{"ForestStay", "ForestStay.play", true, "TimberYard/Stay", "HomeLocation/Stay",
                    "[Map] The game started at home: the player stands there, no longer at TimberYard",
                    "[Map] Walking from HomeLocation to TimberYard"},
        RestartCase{"HalfWayHome", "HalfWayHome.play", true, "HomeLocation/Moving", "HomeLocation/Stay",
                    "[Map] The game started at home: the player stands there, no longer on the way home",
                    "[Map] Walking from HomeLocation to TimberYard"},
        RestartCase{"HalfWayToTheForest", "HalfWayTrip.play", false, "TimberYard/Moving", "TimberYard/Moving",
                    "[LevelLoader]", "[Map] Still on the way to TimberYard"}),
    [](const ::testing::TestParamInfo<RestartCase>& shown) { return std::string(shown.param.name); });

} // namespace
