// The bosses' states survive a kill of the game: a turret boss killed in
// battle resumes it after the restart (open at once, attacking after its
// 5-second pause); a bunker boss killed before the game was killed stays dead,
// even when its room's door is opened again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameRun.h"
#include "game/actors/boss/Mutant_Bunker01_Fight.h"
#include "game/actors/boss/TurretBossCharacterController.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/doors/DoorObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::TurretBossCharacterController;

// Each test plays the game twice on one data folder: first in a child process that is killed at a
// chosen moment, then in the test's own process, which looks at what was restored. The child's
// callback waits for the scene with In, fetches the boss or its room with Find, brings about the
// state and reports 'R'. The parent insists on that letter and on the kill before it starts the
// second run. The frame count given to Options bounds a run whose callback never reaches its goal.
hollowfield::AppOptions Options(const char* scene, int frames) {
    hollowfield::AppOptions options = apptest::SceneOptions(scene);
    options.frames = frames;
    return options;
}

// The counter belongs to the caller and advances only while the named scene is active, because &&
// stops at the first false part. The answer is true from the 20th such call on, so the caller
// first sees frame as 20.
bool In(const char* scene, int& frame) {
    return platform::SceneManager::GetActiveScene().name == scene && ++frame >= 20;
}

// Null means either that no object has the name or that the object lacks the component, so callers
// need one check for both.
template <class T>
T* Find(const char* name) {
    platform::GameObject* go = platform::GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

// Runs in the child and never returns: it is killed after its report or leaves with a code naming
// the step that failed, 4 for no boss, 5 for a battle that did not start, 3 for a run that ended
// first. _exit skips destructors and exit handlers, so the child does not run the test program's
// own shutdown.
[[noreturn]] void BattleUntilKilled(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    hollowfield::RunGame(Options("RadarStation", 2000), data, [&] {
        if (!In("RadarStation", frame)) return;
        auto* boss = Find<TurretBossCharacterController>("TurretBoss");
        if (!boss) _exit(4);
        boss->StartBattle();
        // The state is confirmed before the report, since the parent takes 'R' to mean that the
        // battle was on when the kill came.
        if (boss->EncounterState() != TurretBossCharacterController::kInBattle) _exit(5);
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    _exit(3);
}

TEST(BossKill, ATurretBossKilledInBattleResumesItAfterTheRestart) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { BattleUntilKilled(data.Path(), fd); });
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    int state = -1;
    bool inBattle = false;
    int attackFrame = -1;
    EXPECT_EQ(hollowfield::RunGame(Options("RadarStation", 1200), data.Path(),
                                   [&] {
                                       if (!In("RadarStation", frame)) return;
                                       auto* boss = Find<TurretBossCharacterController>("TurretBoss");
                                       if (!boss) return;
                                       // Taken once, at the first sight of the boss (-1 means not
                                       // yet read), so a battle that began only later in the run
                                       // would not pass as a resumed one.
                                       if (state < 0) {
                                           state = boss->EncounterState();
                                           inBattle = boss->weaponsAnimator->GetBool("InBattle");
                                       }
                                       if (attackFrame < 0 && boss->IsAttacking()) attackFrame = frame;
                                       // Quitting at the first attack keeps the run short; without
                                       // an attack the run lasts its 1200 frames and attackFrame
                                       // stays -1, which fails the lower bound.
                                       if (attackFrame >= 0) hollowfield::RequestGameQuit();
                                   }),
              0);
    EXPECT_EQ(state, TurretBossCharacterController::kInBattle);
    EXPECT_TRUE(inBattle);
    // The first attack comes after the 5-second pause (30 frames a second,
    // counted from the scene's first frame).
    EXPECT_GE(attackFrame, 5 * 30 - 3);
    // The bounds come to 147 and 240 frames: three frames of slack below the pause, three seconds
    // above it.
    EXPECT_LE(attackFrame, 8 * 30);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

// Unlike the turret's child, this one reports its failures as letters, which the parent's
// comparison with 'R' then shows: '4' for no room, '5' for a door that opened without a boss, '3'
// for a run that ended too soon.
[[noreturn]] void BeatBunkerBossUntilKilled(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    int step = 0;
    hollowfield::RunGame(Options("bunker_01", 3000), data, [&] {
        if (!In("bunker_01", frame)) return;
        auto* room = Find<game::Mutant_Bunker01_Fight>("BossRoomDoor");
        if (!room) gametest::ReportAndAwaitKill(reportFd, '4');
        if (!room->BossDead() && !room->Boss()) {
            ++step;
            auto* door = room->GetComponent<game::DoorObject>();
            // Closing first makes the opening a real change even if the door already stood open.
            // The boss is expected within the same call, right after Open.
            door->Close();
            door->Open();
            if (!room->Boss()) gametest::ReportAndAwaitKill(reportFd, '5');
            game::DamageInfo blow;
            blow.damage = 100000;
            room->Boss()->GetComponent<game::EnemyCharacter>()->TakeDamage(blow);
            // The blow's outcome is not looked at here; a later call finds BossDead true and
            // reports.
            return;
        }
        // Killed as soon as the room has seen its boss fall.
        if (room->BossDead()) gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    gametest::ReportAndAwaitKill(reportFd, '3');
}

TEST(BossKill, ABunkerBossBeatenBeforeAKillStaysDeadWhenTheDoorOpensAgain) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int fd) { BeatBunkerBossUntilKilled(data.Path(), fd); });
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    // Both flags start at the failing value, so a run that never reaches the room cannot pass.
    bool dead = false;
    bool spawned = true;
    EXPECT_EQ(hollowfield::RunGame(Options("bunker_01", 1000), data.Path(),
                                   [&] {
                                       if (!In("bunker_01", frame)) return;
                                       auto* room = Find<game::Mutant_Bunker01_Fight>("BossRoomDoor");
                                       if (!room) return;
                                       // Read before the door is touched, so it shows the restored
                                       // state and not an effect of the opening.
                                       dead = room->BossDead();
                                       auto* door = room->GetComponent<game::DoorObject>();
                                       // The same close and open made the boss appear in the first
                                       // run, so a missing boss now comes from the remembered
                                       // death.
                                       door->Close();
                                       door->Open();
                                       spawned = room->Boss() != nullptr;
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    EXPECT_TRUE(dead);
    EXPECT_FALSE(spawned);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
