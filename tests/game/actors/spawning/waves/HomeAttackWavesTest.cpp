// The home's attack waves as shipped, started from the developer panel: each
// wave of a kind is one unit larger up to its maximum, every unit is counted
// out once (killed, despawned at the target, removed), a wave ends when its
// units are gone or the player dies, and the counts never go below 0.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/actors/spawning/waves/WaveDebugPanel.h"
#include "game/actors/spawning/waves/WaveUnit.h"
#include "game/actors/spawning/waves/ZombieWaveControl.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/DamageInfo.h"
#include "game/player/BaseCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::WaveMode;
using game::ZombieWaveControl;

class HomeAttackWaves : public gametest::ShippedHome {
protected:
    // The base set-up comes first, since the panel and the wave control are looked up in the home
    // it loads. Both pointers are checked here, so the tests use them without testing for null.
    void SetUp() override {
        ShippedHome::SetUp();
        panel_ = gametest::Only<game::WaveDebugPanel>();
        ASSERT_NE(panel_, nullptr);
        control_ = ZombieWaveControl::Instance();
        ASSERT_NE(control_, nullptr);
    }
    // Waves are started through the button's click event, so the panel's wiring is tested along
    // with the control.
    void PressZombieWave() { panel_->zombieWaveButton.Get()->onClick.Invoke(); }
    void PressRaiderWave() { panel_->raiderWaveButton.Get()->onClick.Invoke(); }
    // Lists the units of one kind that have not been counted out yet. A killed unit stays in the
    // list until the control counts it, which lets the tests compare this size with the alive
    // counts.
    std::vector<game::WaveUnit*> Units(WaveMode kind) const {
        std::vector<game::WaveUnit*> units;
        for (game::WaveUnit* unit : platform::FindObjectsOfType<game::WaveUnit>())
            if (unit->Kind() == kind && !unit->Counted()) units.push_back(unit);
        return units;
    }
    // Deals the blow through TakeDamage, so the unit dies by the game's own path. The assertion
    // leaves only this helper if the unit has no character; the calling test goes on.
    void Kill(game::WaveUnit& unit) {
        auto* character = unit.GetGameObject().GetComponent<game::BaseCharacterController>();
        ASSERT_NE(character, nullptr);
        game::DamageInfo blow;
        blow.damage = 100000;
        character->TakeDamage(blow);
    }
    void RemoveAll(WaveMode kind) {
        // Units returns a separate list, so destroying objects in the loop does not disturb the
        // iteration. The two frames that follow let the removals be counted before the caller
        // reads the mode.
        for (game::WaveUnit* unit : Units(kind)) platform::Destroy(unit->GetGameObject());
        game_->Engine().StepFrames(2);
    }

    game::ScopedDeveloperMode developer_{true};  // the panel stands on the developer canvas
    game::WaveDebugPanel* panel_ = nullptr;
    ZombieWaveControl* control_ = nullptr;
};

TEST_F(HomeAttackWaves, EachZombieWaveIsOneLargerUpToTenAndEachRaiderWaveUpToFive) {
    struct Case {
        WaveMode kind;
        std::vector<int> sizes;
        const char* key;
    };
    // The last size appears twice to show the maximum holding: after a wave of 10 zombies comes
    // another of 10, and after 5 raiders another 5.
    for (const Case& c : {Case{WaveMode::Zombie, {3, 4, 5, 6, 7, 8, 9, 10, 10}, ZombieWaveControl::kZombieCountKey},
                          Case{WaveMode::Raider, {1, 2, 3, 4, 5, 5}, ZombieWaveControl::kRaiderCountKey}}) {
        for (int size : c.sizes) {
            c.kind == WaveMode::Zombie ? PressZombieWave() : PressRaiderWave();
            EXPECT_EQ(static_cast<int>(Units(c.kind).size()), size);
            EXPECT_EQ(c.kind == WaveMode::Zombie ? control_->AliveZombies() : control_->AliveRaiders(), size);
            EXPECT_EQ(control_->Mode(), c.kind);
            // Each wave is cleared before the next button press. Otherwise the units of two waves
            // would add up, and the size check would see 3 + 4 instead of 4.
            RemoveAll(c.kind);
            EXPECT_EQ(control_->Mode(), WaveMode::None);
        }
        // The stored number is the size of the last wave started, 10 for zombies and 5 for
        // raiders. It does not grow past the maximum.
        EXPECT_EQ(platform::PlayerPrefs::GetInt(c.key, 0), c.sizes.back());
    }
    EXPECT_TRUE(game_->log.Contains("Zombie wave: 3 zombies"));
    EXPECT_TRUE(game_->log.Contains("Raider wave: 5 raiders"));
    EXPECT_TRUE(game_->log.Contains("Zombie wave ended: all gone"));
}

