// A trip saved on its way to a place the player cannot reach (a game saved
// before such trips were refused) must not hold the map shut: the next start
// calls the trip off and the player stands where it began, free to go.

#include <gtest/gtest.h>

#include <vector>

#include "game/core/events/GameEvents.h"
#include "game/map/locations/LocationsModel.h"
#include "game/map/waves/LocationWaveModel.h"
#include "game/map/world/MapController.h"
#include "platform/codec/Json.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

constexpr const char* kWavesKey = "Scripts.Map.MVC.Model.Wave.LocationWaveData";

game::MapController* OpenMap(BootedGame& game) {
    if (!game.StartUp(true)) return nullptr;
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Locations"));
    game::MapController* map = nullptr;
    game.Engine().RunUntil(
        [&] {
            map = platform::FindObjectOfType<game::MapController>();
            auto* model = platform::FindObjectOfType<game::LocationsModel>();
            return map && map->IsStarted() && model && !model->Locations().empty();
        },
        120);
    return map;
}

std::vector<game::WaveSaveData> StoredTrips() {
    game::LocationWaveData waves;
    const std::string text = platform::PlayerPrefs::GetString(kWavesKey);
    if (!text.empty()) platform::Json::ReadInto(text, waves);
    std::vector<game::WaveSaveData> trips;
    for (const game::WaveSaveData& wave : waves.Waves)
        if (wave.WaveId == "PlayerMove") trips.push_back(wave);
    return trips;
}

TEST(MapShutTrip, ASavedTripToALockedPlaceIsCalledOffAtTheNextStart) {
    platform::testing::TemporaryFolder data;
    {
        BootedGame game(data.Path());
        game::MapController* map = OpenMap(game);
        ASSERT_NE(map, nullptr);
        auto* locations = platform::FindObjectOfType<game::LocationsModel>();
        // Straight to the move, past the buttons' refusal, as an older game saved it.
        map->Move(*locations->GetLocation("MilitaryBunker"), game::MoveType::Walk);
        game.Engine().StepFrames(2);
        game.Engine().SetFocus(false);  // a save point
        game.Engine().SetPaused(true);
        game.Engine().StepFrames(1);
        const std::vector<game::WaveSaveData> trips = StoredTrips();
        ASSERT_EQ(trips.size(), 1u);
        ASSERT_EQ(trips[0].LocationEnd, "MilitaryBunker");
        game.Engine().Quit();
    }
    BootedGame game(data.Path());
    game::MapController* map = OpenMap(game);
    ASSERT_NE(map, nullptr);
    game.Engine().StepFrames(5);
    EXPECT_EQ(map->CurrentLocation().MoveType, game::MoveType::Stay);
    EXPECT_EQ(map->CurrentLocation().LocationsId, game::LocationsId("HomeLocation"));
    std::vector<game::WaveSaveData> left;
    for (const game::WaveSaveData& wave : platform::FindObjectOfType<game::LocationWaveModel>()->Data().Waves)
        if (wave.WaveId == "PlayerMove") left.push_back(wave);
    EXPECT_TRUE(left.empty()) << "the shut trip is gone";
    game.Engine().Quit();
}

} // namespace
} // namespace gametest
