// The life cycle of the map's locations: lifetime from the first entry,
// expiry, retirement with a new cell, renewal of children, the story
// activation, and a grid with no free cell.
#include <gtest/gtest.h>

#include "platform/runtime/Random.h"
#include "tests/game/map/MapSceneWorld.h"

namespace gametest {
namespace {

using game::LocationState;
using game::LocationType;
// Clock ticks in one second: a lifetime of 30 seconds is 300,000,000 ticks.
constexpr std::int64_t kSecond = 10'000'000;

// Keeps the ids of reported locations in the order of the reports, so a test can tell both who
// expired and how often.
class ExpiryRecorder : public platform::Object {
    HF_TYPE_BODY(ExpiryRecorder)
public:
    std::vector<std::string> ids;
    void OnExpired(game::LocationEntity& location) { ids.push_back(location.LocationId()); }
};
HF_TYPE(ExpiryRecorder, "Tests.Game.Map.ExpiryRecorder", HF_BASES(platform::Object))

game::LocationsConfig Timed(std::string id, LocationType type, std::string position, int min, int max,
                            std::string parent = "") {
    // The lifetime bounds are in seconds. The tests pass 30 and 0, and the first of them expects
    // exactly 30 seconds, so a maximum of 0 leaves the minimum as the lifetime.
    game::LocationsConfig row = Row(std::move(id), type, std::move(position), "", std::move(parent));
    row.MinTimeDestroy = min;
    row.MaxTimeDestroy = max;
    return row;
}

class LocationsLifeCycleTest : public MapSceneWorld {
protected:
    // Needs the locations controller, so the tests call it after OpenMap.
    void Listen() { locations->AddLocationExpired({&expired, &ExpiryRecorder::OnExpired}); }
    ExpiryRecorder expired;
};

TEST_F(LocationsLifeCycleTest, ALifetimeStartsAtTheFirstEntryAndEndsExactlyThenButNotForResourceSites) {
    MapRows rows;
    rows.locations = {Row("HomeLocation", LocationType::CommonLocation, "0;0"),
                      Timed("Camp", LocationType::CommonLocation, "1;1", 30, 0),
                      Timed("TimberYard", LocationType::ResourcesLocation, "2;2", 30, 0)};
    OpenMap(std::move(rows));
    Listen();
    EXPECT_EQ(Location("Camp").ExpireTime(), 0) << "no lifetime before the first entry";
    // The expected end is computed from this reading, which works because the test clock moves
    // just when it is advanced.
    const std::int64_t entered = SetTime::Ticks();
    locations->OnLocationEntered(Location("Camp"));
    EXPECT_EQ(Location("Camp").ExpireTime(), entered + 30 * kSecond);
    // The yard is overdue by a second from the start, so it would be in the list at the first
    // check if its type were not exempt.
    locationsModel->SetExpireTime("TimberYard", entered - kSecond);  // long past

    // Advance counts milliseconds: 29,999 is one short of the 30 second lifetime, and the single
    // one added below lands exactly on its end. The site must be reported at that moment, not one
    // step after it.
    time.Advance(29'999);
    locations->CheckAllExpired();
    EXPECT_TRUE(expired.ids.empty());
    time.Advance(1);
    locations->CheckAllExpired();
    EXPECT_EQ(expired.ids, std::vector<std::string>{"Camp"}) << "the resource site never expires";
}

TEST_F(LocationsLifeCycleTest, APassedLifetimeIsReportedWithinASecondOfFrames) {
    MapRows rows;
    rows.locations = {Row("HomeLocation", LocationType::CommonLocation, "0;0"),
                      Timed("Camp", LocationType::CommonLocation, "1;1", 30, 0)};
    OpenMap(std::move(rows));
    Listen();
    // One tick in the past is already overdue. No check is called by hand here, so the report has
    // to come from the frames themselves.
    locationsModel->SetExpireTime("Camp", SetTime::Ticks() - 1);
    Seconds(1);
    // An ASSERT, because reading the front of an empty list below would be undefined.
    ASSERT_FALSE(expired.ids.empty());
    EXPECT_EQ(expired.ids.front(), "Camp");
    // No trip: the map renews a common site in place.
    EXPECT_EQ(Location("Camp").ExpireTime(), 0);
    EXPECT_EQ(Location("Camp").State(), LocationState::IsActive);
}

TEST_F(LocationsLifeCycleTest, ARetiredCommonSiteComesBackAtOnceOnARandomCellWithItsCooldownKept) {
    // A fixed seed makes the random cell the same on each run of the test.
    platform::Random::InitState(20261230);
    OpenMap();
    // The reference stays in use after the expiry: the site is renewed in the same entity, not
    // replaced by another.
    game::LocationEntity& bunker = Location("Bunker");
    ASSERT_EQ(bunker.State(), LocationState::IsActive);
    const game::MapGridData& grid = *locations->Grid();
    // Taken before the expiry, which overwrites the position this cell is derived from.
    const game::GridCell before = grid.PositionToCell(bunker.Position());
    const std::int64_t now = SetTime::Ticks();
    locations->ExpireLocation(bunker);

    EXPECT_EQ(bunker.State(), LocationState::IsActive);
    EXPECT_EQ(bunker.Name(), "Destinations_Name/Bunker");
    // The renewal keeps a cooldown of 60 seconds counted from the expiry, although the site is
    // active again at once.
    EXPECT_EQ(bunker.Cooldown(), now + 60 * kSecond);
    const game::GridCell after = grid.PositionToCell(bunker.Position());
    // Counts over the whole grid: 2 would mean that the old cell is still held, 0 that the new one
    // was not claimed.
    int held = 0;
    for (const game::MapCell& cell : grid.Cells()) held += cell.Occupant == game::LocationsId("Bunker") ? 1 : 0;
    EXPECT_EQ(held, 1) << "the old cell was freed";
    EXPECT_EQ(grid.Cells()[grid.IndexOf(after)].Occupant, game::LocationsId("Bunker"));
    // The draw may return the cell just freed. The site then holds it again, so an empty old cell
    // can be expected only after a real move.
    if (after != before) {
        EXPECT_FALSE(grid.Cells()[grid.IndexOf(before)].Occupant.has_value());
    }
    // The home cell was occupied during the draw and must not have been handed out.
    EXPECT_EQ(grid.Cells()[grid.IndexOf({0, 0})].Occupant, game::LocationsId("HomeLocation"));
}

TEST_F(LocationsLifeCycleTest, EnteringRenewsChildrenOfStorySitesWithoutLifetimeAndResourceSitesOncePerTrip) {
    MapRows rows;
    // The cellar hangs under the floor, not under the tower, so it shows that renewal reaches
    // grandchildren. The camp has the same lifetime as the tower and differs in type alone.
    rows.locations = {Row("HomeLocation", LocationType::CommonLocation, "0;0"),
                      Timed("Tower", LocationType::PlotLocation, "1;0", 60, 0),
                      Row("TowerFloor", LocationType::FloorLocation, "", "", "Tower"),
                      Row("TowerCellar", LocationType::FloorLocation, "", "", "TowerFloor"),
                      Timed("Camp", LocationType::CommonLocation, "2;0", 60, 0),
                      Row("CampFloor", LocationType::FloorLocation, "", "", "Camp"),
                      Row("TimberYard", LocationType::ResourcesLocation, "3;0"),
                      Row("YardShed", LocationType::FloorLocation, "", "", "TimberYard")};
    OpenMap(std::move(rows));
    // Clears the marks that new records start with; otherwise a child would look renewed without
    // any entry.
    for (const char* id : {"TowerFloor", "TowerCellar", "CampFloor", "YardShed"}) locationsModel->SetNewSave(id, false);

    struct Case {
        const char* entered;
        const char* child;
        bool renewed;
    };
    const Case cases[] = {{"Camp", "CampFloor", false}, {"Tower", "TowerFloor", true}, {"Tower", "TowerCellar", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entered) + " / " + c.child);
        // A zero expiry makes this entry count as the first one. Without it the second tower case
        // would find the lifetime that the first one started.
        locationsModel->SetExpireTime(c.entered, 0);
        locations->OnLocationEntered(Location(c.entered));
        EXPECT_EQ(Location(c.child).IsNewSave(), c.renewed);
    }
    // The first entry of the resource site after a trip started renews its child; the next does not.
    locations->SetRunValue(Location("Camp"), 5);
    EXPECT_TRUE(Location("TimberYard").IsNewSave()) << "starting a trip renews every resource site";
    // This entry uses up the renewal that the trip granted.
    locations->OnLocationEntered(Location("TimberYard"));
    EXPECT_TRUE(Location("YardShed").IsNewSave());
    // Cleared again so that a second renewal would show; the mark staying false proves that the
    // next entry leaves the child alone.
    locationsModel->SetNewSave("YardShed", false);
    locations->OnLocationEntered(Location("TimberYard"));
    EXPECT_FALSE(Location("YardShed").IsNewSave());
}

TEST_F(LocationsLifeCycleTest, TheStoryActivationTakesTheLaterOfTwoReadyPlotSites) {
    MapRows rows;
    rows.locations = {Row("HomeLocation", LocationType::CommonLocation, "0;0"),
                      Timed("TowerA", LocationType::PlotLocation, "1;0", 60, 0),
                      Timed("TowerB", LocationType::PlotLocation, "2;0", 60, 0)};
    OpenMap(std::move(rows));
    // Puts both towers back to inactive, whatever opening the map did with them, so that both are
    // candidates.
    for (const char* id : {"TowerA", "TowerB"}) locationsModel->SetState(id, LocationState::IsNotActive);
    locations->ActivateStoryLocations();
    EXPECT_EQ(Location("TowerA").State(), LocationState::IsNotActive);
    EXPECT_EQ(Location("TowerB").State(), LocationState::IsActive);
    // A story site's lifetime starts with its activation, unlike that of a common site, which
    // stays at 0 until the first entry.
    EXPECT_EQ(Location("TowerB").ExpireTime(), SetTime::Ticks() + 60 * kSecond);
}

TEST_F(LocationsLifeCycleTest, ASiteWithNoFreeCellStaysInactiveAndIsLogged) {
    // Announced before the map opens, because the error is logged while the sites are being
    // placed.
    ExpectError("no free map cell for Site168");
    MapRows rows;
    rows.locations = {Row("HomeLocation", LocationType::CommonLocation, "0;0")};
    // The rows name no position, so each site takes a free cell. Home and Site0 to Site167 make
    // 169 placed locations; Site168 is the 170th and finds none left.
    for (int i = 0; i < 169; ++i) rows.locations.push_back(Row("Site" + std::to_string(i)));
    OpenMap(std::move(rows));
    EXPECT_EQ(Location("Site167").State(), LocationState::IsActive);
    EXPECT_EQ(Location("Site168").State(), LocationState::IsNotActive);
    // An empty position text is the mark of a site that has no cell.
    EXPECT_EQ(Location("Site168").PositionText(), "");
}

} // namespace
} // namespace gametest