TEST_F(HomeAttackWaves, ZombiesSpawnAroundThePointAndOneAtTheTargetVanishesAndCountsOut) {
    PressZombieWave();
    const std::vector<game::WaveUnit*> units = Units(WaveMode::Zombie);
    ASSERT_EQ(units.size(), 3u);
    const platform::Vector3 centre = control_->spawnPoint.Get()->Position();
    for (game::WaveUnit* unit : units) {
        const platform::Vector3 at = unit->GetTransform().Position();
        // The spread is checked on x and z separately, so units may stand anywhere in a square
        // around the point, not only within a circle.
        EXPECT_LE(std::abs(at.x - centre.x), ZombieWaveControl::kSpawnSpread);
        EXPECT_LE(std::abs(at.z - centre.z), ZombieWaveControl::kSpawnSpread);
        EXPECT_EQ(unit->GetGameObject().GetComponent<game::BaseCharacterController>()->MaxHealth,
                  ZombieWaveControl::kZombieHealth);
    }
    // The flag is raised by hand so that its return to 0 at the end of the wave can be seen.
    game::PrefsStore::SetInt(ZombieWaveControl::kZombieFlag, 1);
    // The unit is placed 4 units from the target, not on it, so the arrival check must work within
    // a distance. It takes one of the three zombies out of the count.
    units.front()->GetTransform().SetPosition(control_->target.Get()->Position() + platform::Vector3(4, 0, 0));
    game_->Engine().StepFrames(2);
    EXPECT_EQ(control_->AliveZombies(), 2);
    EXPECT_EQ(Units(WaveMode::Zombie).size(), 2u);
    RemoveAll(WaveMode::Zombie);
    EXPECT_EQ(control_->AliveZombies(), 0);
    // The fallback value is 1, so a flag that was never written would fail as surely as one left
    // raised.
    EXPECT_EQ(game::PrefsStore::GetInt(ZombieWaveControl::kZombieFlag, 1), 0);
    EXPECT_EQ(game::GameManager::Instance()->Raiders().RaiderStatus(), ZombieWaveControl::kRaiderStatusAfterWave);
}

TEST_F(HomeAttackWaves, AKilledUnitCountsOutOnceOnTheFrameAfterItsDeath) {
    PressZombieWave();
    // Both kinds run at once, with separate counts: 3 zombies and 1 raider.
    PressRaiderWave();
    ASSERT_EQ(control_->AliveZombies(), 3);
    ASSERT_EQ(control_->AliveRaiders(), 1);
    game::WaveUnit* zombie = Units(WaveMode::Zombie).front();
    Kill(*zombie);
    // The count is unchanged straight after the blow, as deaths are counted on the next engine
    // step and not inside TakeDamage.
    EXPECT_EQ(control_->AliveZombies(), 3);
    game_->Engine().Step();
    EXPECT_EQ(control_->AliveZombies(), 2);
    // The body may remain in the scene for these frames. It must not be subtracted again, or the
    // count would fall to 1.
    game_->Engine().StepFrames(10);
    EXPECT_EQ(control_->AliveZombies(), 2) << "a corpse counts once";

    // A raider wave ends when its raiders are killed, not only when the player dies.
    game::PrefsStore::SetInt(ZombieWaveControl::kRaiderFlag, 1);
    Kill(*Units(WaveMode::Raider).front());
    game_->Engine().StepFrames(2);
    EXPECT_EQ(control_->AliveRaiders(), 0);
    EXPECT_FALSE(control_->RaidersRunning());
    EXPECT_EQ(game::PrefsStore::GetInt(ZombieWaveControl::kRaiderFlag, 1), 0);
    EXPECT_TRUE(control_->ZombiesRunning()) << "the zombies' wave goes on";
    // With the raiders gone the mode falls back to the kind still running; it becomes None only
    // when neither wave is left.
    EXPECT_EQ(control_->Mode(), WaveMode::Zombie);
}

