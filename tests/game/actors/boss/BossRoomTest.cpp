// The bunker's boss room as shipped: its door's full opening starts the fight
// (a silent one never does), the boss falls for good once, and a room left
// during the fight is back to waiting at the next visit.

#include <gtest/gtest.h>

#include "game/actors/boss/Mutant_Bunker01_Fight.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/hazards/LaserTrap.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace {

using doorstest::Shipped;
using game::Mutant_Bunker01_Fight;

class BossRoom : public ::testing::Test {
protected:
    bool Find() {
        room = Shipped<Mutant_Bunker01_Fight>("BossRoomDoor");
        door = room ? room->GetComponent<game::DoorObject>() : nullptr;
        return room && door && room->laser.Get() && room->laserHomePoint.Get() && room->laserTrap.Get();
    }
    float LaserX() const { return room->laser->GetTransform().LocalPosition().x; }
    float HomeX() const { return room->laserHomePoint->GetTransform().LocalPosition().x; }
    void KillBoss() {
        game::DamageInfo blow;
        blow.damage = 100000;
        room->Boss()->GetComponent<game::EnemyCharacter>()->TakeDamage(blow);
    }

    doorstest::DoorScene bunker{"bunker_01"};
    Mutant_Bunker01_Fight* room = nullptr;
    game::DoorObject* door = nullptr;
};

TEST_F(BossRoom, ASilentOpeningNeverStartsAFight) {
    ASSERT_TRUE(bunker.Started());
    ASSERT_TRUE(Find());
    EXPECT_FALSE(room->BossDead());
    bunker.StepSeconds(1.2f);
    EXPECT_TRUE(room->roomCover->ActiveSelf()) << "the waiting room is covered";
    door->OpenSilently();
    bunker.StepSeconds(1.0f);
    EXPECT_EQ(room->Boss(), nullptr);
    EXPECT_FLOAT_EQ(LaserX(), HomeX());
}

TEST_F(BossRoom, TheFightStartsOnceAndTheKillIsSavedAtOnceAndForGood) {
    ASSERT_TRUE(bunker.Started());
    ASSERT_TRUE(Find());
    door->Open();
    ASSERT_NE(room->Boss(), nullptr);
    const platform::GameObject* boss = room->Boss();
    EXPECT_LT(platform::Vector3::Distance(boss->GetTransform().Position(),
                                          room->spawnPoint->GetTransform().Position()),
              0.5f);
    room->StartFight();
    EXPECT_EQ(room->Boss(), boss) << "a second start makes no second boss";
    bunker.StepSeconds(3.0f);
    EXPECT_GT(LaserX(), HomeX()) << "the laser sweeps";
    EXPECT_FALSE(room->laserTrap->CycleRunning()) << "the trap's beam stays on";

    KillBoss();
    bunker.StepSeconds(1.5f);
    EXPECT_TRUE(room->BossDead());
    EXPECT_TRUE(game::PrefsX::GetBool(Mutant_Bunker01_Fight::kBossDeadKey, false)) << "stored with the kill";
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(room->Boss(), nullptr);
    bunker.StepSeconds(7.0f);
    EXPECT_LE(LaserX(), HomeX() + 0.1f) << "the laser went back";

    // Back again: the room stays beaten, and its door starts nothing.
    ASSERT_TRUE(bunker.Revisit());
    ASSERT_TRUE(Find());
    EXPECT_TRUE(room->BossDead());
    door->Close();
    door->Open();
    EXPECT_EQ(room->Boss(), nullptr);
    EXPECT_GE(bunker.Lines("[BossRoom] the boss is dead: no fight"), 1);
}

// A laser whose end point stands where it is has nowhere to sweep: the fight
// starts and the beam stays put (no step of a zero distance is divided out).
TEST_F(BossRoom, ASweepOfNoDistanceEndsAtOnceAndTheFightStillStarts) {
    ASSERT_TRUE(bunker.Started());
    ASSERT_TRUE(Find());
    ASSERT_NE(room->laserEndPoint.Get(), nullptr);
    platform::Vector3 end = room->laserEndPoint->GetTransform().LocalPosition();
    end.x = LaserX();
    room->laserEndPoint->GetTransform().SetLocalPosition(end);
    const float before = LaserX();
    door->Open();
    ASSERT_NE(room->Boss(), nullptr) << "the fight starts";
    bunker.StepSeconds(1.0f);
    EXPECT_FALSE(room->Sweeping());
    EXPECT_FLOAT_EQ(LaserX(), before);
}

TEST_F(BossRoom, ARoomLeftDuringTheFightIsBackToWaitingAtTheNextVisit) {
    ASSERT_TRUE(bunker.Started());
    ASSERT_TRUE(Find());
    door->Open();
    bunker.StepSeconds(2.0f);
    ASSERT_NE(room->Boss(), nullptr);
    ASSERT_TRUE(bunker.Revisit());
    ASSERT_TRUE(Find());
    bunker.StepSeconds(1.5f);
    EXPECT_FALSE(room->BossDead());
    EXPECT_EQ(room->Boss(), nullptr);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_FLOAT_EQ(LaserX(), HomeX());
    EXPECT_EQ(Shipped<game::EnemyCharacter>("BunkerMutant(Clone)"), nullptr) << "no boss came back with the save";
    door->Open();
    EXPECT_NE(room->Boss(), nullptr) << "the fight starts again";
}

} // namespace
