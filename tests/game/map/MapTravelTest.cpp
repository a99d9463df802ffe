// Trips and taps: what a walk, a run and a drive cost and start, a refused
// move, switching to a run halfway, conservation of energy, fuel and gold over
// a seeded series, taps during and outside a trip, and the destination that
// runs out of time during a trip.
#include <gtest/gtest.h>

#include "game/core/prefs/PrefsX.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "platform/runtime/Random.h"
#include "tests/game/map/MapSceneWorld.h"

namespace gametest {
namespace {

using game::MoveType;
constexpr std::int64_t kSecond = 10'000'000;

class MapTravelTest : public MapSceneWorld {
protected:
    void SetUp() override {
        OpenMap();
        // Home at (0, 0), the mill 1000 units east, the bunker 600 north.
        Place("OldMill", 1000, 0);
        Place("Bunker", 0, 600);
        manager->Energy().SetCurrentEnergy(0);
    }
    std::shared_ptr<game::LocationWaveEntity> Trip() const { return waves->FindWave("PlayerMove"); }
    float Energy() const { return manager->Energy().Energy(); }
};

TEST_F(MapTravelTest, AWalkIsFreeAndARunWithExactlyEnoughEnergyLeavesNone) {
    map->Move(Location("OldMill"), MoveType::Walk);
    ASSERT_NE(Trip(), nullptr);
    EXPECT_EQ(Trip()->TimeEnd() - Trip()->TimeStart(), 1000 * kSecond);
    EXPECT_EQ(mapModel->CurrentLocation(), game::LocationsId("OldMill"));
    EXPECT_EQ(mapModel->MoveType(), MoveType::Walk);
    EXPECT_EQ(Location("OldMill").RunValue(), 100) << "the price of running the whole way";
    EXPECT_EQ(Location("OldMill").VisitCount(), 1);
    EXPECT_TRUE(bus.Has("Visit:1"));
    EXPECT_FALSE(Location("OldMill").IsCanEnter());

    // Halfway, the rest is run: half the price, one trip, the walk's start kept.
    const std::int64_t started = Trip()->TimeStart();
    time.Advance(500'000);
    Step();
    EXPECT_EQ(Location("OldMill").RunValue(), 50) << "kept up to date while walking";
    manager->Energy().SetCurrentEnergy(50);
    map->Move(Location("OldMill"), MoveType::Run);
    EXPECT_EQ(Energy(), 0);
    ASSERT_EQ(waveModel->Data().Waves.size(), 1u);
    EXPECT_EQ(Trip()->TimeStart(), started);
    EXPECT_EQ(Trip()->TimeEnd(), SetTime::Ticks() + 250 * kSecond);
    EXPECT_EQ(Trip()->Model(), game::WaveKind::PlayerWalk) << "a speed-up moves only the end";
    EXPECT_TRUE(bus.Has("SpeedUp"));
    EXPECT_EQ(mapModel->MoveType(), MoveType::Run);
    EXPECT_EQ(Location("OldMill").RunValue(), 0);

    time.Advance(250'000);
    Seconds(1);
    EXPECT_EQ(mapModel->MoveType(), MoveType::Stay);
    EXPECT_EQ(Location("OldMill").VisitCount(), 1) << "the arrival counts no second visit";
    EXPECT_TRUE(Location("OldMill").IsCanEnter());
    EXPECT_EQ(Trip(), nullptr);
}

TEST_F(MapTravelTest, ARefusedMoveChangesNothing) {
    manager->Energy().SetCurrentEnergy(99);
    manager->Transport().SetTravelTransport(game::TransportType::Moto);
    const float fuel = manager->Transport().GetFuel(game::TransportType::Moto);
    manager->Transport().AddFuel(game::TransportType::Moto, 49 - fuel);
    const game::MapData before = mapModel->Data();

    map->Move(Location("OldMill"), MoveType::Run);   // costs 100
    map->Move(Location("OldMill"), MoveType::Drive);  // costs 50
    EXPECT_EQ(Energy(), 99);
    EXPECT_EQ(manager->Transport().GetFuel(game::TransportType::Moto), 49);
    EXPECT_EQ(Trip(), nullptr);
    EXPECT_EQ(mapModel->Data().CurrentLocation, before.CurrentLocation);
    EXPECT_EQ(mapModel->MoveType(), MoveType::Stay);
    EXPECT_TRUE(bus.Has("NeedEnergy:HomeLocation>OldMill"));
    EXPECT_EQ(shop->opened, std::vector<std::string>{"Energy"});
    EXPECT_FALSE(game::PrefsX::GetBool(game::GameManagerTransportController::kWeDriveKey, false));

    manager->Transport().AddFuel(game::TransportType::Moto, 1);
    map->Move(Location("OldMill"), MoveType::Drive);
    EXPECT_EQ(manager->Transport().GetFuel(game::TransportType::Moto), 0) << "exactly enough fuel";
    EXPECT_EQ(mapModel->MoveType(), MoveType::Drive);
    EXPECT_TRUE(game::PrefsX::GetBool(game::GameManagerTransportController::kWeDriveKey, false))
        << "the vehicle drives onto the location";
}

TEST_F(MapTravelTest, EnergyFuelAndGoldFallByExactlyTheCostsChargedOverASeededSeries) {
    manager->Transport().SetTravelTransport(game::TransportType::CrossCountryVehicle);
    const auto vehicle = game::TransportType::CrossCountryVehicle;
    const float capacity = manager->Transport().GetFuelCapacity(vehicle);
    platform::RandomSource random(331);
    float expectedEnergy = 150;
    float expectedFuel = capacity;
    int expectedGold = 500;
    manager->Energy().SetCurrentEnergy(expectedEnergy);
    manager->Transport().AddFuel(vehicle, capacity);
    manager->Currency().AddGold(expectedGold - manager->Currency().Gold(), "test");
    const char* sites[] = {"HomeLocation", "OldMill", "Bunker"};
    for (int step = 0; step < 120; ++step) {
        SCOPED_TRACE(step);
        game::LocationEntity& to = Location(sites[random.Range(0, 3)]);
        const auto trip = Trip();
        game::LocationEntity& from = *locationsModel->GetLocationEntity(trip ? trip->LocationStart() : mapModel->CurrentLocation().Id);
        const float distance = (to.Position() - from.Position()).Magnitude();
        const float progress = trip ? trip->Progress() : 0;
        switch (random.Range(0, 6)) {
        case 0: map->Move(to, MoveType::Walk); break;
        case 1: {
            const int cost = path->Calculate(MoveType::Run, distance, progress).Value;
            if (Energy() >= cost) expectedEnergy -= static_cast<float>(cost);
            map->Move(to, MoveType::Run);
            break;
        }
        case 2: {
            const int cost = path->Calculate(MoveType::Drive, distance, progress).Value;
            if (manager->Transport().GetFuel(vehicle) >= cost) expectedFuel -= static_cast<float>(cost);
            map->Move(to, MoveType::Drive);
            break;
        }
        case 3:
            if (manager->Currency().Gold() >= 200) expectedGold -= 200;
            raiders->CancelAttack();
            break;
        case 4: Bus().Publish(game::EndWaveCommandEvent("PlayerMove")); break;  // the trip arrives
        default: time.Advance(random.Range(0, 120'000)); break;
        }
        ASSERT_FLOAT_EQ(Energy(), expectedEnergy);
        ASSERT_FLOAT_EQ(manager->Transport().GetFuel(vehicle), expectedFuel);
        ASSERT_EQ(manager->Currency().Gold(), expectedGold);
    }
    EXPECT_LT(expectedEnergy, 150.0f);
    EXPECT_LT(expectedFuel, capacity);
}

TEST_F(MapTravelTest, TapsPriceAnotherSiteWhileStandingAndDoNothingDuringATrip) {
    map->SelectLocation(Location("HomeLocation"));
    EXPECT_FALSE(bus.Has("Select:HomeLocation")) << "the current location while standing";
    map->SelectLocation(Location("OldMill"));
    EXPECT_TRUE(bus.Has("Select:OldMill"));
    const auto* options = std::any_cast<std::vector<game::WayPanelParameters>>(&Location("OldMill").WindowParameter());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->size(), 2u);

    map->Move(Location("OldMill"), MoveType::Walk);
    bus.lines.clear();
    map->SelectLocation(Location("Bunker"));
    map->SelectLocation(Location("OldMill"));
    EXPECT_TRUE(bus.lines.empty());
    locationsModel->SetState("OldMill", game::LocationState::IsNotActive);
    map->SelectLocation(Location("OldMill"));
    EXPECT_EQ(bus.lines, std::vector<std::string>{"Select:OldMill"}) << "the lost destination may be tapped";
}

TEST_F(MapTravelTest, TheDestinationThatRunsOutOfTimeDuringATripIsLockedNotRetired) {
    map->Move(Location("OldMill"), MoveType::Walk);
    locationsModel->SetExpireTime("OldMill", SetTime::Ticks() - 1);
    locationsModel->SetExpireTime("Bunker", SetTime::Ticks() - 1);
    locations->CheckAllExpired();
    EXPECT_EQ(Location("OldMill").State(), game::LocationState::NotClickable);
    EXPECT_EQ(Location("OldMill").GetWindowType(), game::WindowType::NoneClick);
    EXPECT_NE(Location("OldMill").PositionText(), "0;0");
    // Not part of the trip: retired, and as a common site back at once elsewhere.
    EXPECT_EQ(Location("Bunker").State(), game::LocationState::IsActive);
    EXPECT_GT(Location("Bunker").Cooldown(), SetTime::Ticks());
}

} // namespace
} // namespace gametest
