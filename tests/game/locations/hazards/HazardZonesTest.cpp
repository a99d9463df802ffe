// The bunker's hazard zones as shipped: the electric floor's hits at entry and
// every second, the gas room that hurts only while its smoke bursts and asks
// for the ventilation, the stake pit, the smoke pipes taking turns and the
// sparking wiring.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/hazards/BreakWiringInLocation.h"
#include "game/locations/hazards/ElectricDamage.h"
#include "game/locations/hazards/Fan_Bunker.h"
#include "game/locations/hazards/SmokeEmissionTrigger.h"
#include "game/locations/hazards/SmokeHarm.h"
#include "game/locations/hazards/SmokePipeEffect.h"
#include "game/locations/hazards/StakesDamage.h"
#include "game/locations/traps/FanGenerator.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/locations/hazards/BunkerHazardScene.h"

namespace hazardstest {
namespace {

// Points inside the hazards' volumes. The tests put the player there, and the stake pit's point
// also serves as the enemy's warp target.
const Vector3 kElectricFloor{-13.5f, 0, -4};
const Vector3 kStakePit{-13.5f, 0, 13.5f};
const Vector3 kGasRoom{4, 0, 12.5f};
// Inside the pipe room, away from the pipes' own volumes.
const Vector3 kPipeRoom{5, 0, -13.8f};

// The player's messages as the bus carried them.
class Messages : public platform::Object {
    // Messages is a platform Object because it subscribes to the bus as a listener, with OnMessage
    // as its handler.
    HF_TYPE_BODY(Messages)
public:
    // In order of arrival, repeats included, so comparing the whole list also shows how often a
    // message was sent.
    std::vector<std::string> lines;
    void OnMessage(const game::MessageEvent& e) { lines.push_back(e.Message); }
};
HF_TYPE(Messages, "Tests.Hazards.Messages", HF_BASES(platform::Object))

class HazardZones : public BunkerHazardScene {
protected:
    // The base class has already built the bunker scene when this body runs, so the manager can be
    // looked up here. Without a manager or bus, bus_ stays null and no message is recorded.
    HazardZones() {
        if (game::GameManager* manager = game::GameManager::Instance()) bus_ = manager->Bus();
        if (bus_) bus_->Subscribe<game::MessageEvent>(&messages, &Messages::OnMessage);
    }
    // Runs before the messages member and the scene are destroyed, so the bus isn't left with a
    // dead listener. The stored pointer is only compared with the current bus first: if the
    // manager is gone or has another bus, it isn't used.
    ~HazardZones() override {
        game::GameManager* manager = game::GameManager::Instance();
        if (bus_ && manager && manager->Bus() == bus_) bus_->Unsubscribe<game::MessageEvent>(&messages, &Messages::OnMessage);
        // The hook is static and outlives the fixture, so a replacement left in place would reach
        // later tests.
        game::StakesDamage::BuildingModeOn() = saved_;
    }
    static std::int32_t Health() { return Player().Health; }

