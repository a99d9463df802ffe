// The forest's spawner run headless from the command line: each of its ten
// entries spawns once, tiered creatures as their tier's variant with the
// tier's stats, plain ones as authored, loot piles from the registry.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/actors/spawning/MobBalanceApplier.h"
#include "game/actors/spawning/MobSpawner.h"
#include "game/player/BaseCharacterController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Runs the shipped forest once for 60 frames and checks the spawner from two sides. During the run
// a callback reads the health of the tiered creatures from the live scene, since those objects
// can't be relied on once the game has returned. After it, the captured log is compared with the
// expected spawn and loot lines, each of which must occur exactly once.
TEST(Level02Spawn, EveryEntrySpawnsOnceAtThePlayersTier) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::SceneOptions("Level02");
    options.frames = 60;
    // Doubles as the "already sampled" flag: the callback returns early once it holds anything.
    // All five tiered creatures must therefore be present in the first frame that shows one of
    // them, as later arrivals are not added.
    std::vector<std::string> tieredStats;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02" || !tieredStats.empty()) return;
        for (auto* applier : platform::FindObjectsOfType<game::MobBalanceApplier>(true))
            if (applier->Balance())
                tieredStats.push_back(applier->GetGameObject().Name() + " " +
                                      std::to_string(applier->GetGameObject()
                                                         .GetComponent<game::BaseCharacterController>()
                                                         ->MaxHealth));
    });
    ASSERT_EQ(code, 0);
    // A new player is at level 1: tier 1.
    const std::vector<std::string> lines = {
        "[Spawn] Walker_T1 (entry 1) at tier 1",       "[Spawn] Walker_T1 (entry 2) at tier 1",
        "[Spawn] Dog_T1 (entry 3) at tier 1",          "[Spawn] ArmouredZombie_T1 (entry 4) at tier 1",
        "[Spawn] Walker (entry 5) untiered",           "[Spawn] Dog (entry 6) untiered",
        "[Spawn] ArmouredZombie_T1 (entry 7) at tier 1", "[Spawn] LootPile (entry 31) at tier 1",
        "[Spawn] LootPile (entry 32) at tier 1",       "[Spawn] LootPile (entry 33) untiered"};
    const std::vector<platform::LogEntry> entries = log.Entries();
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // The whole message must match, so a wrong tier, a wrong entry number or a second spawn of
        // the same entry each fail under that line's trace.
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [&](const platform::LogEntry& e) { return e.message == line; }),
                  1);
    }
    for (const char* box : {"[Loot] 31 rolled", "[Loot] 32 rolled", "[Loot] 33 rolled"}) {
        SCOPED_TRACE(box);
        // Only the start of the message is compared, because what follows "rolled" is left open
        // here.
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [&](const platform::LogEntry& e) { return e.message.rfind(box, 0) == 0; }),
                  1);
    }
    // The order in which the objects are found is not part of the check. Sorting makes it fixed,
    // and both sides keep duplicates: entries 1 and 2 give two Walker strings, entries 4 and 7 two
    // ArmouredZombie strings.
    std::sort(tieredStats.begin(), tieredStats.end());
    // The rows of tier 1 in the mob table (walker 60, dog 35, armoured zombie 120).
    EXPECT_EQ(tieredStats, (std::vector<std::string>{"ArmouredZombie_T1 120", "ArmouredZombie_T1 120", "Dog_T1 35",
                                                     "Walker_T1 60", "Walker_T1 60"}));
    for (const auto& entry : entries) EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
}

} // namespace
