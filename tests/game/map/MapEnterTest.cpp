// Entering a location through the loader: the entry completes when the
// location's own scene has loaded, one entry at a time; a fallback to another
// scene completes nothing; the neighbour and raider locations' extras.
#include <gtest/gtest.h>

#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/prefs/PrefsStore.h"
#include "tests/game/map/MapSceneWorld.h"

namespace gametest {
namespace {

using game::LocationType;

game::LocationsConfig Scene(std::string id, LocationType type, std::string position, std::string scene) {
    game::LocationsConfig row = Row(std::move(id), type, std::move(position));
    row.LocationScene = std::move(scene);
    row.MinTimeDestroy = 600;
    return row;
}

class MapEnterTest : public MapSceneWorld {
protected:
    void SetUp() override {
        MapRows rows;
        rows.locations = {Scene("HomeLocation", LocationType::CommonLocation, "0;0", "HomeLocation"),
                          Scene("OldMill", LocationType::CommonLocation, "1;0", "Level01"),
                          Scene("RaidersEvent", LocationType::CommonLocation, "2;0", "TentTown"),
                          Scene("LuckyJoe", LocationType::PlayerLocation, "3;0", "NeighbourBase")};
        OpenMap(std::move(rows));
        bus.lines.clear();
    }
    void Loaded(const std::string& key, const std::string& scene) { Bus().Publish(game::SceneLoaded(key, scene)); }
    bool Visited(const std::string& id) const {
        const auto& list = conditionModel->Data().VisitedLocations;
        return std::find(list.begin(), list.end(), id) != list.end();
    }
};

TEST_F(MapEnterTest, TheEntryCompletesWhenTheLocationsSceneHasLoaded) {
    map->EnterLocation(Location("OldMill"));
    map->EnterLocation(Location("RaidersEvent"));  // refused: the first is still loading
    EXPECT_EQ(bus.lines, std::vector<std::string>{"Load:Level01"});
    Loaded("IntermediateScene", "IntermediateScene");
    EXPECT_EQ(enter->Pending(), game::LocationsId("OldMill")) << "another scene leaves the entry waiting";
    Loaded("Level01", "Level01");
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"Load:Level01", "Entered:OldMill", "Open:OldMill/enter"}));
    EXPECT_EQ(Location("OldMill").ExpireTime(), SetTime::Ticks() + 600 * 10'000'000LL);
    EXPECT_TRUE(Visited("OldMill"));
    EXPECT_FALSE(enter->Pending().has_value());
}

TEST_F(MapEnterTest, AnEntryWhoseSceneFellBackToHomeIsDroppedAndLogged) {
    ExpectError("Level01 did not load (HomeLocation instead); the entry of OldMill is dropped");
    map->EnterLocation(Location("OldMill"));
    Loaded("Level01", "HomeLocation");
    EXPECT_EQ(bus.lines, std::vector<std::string>{"Load:Level01"}) << "no enter events";
    EXPECT_EQ(Location("OldMill").ExpireTime(), 0) << "no lifetime";
    EXPECT_FALSE(Visited("OldMill")) << "no visit";
    EXPECT_FALSE(enter->Pending().has_value()) << "a later entry is possible";
}

TEST_F(MapEnterTest, RaidersEventAtStatus25MovesTheStoryOnAndANeighboursNameIsKept) {
    struct Case {
        const char* id;
        const char* scene;
        int status;
        int statusAfter;
        const char* neighbour;
    };
    game::PrefsStore::SetString("NairborName2", "Ed");
    const Case cases[] = {{"RaidersEvent", "TentTown", 25, 30, ""},
                          {"RaidersEvent", "TentTown", 26, 26, ""},
                          {"LuckyJoe", "NeighbourBase", 25, 25, ""}};  // "NairborName1" never stored
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.status));
        manager->Raiders().SetRaiderStatus(c.status);
        manager->Map().SetNeighbourName("stale");
        game::PrefsStore::SetString("NairborLast", "stale");
        map->EnterLocation(Location(c.id));
        Loaded(c.scene, c.scene);
        EXPECT_EQ(manager->Raiders().RaiderStatus(), c.statusAfter);
        EXPECT_EQ(manager->Map().NeighbourName(), c.neighbour);
        if (std::string(c.id) == "LuckyJoe") {
            EXPECT_EQ(game::PrefsStore::GetString("NairborLast", "x"), "");
        }
    }
    // The name is known before the scene loads: the house is built as it starts.
    game::PrefsStore::SetString("NairborName1", "Joe");
    map->EnterLocation(Location("LuckyJoe"));
    EXPECT_EQ(manager->Map().NeighbourName(), "Joe");
    Loaded("NeighbourBase", "NeighbourBase");
    EXPECT_EQ(manager->Map().NeighbourName(), "Joe");
    EXPECT_EQ(game::PrefsStore::GetString("NairborLast", "x"), "Joe");
}

} // namespace
} // namespace gametest
