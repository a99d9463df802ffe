// The shipped game on the world map: the start scene's loader takes the
// request for "Locations", the scene builds one location per shipped row
// without a logged error, and a seeded series of changes saved by one run is
// read back equal by the next run over the same data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/map/locations/LocationsAssetsCollection.h"
#include "game/map/locations/LocationEvents.h"
#include "game/map/locations/LocationsModel.h"
#include "game/map/world/MapController.h"
#include "game/map/locations/NeighboursNamesAssetsCollection.h"
#include "platform/assets/Resources.h"
#include "platform/codec/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "game/map/scenes/SceneEvents.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Random.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

constexpr std::size_t kShippedRows = 26;

// Boots, asks for the world map the way the game does, and waits for its model.
game::LocationsModel* OpenMap(BootedGame& game) {
    if (!game.StartUp(true)) return nullptr;
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Locations"));
    game::LocationsModel* model = nullptr;
    game.Engine().RunUntil(
        [&] {
            model = platform::FindObjectOfType<game::LocationsModel>();
            return model && !model->Locations().empty();
        },
        120);
    return model;
}

// A seeded series of setter calls over the shipped locations.
void ChangeLocations(game::LocationsModel& model, std::uint32_t seed) {
    platform::RandomSource random(seed);
    const auto& locations = model.Locations();
    for (int i = 0; i < 60; ++i) {
        const std::string id = locations[static_cast<std::size_t>(random.Range(0, static_cast<int>(locations.size())))]
                                   ->LocationId();
        switch (random.Range(0, 6)) {
        case 0: model.SetPosition(id, {random.Range(-1500.0f, 1500.0f), random.Range(-1500.0f, 1500.0f)}); break;
        case 1: model.SetExpireTime(id, static_cast<std::int64_t>(random.Range(0, 1 << 30)) * 1000); break;
        case 2: model.SetState(id, static_cast<game::LocationState>(random.Range(0, 3))); break;
        case 3: model.SetNewSave(id, random.Range(0, 2) == 1); break;
        case 4: model.SetName(id, "Destinations_Name/" + id); break;
        default: model.GetLocation(id)->SetVisitCount(random.Range(0, 9)); model.StartCooldown(id); break;
        }
    }
}

// Every view template, loading picture and indicator the shipped rows name is
// in the shipped asset collection, and the nickname list is there.
void ExpectShippedAssetsResolve(const game::LocationsModel& model) {
    const auto* assets = platform::Resources::Load<game::LocationsAssetsCollection>("Map/LocationsAssetsCollection");
    const auto* names = platform::Resources::Load<game::NeighboursNamesAssetsCollection>("Map/NeighboursNamesAssetsCollection");
    ASSERT_NE(assets, nullptr);
    ASSERT_NE(names, nullptr);
    EXPECT_GE(names->names.size(), 10u);
    for (const auto& entity : model.Locations()) {
        SCOPED_TRACE(entity->LocationId());
        EXPECT_NE(assets->GetLocationView(entity->ViewName()), nullptr);
        EXPECT_NE(entity->ViewParameters().LoadingScreens, "") << "every shipped location has a view row";
        const std::string& picture = entity->ViewParameters().LoadingScreens;
        const std::string* path = assets->GetLoadingScreen(picture);
        ASSERT_NE(path, nullptr);
        EXPECT_TRUE(path->ends_with("/" + picture)) << *path << " is no picture named " << picture;
    }
    for (int type = 1; type <= 7; ++type)
        EXPECT_NE(assets->GetIndicator(static_cast<game::IndicatorType>(type)), nullptr) << type;
}

TEST(LocationsRun, TheMapSceneBuildsTheShippedLocationsAndARestartReadsTheSameRecords) {
    platform::testing::TemporaryFolder folder;
    std::vector<game::LocationSaveData> saved;
    {
        BootedGame game(folder.Path());
        game::LocationsModel* model = OpenMap(game);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Locations");
        ASSERT_EQ(model->Locations().size(), kShippedRows) << "one entity per shipped row";
        EXPECT_EQ(model->Data().Locations.size(), kShippedRows) << "one record per row, made at the first start";
        EXPECT_EQ(model->GetLocation("HomeLocation")->Config().Position, "0;0");
        EXPECT_EQ(model->FloorLocations().size(), 2u);
        EXPECT_EQ(model->EventLocations().size(), 2u);
        ExpectShippedAssetsResolve(*model);
        ChangeLocations(*model, 20261230);
        game.Engine().StepFrames(2);
        saved = model->Data().Locations;
        ExpectNoErrors(game.log);
    }
    {
        BootedGame game(folder.Path());
        // The records as stored, before the map's set-up places and renews them.
        ASSERT_TRUE(game.StartUp(true));
        game::LocationData stored;
        platform::Json::ReadInto(platform::PlayerPrefs::GetString("Scripts.Map.MVC.Model.Location.LocationData"), stored);
        EXPECT_EQ(stored.Locations, saved);
        ASSERT_NE(OpenMap(game), nullptr);
        ExpectNoErrors(game.log);
    }
}

class EntryWatcher : public platform::Object {
    HF_TYPE_BODY(EntryWatcher)
public:
    std::vector<std::string> entered;
    void OnOpen(const game::OpenSceneLocationEvent& e) {
        if (e.IsEnter) entered.push_back(e.Id.value_or(""));
    }
};
HF_TYPE(EntryWatcher, "Tests.Game.Map.EntryWatcher", HF_BASES(platform::Object))

// Both loaders carry the entry: the map's request, the location loader's save
// and scene request, the scene loader's load; the entry completes once the
// location's scene is there, and the map's records outlive the map scene.
TEST(LocationsRun, AnEntryFromTheMapCompletesInTheLocationsSceneAndIsSaved) {
    platform::testing::TemporaryFolder folder;
    BootedGame game(folder.Path());
    ASSERT_NE(OpenMap(game), nullptr);
    auto* map = platform::FindObjectOfType<game::MapController>();
    auto* model = platform::FindObjectOfType<game::LocationsModel>();
    ASSERT_NE(map, nullptr);
    EntryWatcher watcher;
    game::GameManager::Instance()->Bus()->Subscribe<game::OpenSceneLocationEvent>(&watcher, &EntryWatcher::OnOpen);
    map->EnterLocation(*model->GetLocation("HomeLocation"));
    game.Engine().RunUntil([&] { return !watcher.entered.empty(); }, 300);
    EXPECT_EQ(watcher.entered, std::vector<std::string>{"HomeLocation"});
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "HomeLocation");
    game.Engine().StepFrames(3);
    EXPECT_EQ(platform::FindObjectOfType<game::MapController>(), nullptr) << "the kept map objects are gone";
    game::LocationConditionData visited;
    platform::Json::ReadInto(platform::PlayerPrefs::GetString("Scripts.Map.MVC.Model.Location.LocationConditionData"),
                             visited);
    EXPECT_EQ(visited.VisitedLocations, std::vector<std::string>{"HomeLocation"});
    // An entry may draw an interstitial: it ends before the game does.
    if (game.log.Contains("[AdDebugger] Ad 'interstitial'") || game.log.Contains("Request placementId: interstitial"))
        game.Engine().RunUntil([&] { return game.log.Contains("[AdDebugger] Ad 'interstitial'"); }, 600);
    ExpectNoErrors(game.log);
}

} // namespace
} // namespace gametest
