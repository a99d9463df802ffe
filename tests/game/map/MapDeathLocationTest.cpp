// The map's death location on the shipped world map: a death at a timed
// location marks it after the way home, a death where the location has no
// lifetime is only saved, entering or expiring the location or a reanimation
// clears it; a respawn while the map was closed is caught up when it opens;
// and the appearance report of event locations.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/map/popups/LocationAnalyticsController.h"
#include "game/map/popups/MapDieModel.h"
#include "game/player/death/PlayerDeathController.h"
#include "screens/worldmap/LocationsIndicatorView.h"
#include "tests/game/map/LocationViewsWorld.h"

namespace gametest {
namespace {

class DeathEvents : public platform::Object {
    HF_TYPE_BODY(DeathEvents)
public:
    std::vector<std::optional<game::LocationsId>> changes;
    void OnChanged(const std::optional<game::LocationsId>& id) { changes.push_back(id); }
};
HF_TYPE(DeathEvents, "Tests.Game.Map.DeathEvents", HF_BASES(platform::Object))

class AppearLog : public platform::Object {
    HF_TYPE_BODY(AppearLog)
public:
    std::vector<game::LocationAppear> seen;
    void OnAppear(const game::LocationAppear& event) { seen.push_back(event); }
};
HF_TYPE(AppearLog, "Tests.Game.Map.AppearLog", HF_BASES(platform::Object))

class MapDeathLocationTest : public LocationViewsWorld {
protected:
    game::MapDieModel* Model() { return platform::FindObjectOfType<game::MapDieModel>(); }
    // A location with a lifetime that the map shows.
    std::string TimedWithViews() {
        for (const auto& location : locations->Locations())
            if (location->Config().MinTimeDestroy != 0 && ui->ModelView(location->LocationId()))
                return location->LocationId();
        ADD_FAILURE() << "the shipped map shows no timed location";
        return "MilitaryBunker";
    }
    std::string Current() { return map->CurrentLocation().LocationsId.Id; }
};

TEST_F(MapDeathLocationTest, ADeathIsSavedAndMarkedOnlyAtTimedLocations) {
    struct Row {
        const char* died;
        std::optional<std::string> marker;
    };
    OpenMap();
    const std::string timed = TimedWithViews();
    const Row rows[] = {
        {timed.c_str(), timed},        // a lifetime: saved and marked
        {"TimberYard", std::nullopt},  // no lifetime: saved, not marked
        {"HomeLocation", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.died);
        die->RememberDeath(row.died);
        ASSERT_NE(Model(), nullptr);
        EXPECT_EQ(Model()->Data(framework::DataTag<game::MapDieData>()).LocationsDie, row.died);
        EXPECT_EQ(Current(), "HomeLocation");
        EXPECT_EQ(map->CurrentLocation().MoveType, game::MoveType::Stay);
        const auto marked = map->DeathLocation();
        EXPECT_EQ(marked ? std::optional<std::string>(marked->Id) : std::nullopt, row.marker);
        EXPECT_EQ(ui->DeathMarker() != -1, row.marker.has_value());
        if (row.marker) {
            ASSERT_NE(indicators->Find(ui->DeathMarker()), nullptr);
            EXPECT_EQ(indicators->Find(ui->DeathMarker())->GetGameObject().Name(), "indicator_Die");
        }
    }
}

TEST_F(MapDeathLocationTest, EnteringTheDeathLocationOrItsExpiryClearsItAndOtherPlacesDoNot) {
    OpenMap();
    DeathEvents events;
    map->DeathLocationChanged.Add({&events, &DeathEvents::OnChanged});
    die->RememberDeath("MilitaryBunker");
    die->OnLocationEntered("TimberYard");
    die->OnLocationExpired(Location("TimberYard"));
    EXPECT_TRUE(map->DeathLocation().has_value());
    die->OnLocationEntered("MilitaryBunker");
    EXPECT_FALSE(map->DeathLocation().has_value());
    EXPECT_EQ(ui->DeathMarker(), -1);
    EXPECT_EQ(Model()->Data(framework::DataTag<game::MapDieData>()).LocationsDie, "");

    die->RememberDeath("MilitaryBunker");
    die->OnLocationExpired(Location("MilitaryBunker"));
    EXPECT_FALSE(map->DeathLocation().has_value());
    const std::vector<std::optional<game::LocationsId>> expected{game::LocationsId("MilitaryBunker"), std::nullopt,
                                                                 game::LocationsId("MilitaryBunker"), std::nullopt};
    EXPECT_EQ(events.changes, expected);
    map->DeathLocationChanged.Remove({&events, &DeathEvents::OnChanged});
}

TEST_F(MapDeathLocationTest, AReanimationReturnsToTheDeathLocationOrOnlyClears) {
    OpenMap();
    DeathEvents events;
    map->DeathLocationChanged.Add({&events, &DeathEvents::OnChanged});
    auto* bus = game::GameManager::Instance()->Bus();

    die->RememberDeath("MilitaryBunker");
    ASSERT_EQ(Current(), "HomeLocation");
    bus->Publish(game::PlayerRestoredEvent());
    EXPECT_EQ(Current(), "MilitaryBunker");
    EXPECT_EQ(map->CurrentLocation().MoveType, game::MoveType::Stay);
    EXPECT_FALSE(map->DeathLocation().has_value());

    events.changes.clear();
    bus->Publish(game::PlayerRestoredEvent());
    EXPECT_EQ(Current(), "MilitaryBunker") << "no death location: the map position stays";
    EXPECT_EQ(events.changes, std::vector<std::optional<game::LocationsId>>{std::nullopt});
    map->DeathLocationChanged.Remove({&events, &DeathEvents::OnChanged});
}

TEST_F(MapDeathLocationTest, AnUnknownDeathLocationShowsNoMarker) {
    OpenMap();
    die->RememberDeath("Nowhere");
    EXPECT_FALSE(map->DeathLocation().has_value());
    EXPECT_EQ(ui->DeathMarker(), -1);
}

// The respawn at home happens in a location scene: the map, opened later,
// puts the player at home and marks the place of death; it survives a restart.
TEST_F(MapDeathLocationTest, ARespawnWhileTheMapWasClosedIsCaughtUpWhenItOpens) {
    OpenMap();
    const std::string timed = TimedWithViews();
    map->MoveTo(timed, game::MoveType::Stay);
    game::PlayerDeathController* death = game::PlayerDeathController::Instance();
    ASSERT_NE(death, nullptr);
    ASSERT_NE(death->Data(), nullptr);
    const std::int32_t deaths = death->Data()->DeathCount;
    ASSERT_EQ(game::PrefsStore::GetInt(game::MapDieController::kSeenDeathsKey, -1), deaths)
        << "the first map records the count";
    Frames(2);
    // The way home after a death, while the map is not loaded.
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("HomeLocation"));
    game->Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 300);
    death->SetData(deaths + 1, false, death->Data()->LastRespawnTime);
    ShowMap();
    EXPECT_EQ(Current(), "HomeLocation");
    ASSERT_TRUE(map->DeathLocation().has_value());
    EXPECT_EQ(map->DeathLocation()->Id, timed);
    EXPECT_NE(ui->DeathMarker(), -1);
    game::PrefsStore::Save();
    Frames(2);