TEST_F(HomeAttackWaves, AControlWithoutZombieTemplatesNamesItselfAndStartsNothing) {
    // This is a copy, not a reference, so the templates survive the clear and can be put back at
    // the end.
    const auto templates = control_->zombieTemplates;
    control_->zombieTemplates.clear();
    PressZombieWave();
    EXPECT_EQ(control_->Mode(), WaveMode::None);
    EXPECT_EQ(control_->AliveZombies(), 0);
    EXPECT_TRUE(game_->log.Contains("MonsterControl: a zombie wave needs zombieTemplates"));
    // A key that was never written reads as the fallback 3, the size of the first wave. A refused
    // start must not raise the stored size to 4.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(ZombieWaveControl::kZombieCountKey, 3), 3);
    game_->log.Clear();
    control_->zombieTemplates = templates;
}

// Seeded runs of overlapping starts, kills, despawns and removals: every unit
// is counted out once, the counts never go below 0, each wave ends once, and
// the mode ends None.
TEST_F(HomeAttackWaves, SeededWavesCountEveryUnitOutOnceAndEndNone) {
    // The seeds are fixed and the generator's sequence is set by the C++ standard, so a failing
    // run can be repeated from the seed in its message. The three runs share one home: stored wave
    // sizes carry over from one seed to the next.
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        for (int step = 0; step < 12; ++step) {
            // A start may come while a wave of the same kind is still running, which gives the
            // overlap. Steps that find no unit to act on do nothing and draw no second number, so
            // the sequence depends on the state of the waves too.
            switch (random() % 5) {
            case 0: PressZombieWave(); break;
            case 1: PressRaiderWave(); break;
            case 2:
                if (auto units = Units(WaveMode::Zombie); !units.empty()) Kill(*units[random() % units.size()]);
                break;
            case 3:
                if (auto units = Units(WaveMode::Raider); !units.empty())
                    platform::Destroy(units[random() % units.size()]->GetGameObject());
                break;
            case 4:
                // Puts the first zombie exactly on the target, so it should leave by the despawn
                // path and not by being killed.
                if (auto units = Units(WaveMode::Zombie); !units.empty())
                    units.front()->GetTransform().SetPosition(control_->target.Get()->Position());
                break;
            }
            // One frame is enough for a kill, removal or arrival to be counted, so the checks
            // below hold after each step and not only at the end.
            game_->Engine().Step();
            ASSERT_GE(control_->AliveZombies(), 0);
            ASSERT_GE(control_->AliveRaiders(), 0);
            // The control's own count must equal the number of uncounted units found in the scene.
            // A unit counted twice or missed would split the two numbers at once.
            ASSERT_EQ(control_->AliveZombies(), static_cast<int>(Units(WaveMode::Zombie).size())) << seed;
            ASSERT_EQ(control_->AliveRaiders(), static_cast<int>(Units(WaveMode::Raider).size())) << seed;
        }
        // Both kinds must be emptied, since one remaining wave would keep the mode from being
        // None.
        RemoveAll(WaveMode::Zombie);
        RemoveAll(WaveMode::Raider);
        EXPECT_EQ(control_->Mode(), WaveMode::None) << seed;
        EXPECT_FALSE(control_->ZombiesRunning());
        EXPECT_FALSE(control_->RaidersRunning());
    }
}

}  // namespace
