// The radar station as shipped: the turret boss sleeps until the unlocked
// encounter has played its show, then fights and stays beaten; its sentry
// turrets shoot a player who comes near.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/boss/TurretBossCharacterController.h"
#include "game/actors/boss/TurretBossEncounter.h"
#include "game/actors/turrets/TurretController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/player/PlayerMainCharacterController.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace {

using doorstest::Shipped;
using game::TurretBossCharacterController;
using platform::Vector3;

// The station is entered with chosen saved keys, since those decide whether the show may play and
// how the boss starts. Enter writes the keys, loads the location and looks up the boss, the
// encounter and the player; StepIn then moves the player into the encounter's volume. The tests
// advance time and read the boss's state, the saved store and the log. The pointers belong to the
// latest visit, so they have to be found again after another entry.
class RadarStation : public ::testing::Test {
protected:
    // Enters again with the saved keys as given, and finds the parts.
    bool Enter(bool unlocked, std::int32_t encounter) {
        // Both keys are written before the location loads, because the objects in it read their
        // state as they start.
        game::PrefsX::SetBool(game::TurretBossEncounter::kUnlockKey, unlocked);
        game::PrefsStore::SetInt(TurretBossCharacterController::kDefaultEncounterKey, encounter);
        if (!station.Enter()) return false;
        station.StepSeconds(0.2f);
        boss = Shipped<TurretBossCharacterController>("TurretBoss");
        encounter_ = Shipped<game::TurretBossEncounter>("TurretBossEncounter");
        player = game::PlayerMainCharacterController::Instance();
        return boss && encounter_ && player;
    }
    // Into the encounter's volume.
    void StepIn() {
        player->GetTransform().SetPosition(Vector3(0, 0, -8));
        station.StepSeconds(0.1f);
    }
    // The show's and the battle's lines, in order.
    std::vector<std::string> Lines(const std::string& prefix) const {
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // starts-with test. The line "TurretBossEncounter: OpenBody" comes back as "OpenBody".
        std::vector<std::string> lines;
        for (const auto& entry : station.Log().Entries())
            if (entry.message.rfind(prefix, 0) == 0) lines.push_back(entry.message.substr(prefix.size()));
        return lines;
    }

    doorstest::DoorScene station{"RadarStation"};
    TurretBossCharacterController* boss = nullptr;
    game::TurretBossEncounter* encounter_ = nullptr;
    game::PlayerMainCharacterController* player = nullptr;
};

TEST_F(RadarStation, TheUnlockedShowOpensTheBossAndHandsOverToItsBattleOnce) {
    ASSERT_TRUE(station.Started());
    ASSERT_TRUE(Enter(true, 0));
    EXPECT_EQ(boss->EncounterState(), 0);
    EXPECT_EQ(boss->MaxHealth, 500);
    EXPECT_EQ(boss->Armor, 30);
    StepIn();
    ASSERT_TRUE(encounter_->ShowRunning());
    // A second step in during the show starts no second one.
    player->GetTransform().SetPosition(Vector3(0, 0, -14));
    station.StepSeconds(0.5f);
    StepIn();
    // The show began within the first 0.1 s step; 0.5, 0.1 and 14 s have followed, so it is a
    // little over 14.6 s old. The next half second carries it past its end, which puts that end
    // between the two checks.
    station.StepSeconds(14.0f);
    EXPECT_EQ(boss->EncounterState(), 0) << "the show is still on at 14.6 s";
    station.StepSeconds(0.5f);
    EXPECT_EQ(boss->EncounterState(), 1);
    EXPECT_EQ(game::PrefsStore::GetInt(TurretBossCharacterController::kDefaultEncounterKey), 1);
    EXPECT_EQ(Lines("TurretBossEncounter: "),
              (std::vector<std::string>{"show begins", "StartShow", "OpenBody", "OpenWeapons", "EndShow"}));
    // The player stands 20 away: the first choice comes after a second.
    station.StepSeconds(1.5f);
    // The colon in the prefix keeps the encounter's own lines out, as those go on with "Encounter"
    // after "TurretBoss".
    EXPECT_FALSE(Lines("TurretBoss: attack ").empty());
}

TEST_F(RadarStation, ALockedBattleOrABeatenBossPlaysNoShow) {
    ASSERT_TRUE(station.Started());
    struct Case {
        const char* name;
        bool unlocked;
        std::int32_t encounter;
    };
    // Each case has a single reason to refuse the show: the first is unbeaten but locked, the
    // second unlocked but already beaten.
    const Case cases[] = {{"locked", false, 0}, {"beaten", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Enter(c.unlocked, c.encounter));
        StepIn();
        station.StepSeconds(1.0f);
        EXPECT_FALSE(encounter_->ShowStarted());
        EXPECT_EQ(boss->EncounterState(), c.encounter);
        EXPECT_EQ(boss->IsDead(), c.encounter == 2);
    }
}

TEST_F(RadarStation, ABattleLeftGoesOnAtTheNextVisitAndABeatenBossStaysBeaten) {
    ASSERT_TRUE(station.Started());
    ASSERT_TRUE(Enter(true, 1));
    EXPECT_EQ(boss->EncounterState(), 1);
    EXPECT_FLOAT_EQ(boss->Pause(), TurretBossCharacterController::kResumePause);
    game::DamageInfo blow;
    // Armour 30 takes 300 off this hit, and the remaining 700 is still more than the full health
    // of 500, so one blow is enough.
    blow.damage = 1000;
    boss->TakeDamage(blow);
    EXPECT_TRUE(boss->IsDead());
    ASSERT_TRUE(boss->Loot.Get());
    EXPECT_TRUE(boss->Loot->ActiveSelf()) << "the loot shows";
    // A dead boss reports no damage taken, so the same blow now returns 0.
    EXPECT_EQ(boss->TakeDamage(blow), 0);
    // Entering again reads the state the kill stored.
    game::PrefsX::SetBool(game::TurretBossEncounter::kUnlockKey, true);
    // The scene is entered directly here and not through the fixture's Enter, which would
    // overwrite the encounter state that the kill has just saved and so hide whether it was saved
    // at all.
    ASSERT_TRUE(station.Enter());
    station.StepSeconds(0.2f);
    boss = Shipped<TurretBossCharacterController>("TurretBoss");
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->IsDead());
}

TEST_F(RadarStation, ASentryTurretShootsAPlayerWhoComesNear) {
    ASSERT_TRUE(station.Started());
    // The encounter stays locked, so the boss sleeps and the health lost below comes from the
    // sentry turrets.
    ASSERT_TRUE(Enter(false, 0));
    std::vector<game::TurretController*> turrets = platform::FindObjectsOfType<game::TurretController>();
    ASSERT_EQ(turrets.size(), 2u);
    game::TurretController& turret = *turrets[0];
    // Read before the player is moved, so that a hit landing early in the two seconds still
    // counts.
    const std::int32_t before = player->Health;
    player->GetTransform().SetPosition(turret.GetTransform().Position() + Vector3(0, 0, -4));
    station.StepSeconds(2.0f);
    EXPECT_TRUE(turret.IsSpotting());
    EXPECT_LT(player->Health, before);
}

} // namespace