    OpenMap();
    EXPECT_EQ(Current(), "HomeLocation");
    ASSERT_TRUE(map->DeathLocation().has_value()) << "the death location is saved";
    EXPECT_NE(ui->DeathMarker(), -1);
}

TEST_F(MapDeathLocationTest, AnEventLocationsAppearanceIsReportedWithItsDistanceFromHome) {
    OpenMap();
    AppearLog log;
    auto* bus = game::GameManager::Instance()->Bus();
    bus->Subscribe<game::LocationAppear>(&log, &AppearLog::OnAppear);
    auto* analytics = platform::FindObjectOfType<game::LocationAnalyticsController>();
    ASSERT_NE(analytics, nullptr);
    auto* model = platform::FindObjectOfType<game::LocationsModel>();
    model->SetPosition("HumanitarianAssistance", {3, 4});
    model->SetPosition("HomeLocation", {0, 0});
    analytics->OnLocationActivated(Location("HumanitarianAssistance"));
    analytics->OnLocationActivated(Location("TimberYard"));  // not an event location
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_FLOAT_EQ(log.seen[0].Distance, 5);
    EXPECT_EQ(log.seen[0].Location.Id, "HumanitarianAssistance");
    bus->Unsubscribe<game::LocationAppear>(&log, &AppearLog::OnAppear);
}

}  // namespace
}  // namespace gametest
