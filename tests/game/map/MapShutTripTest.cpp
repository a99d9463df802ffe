// A trip on its way to a place the player cannot reach (a game saved before
// such trips were refused) must not hold the map shut: the next start calls a
// saved one off, and a tap on any trip button calls a running one off and is
// answered from where the trip began.

#include <gtest/gtest.h>

#include <vector>

#include "game/core/events/GameEvents.h"
#include "game/map/locations/LocationsModel.h"
#include "game/map/waves/LocationWaveModel.h"
#include "game/map/world/MapController.h"
#include "platform/engine/GameObject.h"
#include "platform/codec/Json.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "screens/hud/TripButton.h"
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

TEST(MapShutTrip, ATapOnAnotherTripCallsOffAShutTripAndStartsTheNewOne) {
    platform::testing::TemporaryFolder data;
    BootedGame game(data.Path());
    game::MapController* map = OpenMap(game);
    ASSERT_NE(map, nullptr);
    auto* locations = platform::FindObjectOfType<game::LocationsModel>();
    map->Move(*locations->GetLocation("MilitaryBunker"), game::MoveType::Walk);
    game.Engine().StepFrames(2);
    ASSERT_EQ(map->CurrentLocation().MoveType, game::MoveType::Walk);
    platform::GameObject* timberYard = platform::GameObject::Find("Trip_TimberYard");
    ASSERT_NE(timberYard, nullptr);
    timberYard->GetComponent<game::hud::TripButton>()->Go();
    game.Engine().StepFrames(2);
    EXPECT_EQ(map->CurrentLocation().MoveType, game::MoveType::Walk);
    EXPECT_EQ(map->CurrentLocation().LocationsId, game::LocationsId("TimberYard"));
    const std::vector<game::WaveSaveData>& waves = platform::FindObjectOfType<game::LocationWaveModel>()->Data().Waves;
    int trips = 0;
    for (const game::WaveSaveData& wave : waves)
        if (wave.WaveId == "PlayerMove") {
            ++trips;
            EXPECT_EQ(wave.LocationStart, "HomeLocation") << "the new trip starts where the shut one began";
            EXPECT_EQ(wave.LocationEnd, "TimberYard");
        }
    EXPECT_EQ(trips, 1);
    game.Engine().Quit();
}

} // namespace
} // namespace gametest