    Messages messages;
    // Copied while the fixture is built, before a test body can replace the hook.
    std::function<bool()> saved_ = game::StakesDamage::BuildingModeOn();

private:
    framework::EventManager* bus_ = nullptr;
};

TEST_F(HazardZones, TheElectricFloorHitsAtEntryThenEverySecondUntilLeftOrDead) {
    ASSERT_TRUE(bunker.Started());
    RemoveEnemies();
    ASSERT_NE(doorstest::Shipped<game::ElectricDamage>("ElectricFloor"), nullptr);
    const std::int32_t full = Health();
    PlaceAt(kElectricFloor);
    Frames(2);
    // The damage of one hit is measured, not written down, and the later checks are multiples of
    // it.
    const std::int32_t hit = full - Health();
    ASSERT_GT(hit, 0) << "the first hit comes at entry";
    // One stretch of time in or out of the floor. hitsSoFar is the running total since the first
    // entry, not the hits of this row.
    struct Stay {
        const char* what;
        bool inside;
        float seconds;
        int hitsSoFar;
    };
    // Two frames of 0.05 s have passed since entry. The first row ends at 0.9 s with 1 hit, the
    // second at 1.2 s with 2, the third at 3.2 s with 4, after those at 2 s and 3 s. Coming back
    // starts a new count with a hit of its own.
    const Stay stays[] = {
        {"0.9 s more: no second hit yet", true, 0.8f, 1},
        {"at 1 s the second", true, 0.3f, 2},
        {"and every second", true, 2.0f, 4},
        {"leaving stops it at once", false, 3.0f, 4},
        {"coming back hits at once", true, 0.1f, 5},
    };
    for (const Stay& s : stays) {
        SCOPED_TRACE(s.what);
        // Placing the player where it already stands isn't a new entry, so the first three rows
        // form one unbroken stay.
        PlaceAt(s.inside ? kElectricFloor : kOutside);
        Step(s.seconds);
        EXPECT_EQ(full - Health(), s.hitsSoFar * hit);
    }
    // A dead player takes no further hits.
    Player().Movement()->SetDead(true);
    // The player still stands on the floor from the last row, so a living one would take about
    // three more hits in the next 3 s.
    const std::int32_t dead = Health();
    Step(3.0f);
    EXPECT_EQ(Health(), dead);
    Player().Movement()->SetDead(false);
    gametest::ExpectNoErrors(bunker.Log());
}

TEST_F(HazardZones, TheGasHurtsOnlyWhileItsSmokeBurstsAndAsksForTheFans) {
    ASSERT_TRUE(bunker.Started());
    RemoveEnemies();
    auto* gas = doorstest::Shipped<game::SmokeHarm>("ToxicGas");
    ASSERT_NE(gas, nullptr);
    // The smoke's bursts and the harm are separate components on one object; the test reads the
    // burst state from this one.
    auto* emitter = gas->GetComponent<game::SmokeEmissionTrigger>();
    ASSERT_NE(emitter, nullptr);
    auto* fans = doorstest::Shipped<game::FanGenerator>("GasRoom");
    ASSERT_NE(fans, nullptr);
    auto* fan = doorstest::Shipped<game::Fan_Bunker>("Fan");
    ASSERT_NE(fan, nullptr);
    EXPECT_TRUE(fans->IsRunning()) << "the armed generator runs";
    // The generator's own trap waits: the gas alone first.
    fans->SetUsableByTrigger(false);
    // Stopped, and with its trigger off, the generator can't spring its trap when the player walks
    // in, which would change the room's message.
    fans->SetRunning(false);
    EXPECT_TRUE(fan->Turning()) << "a generator at rest lets the fans turn";

    const std::int32_t full = Health();
    PlaceAt(kGasRoom);
    Frames(2);
    ASSERT_TRUE(emitter->Emitting()) << "the smoke bursts as the player comes in";
    // With the two frames before it this makes 1.2 s, long enough for a bite and still inside the
    // shortest burst of 2 s.
    Step(1.1f);
    EXPECT_LT(Health(), full) << "and the gas bites";
    // Exactly one line: the request for ventilation isn't repeated while the player stays in the
    // gas.
    EXPECT_EQ(messages.lines, std::vector<std::string>{platform::LocalizationManager::GetTranslation(
                                  game::SmokeHarm::kStartVentilation)});
    // Wait out the burst (2 to 5 s): then the rest (5 to 10 s) hurts nobody.
    for (int frame = 0; frame < 120 && emitter->Emitting(); ++frame) Frames(1);
    // The wait allows 120 frames, or 6 s, which is longer than the longest burst of 5 s, so smoke
    // still emitting here is a failure and not bad luck.
    ASSERT_FALSE(emitter->Emitting());
    const std::int32_t resting = Health();
    // Shorter than the shortest rest of 5 s, so no new burst can begin inside the stretch.
    Step(4.5f);
    ASSERT_FALSE(emitter->Emitting());
    EXPECT_EQ(Health(), resting) << "no damage without emission";

    // Leaving ends the gas; walking into the running generator springs its trap,
    // and from then on the room says only that it is a trap.
    PlaceAt(kOutside);
    Step(1.0f);
    EXPECT_FALSE(gas->PlayerInside());
    // Set while the player is outside, so that the next entry meets a running generator with its
    // trigger on.
    fans->SetRunning(true);
    fans->SetUsableByTrigger(true);
    EXPECT_FALSE(fan->Turning()) << "the running generator stops the fans";
    PlaceAt(kGasRoom);
    Frames(2);
    EXPECT_TRUE(fans->IsTrap()) << "the generator sprang its trap";
    PlaceAt(kOutside);
    Frames(2);
    // Drops what was said up to now, the entry that sprang the trap included, so the next check
    // sees the lines of one entry only.
    messages.lines.clear();
    PlaceAt(kGasRoom);
    Frames(2);
    ASSERT_EQ(messages.lines,
              std::vector<std::string>{platform::LocalizationManager::GetTranslation(game::SmokeHarm::kInTrap)});
    // The comparison above would also hold if the lookup merely handed back the key, so the text
    // must differ from the key.
    EXPECT_NE(messages.lines[0], game::SmokeHarm::kInTrap) << "the English text is shipped";
    gametest::ExpectNoErrors(bunker.Log());
}

TEST_F(HazardZones, StakesHurtOncePerEntryEnemiesTwiceAndNobodyWhileBuilding) {
    ASSERT_TRUE(bunker.Started());
    game::EnemyCharacter* walker = nullptr;
    // More than 20 health lets the enemy survive the 20 points checked at the end, so the full
    // loss can be read. With several matches the last one is taken.
    for (game::EnemyCharacter* each : platform::FindObjectsOfType<game::EnemyCharacter>())
        if (each->GetComponent<platform::NavMeshAgent>() && each->Health > 20) walker = each;
    ASSERT_NE(walker, nullptr);
    RemoveEnemies(walker);
    // It stands still: its blows would mix with the stakes'.
    if (auto* ai = walker->GetComponent<game::MeleeEnemyAI>()) ai->SetEnabled(false);
    // Parked away from the pit, so its own entry can be timed later in the test.
    ASSERT_TRUE(walker->GetComponent<platform::NavMeshAgent>()->Warp({-10, 0, -12}));
    ASSERT_NE(doorstest::Shipped<game::StakesDamage>("StakePit"), nullptr);
    std::int32_t before = Health();
    PlaceAt(kStakePit);
    Step(2.0f);
    // The player's loss is held only to a range, 1 to 10. What matters next is that a longer stay
    // doesn't raise it.
    const std::int32_t hit = before - Health();
    EXPECT_GT(hit, 0);
    EXPECT_LE(hit, 10);
    Step(2.0f);
    EXPECT_EQ(before - Health(), hit) << "once per entry";

    // Replaces the hook the stakes ask. The player must then leave and come in again: stakes hurt
    // per entry, so merely staying would show nothing.
    game::StakesDamage::BuildingModeOn() = [] { return true; };
    PlaceAt(kOutside);
    Step(0.5f);
    before = Health();
    PlaceAt(kStakePit);
    Step(0.5f);
    EXPECT_EQ(Health(), before) << "building mode: the stakes hurt nobody";
    PlaceAt(kOutside);
    Step(0.5f);
    // Switched off only once the player is out of the pit, and set to a plain false; the fixture's
    // destructor puts the saved hook back.
    game::StakesDamage::BuildingModeOn() = [] { return false; };

    // Without armour, what it takes is what the stakes deal.
    walker->Armor = 0;
    const std::int32_t enemyBefore = walker->Health;
    ASSERT_TRUE(walker->GetComponent<platform::NavMeshAgent>()->Warp(kStakePit));
    Frames(3);
    // An exact figure, unlike the player's range: 20 is twice the 10 that bounds the player's
    // loss.
    EXPECT_EQ(enemyBefore - walker->Health, 20) << "twice the damage, through the enemy's own intake";
    gametest::ExpectNoErrors(bunker.Log());
}

TEST_F(HazardZones, ThePipesPuffInTurnsAndLeavingSwitchesTheCurrentOneOff) {
    ASSERT_TRUE(bunker.Started());
    RemoveEnemies();
    auto* pipes = doorstest::Shipped<game::SmokePipeEffect>("SmokePipes");
    ASSERT_NE(pipes, nullptr);
    // The loops below index pipes 0 to 2 directly, so the count has to be certain first.
    ASSERT_EQ(pipes->pipes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(pipes->PipeOn(i));

    PlaceAt(kPipeRoom);
    Frames(2);
    ASSERT_TRUE(pipes->Active());
    EXPECT_EQ(pipes->CurrentPipe(), 0u);
    EXPECT_TRUE(pipes->PipeOn(0));
    EXPECT_TRUE(pipes->pipes[0]->IsPlaying());
    // After its puff (2-3 s) and rest (5-15 s) the next pipe takes over.
    std::vector<std::size_t> order{0};
    // 800 frames are 40 s. Two handovers take at most 2 x (3 + 15) = 36 s, so the third pipe must
    // come on in time. The loop stops in the frame it does, which leaves the player inside at the
    // start of that puff.
    for (int frame = 0; frame < 800 && order.size() < 3; ++frame) {
        Frames(1);
        // A pipe is noted only when it differs from the last one noted, so a puff lasting many
        // frames adds one entry.
        for (std::size_t i = 0; i < 3; ++i)
            if (pipes->PipeOn(i) && order.back() != i) order.push_back(i);
        // Zero is allowed as well, since between puffs all pipes rest.
        int on = 0;
        for (std::size_t i = 0; i < 3; ++i) on += pipes->PipeOn(i);
        ASSERT_LE(on, 1) << "one pipe at a time";
    }
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2}));

