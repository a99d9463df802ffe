// The forest's small location components as shipped: the arrival vehicle at
// its transport point, the camera that follows the player, the spore plant,
// and the enum parsing of scene texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/core/NamedEventRegistry.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/scene/FollowTarget.h"
#include "game/actors/character/SporePlantController.h"
#include "game/locations/scene/TransportTrigger.h"
#include "game/locations/scene/VehicleArrival.h"
#include "game/locations/scene/VehicleController.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "platform/nav/NavMeshAgent.h"
#include "game/locations/scripts/EnumUtil.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshObstacle.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace componentstest {
namespace {

using platform::Vector3;

// What the plant's death announced.
class DeathLog : public platform::Object {
    HF_TYPE_BODY(DeathLog)
public:
    // Each entry is the enemy name, a space and the result, so one comparison with a one-element
    // vector checks the text and also that the signal came once.
    std::vector<std::string> battles;
    // Counted apart from the named event, so that a repeat on one channel cannot hide behind the
    // other.
    int died = 0;
    int named = 0;
    void OnBattle(const game::BattleEndedSignal& e) { battles.push_back(e.EnemyName + " " + e.Result); }
};
HF_TYPE(DeathLog, "Tests.Components.DeathLog", HF_BASES(platform::Object))

using doorstest::Shipped;

// Looks the instance up on each call, so a use after forest.Enter() gets the one current then.
// There is no null check, which is why the tests assert forest.Started() first.
game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }

class Components : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no test sees another's scene. Static values
    // that a test changes, such as the time scale and the arriving flag, it sets back itself.
    doorstest::DoorScene forest{"Level02"};
};

TEST_F(Components, TheVehicleReachesItsEndAndAVehicleWithNoTimeArrivesOnTheNextFrameAtAnyTimeScale) {
    ASSERT_TRUE(forest.Started());
    auto* vehicle = Shipped<game::VehicleController>("ArrivalVehicle");
    ASSERT_NE(vehicle, nullptr);
    platform::NavMeshObstacle* obstacle = vehicle->GetComponent<platform::NavMeshObstacle>();
    ASSERT_NE(obstacle, nullptr);
    // The shipped vehicle already stands at its end point. The start is 8 behind it along z, so
    // the 2-second drive further down should cover 4 a second.
    const Vector3 end = vehicle->GetTransform().Position();
    const Vector3 start = end + Vector3(0, 0, -8);
    struct Case {
        float arriveTime;
        float timeScale;
        bool drive;
    };
    // Zero and negative times are tried with the clock running and stopped. At time scale 0 no
    // scaled time passes, so an arrival that waited for scaled time would never come.
    for (const Case c : {Case{0, 1, true}, Case{0, 0, false}, Case{-1, 0, true}, Case{-2, 1, false}}) {
        SCOPED_TRACE("arriveTime " + std::to_string(c.arriveTime) + ", time scale " + std::to_string(c.timeScale));
        // Switched off before each case, so that finding it on afterwards shows this arrival did
        // it and not the case before.
        obstacle->SetEnabled(false);
        // Set again for each case because a pushed arrival clears it: the second case leaves it
        // false, and the third, a driven one, expects it still true.
        game::PlayerMainCharacterController::SetArrivingByVehicle(true);
        platform::Time::SetTimeScale(c.timeScale);
        // The arrival code stands the vehicle at the start first.
        vehicle->GetTransform().SetPosition(start);
        vehicle->MoveTo(start, end, c.arriveTime, c.drive);
        // Read before any frame runs, so MoveTo itself must have put the vehicle at the end.
        // Arrived() still waits for the next frame.
        const Vector3 at = vehicle->GetTransform().Position();
        // Dividing by an arrive time of 0 would give infinity or NaN. This check names that
        // failure directly, before the distance is compared.
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
        EXPECT_LT((at - end).Magnitude(), 1e-4f) << "at the end on the first frame";
        EXPECT_FALSE(vehicle->Arrived());
        forest.Engine().StepFrames(1);
        EXPECT_TRUE(vehicle->Arrived()) << "arrived on the next";
        EXPECT_TRUE(obstacle->Enabled());
        EXPECT_EQ(game::PlayerMainCharacterController::ArrivingByVehicle(), c.drive) << "a pushed vehicle ends the arrival";
        // Back to normal time, which the timed drive below needs in order to move at all.
        platform::Time::SetTimeScale(1);
    }
    // A timed drive moves along the way and arrives within 0.1 of the end.
    vehicle->GetTransform().SetPosition(start);
    vehicle->MoveTo(start, end, 2, true);
    forest.StepSeconds(1);
    // One of the two seconds has passed, so half of the 8 is covered: 4, give or take 0.5 for the
    // frame steps.
    EXPECT_NEAR((vehicle->GetTransform().Position() - start).Magnitude(), 4, 0.5f);
    EXPECT_FALSE(vehicle->Arrived());
    // Brings the total to 2.2 seconds, a little past the 2-second drive, so that the last frame's
    // rounding does not matter.
    forest.StepSeconds(1.2f);
    EXPECT_TRUE(vehicle->Arrived());
    // The flag is static and a driven arrival does not clear it, as the cases above show, so it is
    // cleared here to keep it from later tests.
    game::PlayerMainCharacterController::SetArrivingByVehicle(false);
    gametest::ExpectNoErrors(forest.Log());
}