    // Leaving mid-puff: that pipe's smoke, sound, volume and damage all go off.
    ASSERT_TRUE(pipes->PipeOn(2));
    PlaceAt(kOutside);
    Frames(2);
    EXPECT_FALSE(pipes->Active());
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(pipes->PipeOn(i));
        EXPECT_FALSE(pipes->pipes[i]->IsPlaying());
        // The true argument finds the sound source even if leaving has deactivated its object.
        EXPECT_FALSE(pipes->pipes[i]->GetComponentInChildren<platform::AudioSource>(true)->IsPlaying());
    }
    const std::int32_t after = Health();
    // Outlasts the longest puff and rest together, 18 s, so a cycle that had survived the exit
    // would have had time to move on.
    Step(20.0f);
    EXPECT_EQ(Health(), after);
    gametest::ExpectNoErrors(bunker.Log());
}

TEST_F(HazardZones, PipesWithoutPipesAndWiringWithoutCablesSayItAndIdle) {
    ASSERT_TRUE(bunker.Started());
    // The shipped wiring: two cables hang below 180 degrees, the third does not.
    auto* wiring = doorstest::Shipped<game::BreakWiringInLocation>("BrokenWiring");
    ASSERT_NE(wiring, nullptr);
    EXPECT_EQ(wiring->CableCount(), 2u);
    // The wiring has been sparking since the scene started, so only the difference over the next 3
    // s is judged.
    const int sparks = wiring->SparksMade();
    Step(3.0f);
    EXPECT_GE(wiring->SparksMade() - sparks, 2);
    EXPECT_LE(wiring->SparksMade() - sparks, 4);
    // Zero before the bare wiring exists, so the single line found at the end must come from that
    // object.
    EXPECT_EQ(bunker.Lines(game::BreakWiringInLocation::kNoCables), 0);

    platform::GameObject& empty = platform::GameObject::Create("EmptyPipes");
    empty.GetTransform().SetPosition({2, 0, -2});
    // The effect gets a real trigger volume, so that the player does enter it and only the pipes
    // are lacking.
    empty.AddComponent<platform::BoxCollider>().SetIsTrigger(true);
    auto& idle = empty.AddComponent<game::SmokePipeEffect>();
    platform::GameObject& bare = platform::GameObject::Create("BareWiring");
    auto& noCables = bare.AddComponent<game::BreakWiringInLocation>();
    Frames(2);
    PlaceAt(empty.GetTransform().Position());
    Step(1.0f);
    EXPECT_FALSE(idle.Active());
    // Said once, although the player stays in the volume for a whole second.
    EXPECT_EQ(bunker.Lines("EmptyPipes have no pipes"), 1);
    EXPECT_EQ(noCables.CableCount(), 0u);
    // With no cables the wiring stays idle: it makes no sparks and reports the lack a single time.
    EXPECT_EQ(noCables.SparksMade(), 0);
    EXPECT_EQ(bunker.Lines(game::BreakWiringInLocation::kNoCables), 1);
}

} // namespace
} // namespace hazardstest