// Arriving from the map with the motorbike as travel transport: the forest's
// vehicle brings the player in from its direction point to its arrival point,
// driving in the drive time or pushed in the walk time, and lets go at the end.
TEST_F(Components, ArrivingByMotorbikeTheForestsVehicleBringsThePlayerInAndLetsGoWhereItStops) {
    ASSERT_TRUE(forest.Started());
    game::GameManager& manager = *game::GameManager::Instance();
    // Chosen before forest.Enter(), since it is on entering that the vehicle is set up for the
    // ride. The name given here comes back below as the trigger's UniqueName.
    manager.Transport().SelectTravelTransport(game::TransportType::Moto, "Red bike");
    struct Case {
        bool weDrive;
        float time;
        const char* line;
    };
    // The times are the whole ride in seconds, 3 driven and 6 pushed. The steps below are derived
    // from them.
    for (const Case c : {Case{true, 3, "drives in"}, Case{false, 6, "is pushed in"}}) {
        SCOPED_TRACE(c.line);
        game::PrefsX::SetBool(game::VehicleArrival::kWeDriveKey, c.weDrive);
        ASSERT_TRUE(forest.Enter());
        // Fetched again after each Enter() rather than kept across visits, as are the transport
        // points below.
        auto* vehicle = Shipped<game::VehicleController>("ArrivalVehicle");
        ASSERT_NE(vehicle, nullptr);
        const auto& point = game::LocationSettings::Instance()->TransportPoints.at(0);
        const Vector3 start = point.DirectionPoint->Position();
        const Vector3 end = point.ArrivalPoint->Position();
        EXPECT_EQ(vehicle->GetComponent<game::TransportTrigger>()->UniqueName(), "Red bike");
        EXPECT_TRUE(game::PlayerMainCharacterController::ArrivingByVehicle());
        EXPECT_TRUE(game::PlayerMainCharacterController::ControlsLocked());
        EXPECT_TRUE(vehicle->Moving());
        // The two rides log different words, so the line left by the first pass cannot satisfy the
        // second.
        EXPECT_TRUE(forest.Log().Contains(std::string("[VehicleController] ArrivalVehicle ") + c.line));
        // Half way the player still rides on the seat.
        forest.StepSeconds(c.time / 2);
        const Vector3 halfWay = vehicle->GetTransform().Position();
        // Half the time must give half the way, which holds only at an even speed: 1.5 of 3
        // seconds when driven, 3 of 6 when pushed.
        EXPECT_NEAR((halfWay - start).Magnitude(), (end - start).Magnitude() / 2, 0.5f);
        EXPECT_LT((Player().GetTransform().Position() - vehicle->seat->Position()).Magnitude(), 1e-3f);
        EXPECT_FALSE(Player().GetComponent<platform::NavMeshAgent>()->Enabled());
        EXPECT_TRUE(game::PlayerMainCharacterController::ControlsLocked());
        // The other half and half a second to spare: 3.5 seconds in all for the drive, 6.5 for the
        // push.
        forest.StepSeconds(c.time / 2 + 0.5f);
        EXPECT_TRUE(vehicle->Arrived());
        // The vehicle counts as arrived once it is near enough, so its place is compared within
        // that same distance and not exactly.
        EXPECT_LT((vehicle->GetTransform().Position() - end).Magnitude(), game::VehicleController::kArrivedDistance);
        EXPECT_FALSE(game::PlayerMainCharacterController::ArrivingByVehicle());
        EXPECT_FALSE(game::PlayerMainCharacterController::ControlsLocked());
        EXPECT_TRUE(Player().GetComponent<platform::NavMeshAgent>()->Enabled());
        EXPECT_LT((Player().GetTransform().Position() - end).Magnitude(), 3.0f) << "steps off beside the vehicle";
        EXPECT_TRUE(vehicle->GetComponent<platform::NavMeshObstacle>()->Enabled());
        // The player moves on, the vehicle stays.
        Player().GetTransform().SetPosition({0, 0, 0});
        // The player was just moved to the origin. A vehicle still tied to the player would be
        // pulled away from its end during this second.
        forest.StepSeconds(1);
        EXPECT_LT((vehicle->GetTransform().Position() - end).Magnitude(), game::VehicleController::kArrivedDistance);
    }

    // The vehicle gone during the ride (the scene closing) lets the player off.
    game::PrefsX::SetBool(game::VehicleArrival::kWeDriveKey, true);
    // The motorbike is still the chosen transport, so this visit starts another ride, driven since
    // the preference was set back to true.
    ASSERT_TRUE(forest.Enter());
    // Shows that the ride has begun; without it the unlocked controls checked below would prove
    // nothing.
    EXPECT_TRUE(game::PlayerMainCharacterController::ControlsLocked());
    platform::Destroy(Shipped<game::VehicleController>("ArrivalVehicle")->GetGameObject());
    // One second is well short of the 3-second drive, so the release cannot come from an ordinary
    // arrival.
    forest.StepSeconds(1);
    EXPECT_FALSE(game::PlayerMainCharacterController::ArrivingByVehicle());
    EXPECT_FALSE(game::PlayerMainCharacterController::ControlsLocked());

    // On foot the vehicle stands where the scene put it and the player is placed at the spawn point.
    manager.Transport().SelectTravelTransport(game::TransportType::None, "");
    ASSERT_TRUE(forest.Enter());
    EXPECT_FALSE(game::PlayerMainCharacterController::ArrivingByVehicle());
    EXPECT_FALSE(game::PlayerMainCharacterController::ControlsLocked());
    EXPECT_FALSE(Shipped<game::VehicleController>("ArrivalVehicle")->Moving());
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(Components, TheCameraFollowsThePlayerSmoothlyUnlessThePlayerTurnsTheFollowOff) {
    ASSERT_TRUE(forest.Started());
    game::FollowTarget* follow = game::FollowTarget::Instance();
    ASSERT_NE(follow, nullptr);
    EXPECT_NE(follow->GetCamera(), nullptr);
    EXPECT_EQ(follow->target.Get(), &Player().GetTransform());
    Player().GetTransform().SetPosition({5, 0, 5});
    // Short on purpose: the camera must be caught still on its way. A second more is then enough
    // for it to settle within 0.05.
    forest.StepSeconds(0.1f);
    const Vector3 wanted = Vector3(5, 0, 5) + follow->offset;
    // The distance still to go, not the distance covered, so a camera that jumped straight to its
    // place would give about 0 and fail.
    const float partWay = (follow->GetTransform().Position() - wanted).Magnitude();
    EXPECT_GT(partWay, 0.01f) << "smoothly, not at once";
    forest.StepSeconds(1);
    EXPECT_LT((follow->GetTransform().Position() - wanted).Magnitude(), 0.05f);

    Player().FollowOff = true;
    // Taken after the flag is set and before the player moves. The jump that follows is about 14
    // long, so even slight following would show against 1e-4.
    const Vector3 held = follow->GetTransform().Position();
    Player().GetTransform().SetPosition({-5, 0, -5});
    forest.StepSeconds(1);
    EXPECT_LT((follow->GetTransform().Position() - held).Magnitude(), 1e-4f) << "the follow is off";
    Player().FollowOff = false;
    // With the flag cleared the camera takes up the player's new place by itself; nothing has to
    // set the target again.
    forest.StepSeconds(1);
    EXPECT_LT((follow->GetTransform().Position() - (Vector3(-5, 0, -5) + follow->offset)).Magnitude(), 0.05f);

    // The follow-off flag is the player's: another target is followed all the same.
    platform::GameObject& other = platform::GameObject::Create("Other");
    other.GetTransform().SetPosition({2, 0, -3});
    follow->target = &other.GetTransform();
    // The same flag that held the camera still above must have no effect now that the target is
    // not the player.
    Player().FollowOff = true;
    forest.StepSeconds(1);
    EXPECT_LT((follow->GetTransform().Position() - (Vector3(2, 0, -3) + follow->offset)).Magnitude(), 0.05f);
    Player().FollowOff = false;
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(Components, TheSporePlantSpitsAtThePlayerInRangeAndDiesOnce) {
    ASSERT_TRUE(forest.Started());
    auto* plant = Shipped<game::SporePlantController>("SporePlant");
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->CharacterName(), "Spore Plant");
    // Held by reference, so listed() sees the list as it stands at each call. The loop that
    // destroys the others walks a copy, which removals from the list cannot upset.
    auto& enemies = game::LocationSettings::Instance()->Enemies();
    // Compares pointers and not names, so the restored copy, also named SporePlant, is told apart
    // from the first plant.
    auto listed = [&](const game::BaseCharacterController* who) {
        for (const auto& each : enemies)
            if (each.Get() == who) return true;
        return false;
    };
    EXPECT_TRUE(listed(plant));
    EXPECT_FALSE(plant->deathObject->ActiveSelf());

    // The forest's other enemies go, so that only the plant can hurt the player.
    for (const auto& each : std::vector(enemies.begin(), enemies.end()))
        if (each && each.Get() != plant) platform::DestroyImmediate(each->GetGameObject());
    // Read only once the other enemies are gone, so that any loss from here on is the plant's
    // doing.
    const std::int32_t health = Player().Health;
    Player().GetTransform().SetPosition(plant->GetTransform().Position() + Vector3(0, 0, -3));
    forest.StepSeconds(1.5f);
    EXPECT_LT(Player().Health, health) << "one spit after the wind-up";
    // With the check above this allows a loss from 1 up to one spit's damage. With health 100 and
    // damage 10, for example, 90 to 99 passes, and a second full spit, leaving 80, fails.
    EXPECT_GE(Player().Health, health - plant->damage) << "one spit, armour may take part of it";
    EXPECT_TRUE(plant->sporeEffects[0]->IsPlaying());

    DeathLog log;
    framework::EventManager* bus = game::PlayerBus();
    ASSERT_NE(bus, nullptr);
    // The log is a local object, so both this subscription and the named one are taken off again
    // before the test ends.
    bus->Subscribe<game::BattleEndedSignal>(&log, &DeathLog::OnBattle);
    game::NamedEventRegistry::StartListening(game::SporePlantController::kEnemyDiedEvent, log, [&] { ++log.named; });
    auto died = plant->OnDeath.Connect([&](game::BaseCharacterController&) { ++log.died; });
    // Each hit alone is enough to kill. The second and third strike a plant already dead, with no
    // frame between, and must announce nothing more.
    for (int hit = 0; hit < 3; ++hit)
        plant->TakeDamage(game::DamageInfo{plant->MaxHealth, game::DamageType::Hit, "Player", false, true});
    forest.StepSeconds(1);
    // The signal carries the name SporePlant, not the display name "Spore Plant" that
    // CharacterName() returns.
    EXPECT_EQ(log.battles, std::vector<std::string>{"SporePlant Victory"});
    EXPECT_EQ(log.died, 1);
    EXPECT_EQ(log.named, 1);
    EXPECT_FALSE(listed(plant));
    EXPECT_TRUE(plant->deathObject->ActiveSelf());
    EXPECT_FALSE(plant->GetComponent<platform::NavMeshObstacle>()->Enabled());
    const std::int32_t after = Player().Health;
    // The first spit came within 1.5 seconds, so 5 seconds leave room for several more if the dead
    // plant still attacked.
    forest.StepSeconds(5);
    EXPECT_EQ(Player().Health, after) << "a dead plant spits no more";

    // A plant restored dead stays dead: no enemy, no spit, no death again.
    auto& restored = spawntest::CopyBeforeWake<game::SporePlantController>(
        *plant, plant->GetTransform().Position(), "SporePlant", [](game::SporePlantController& p) { p.SetHealth(0); });
    // The copy's health was set to 0 before it woke. It stands on the first plant's spot with the
    // player still 3 away, so a live one would have had time to spit.
    forest.StepSeconds(3);
    EXPECT_TRUE(restored.IsDead());
    EXPECT_FALSE(listed(&restored));
    EXPECT_EQ(Player().Health, after);
    EXPECT_EQ(log.died, 1);
    // The bus is shared by all enemies, so a death announced by the copy would appear here as a
    // second entry.
    EXPECT_EQ(log.battles.size(), 1u);
    bus->Unsubscribe<game::BattleEndedSignal>(&log, &DeathLog::OnBattle);
    game::NamedEventRegistry::StopListening(game::SporePlantController::kEnemyDiedEvent, log);
    gametest::ExpectNoErrors(forest.Log());
}

// The plant stands still: it measures the path to the player every quarter
// second, but after it found the player more than 25 away it waits 0.75 s
// before it looks again.
TEST_F(Components, TheSporePlantLooksForAFarPlayerLessOften) {
    ASSERT_TRUE(forest.Started());
    auto* plant = Shipped<game::SporePlantController>("SporePlant");
    ASSERT_NE(plant, nullptr);
    const Vector3 near = plant->GetTransform().Position() + Vector3(0, 0, -3);
    Player().GetTransform().SetPosition(near);
    // Long enough for two quarter-second looks, so the distance read next is a fresh one.
    forest.StepSeconds(0.5f);
    EXPECT_LT(plant->DistanceToPlayer(), 5) << "the path goes round the plant's own obstacle";

    // Out of the plant's reach by path: as good as far away.
    Player().GetTransform().SetPosition(plant->GetTransform().Position() + Vector3(20, 0, 0));
    // Steps of 0.05 for at most 2 seconds, stopping as soon as the far distance shows. The start
    // of the long wait is thus known to within one step, which the timing below relies on.
    for (int step = 0; step < 40 && plant->DistanceToPlayer() < 25; ++step) forest.StepSeconds(0.05f);
    ASSERT_GT(plant->DistanceToPlayer(), 25) << "the far player is found within a pass";
    Player().GetTransform().SetPosition(near);
    // At most about 0.55 seconds after the far look: two quarter-second looks would fit in, but
    // the 0.75-second wait is not over.
    forest.StepSeconds(0.5f);
    EXPECT_GT(plant->DistanceToPlayer(), 25) << "a quarter-second look would have found the player back";
    // Now at least 0.9 seconds after the far look, past the 0.75-second wait, so the plant has
    // measured again.
    forest.StepSeconds(0.4f);
    EXPECT_LT(plant->DistanceToPlayer(), 5);
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(Components, PackIdsParseIgnoringCaseAndABadTextIsReported) {
    ASSERT_TRUE(forest.Started());
    struct Case {
        const char* text;
        std::int32_t id;
        // How many errors this text adds to the log, not the total so far.
        int reports;
    };
    // Errors() counts over the whole log, so the expected numbers are summed from case to case.
    int reports = 0;
    // Both empty and unknown text give -1, but only the unknown one is reported. 0 is a real id,
    // that of pack_4_1, so it cannot be used to mean "none".
    for (const Case c : {Case{"", -1, 0}, Case{"bad", -1, 1}, Case{"PACK_5_1", 1, 0}, Case{"pack_4_1", 0, 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::EnumUtil::ParsePackId(c.text), c.id);
        reports += c.reports;
        forest.Engine().StepFrames(2);
        EXPECT_EQ(forest.Errors(game::EnumUtil::kConvertError), reports);
    }
    EXPECT_EQ(game::EnumUtil::ParseEnum<game::DamageType>("sporehit"), game::DamageType::SporeHit);
    // Unknown text gives the enum's zero value, so the caller cannot tell it from that value given
    // by name; only the report shows the difference.
    EXPECT_EQ(game::EnumUtil::ParseEnum<game::DamageType>("nothing"), game::DamageType{});
    forest.Engine().StepFrames(2);
    // One more than the loop's total: "nothing" is reported, while "sporehit" parses in spite of
    // its case. With 1 from the loop that makes 2.
    EXPECT_EQ(forest.Errors(game::EnumUtil::kConvertError), reports + 1);
}

} // namespace
} // namespace componentstest
