// The phone ends the game with SIGKILL right after a save point at home,
// with seeded player flags and legacy offer counters changed since the start:
// after a restart every one of them reads as it was saved.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::PlayerFlags;
using game::PrefsStore;

// The scene can be active before its managers exist, so both instances are tested first; IsLoaded
// is only asked of an offers manager that is there.
bool AtHome() {
    return platform::SceneManager::GetActiveScene().name == "HomeLocation" && game::GameManager::Instance() &&
           game::LegacyOffersManager::Instance() && game::LegacyOffersManager::Instance()->IsLoaded();
}

// The values a seed gives; the flags the home's questions consume stay clear,
// so that a restart at home finds them as saved.
std::map<std::string, std::int32_t> Seeded(unsigned seed) {
    // The child that writes and the test that checks each call this with the same seed, so they
    // agree on the values without passing them along. That holds only while the draws stay in one
    // fixed order.
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> small(1, 6);
    std::map<std::string, std::int32_t> values;
    // Draws run from 1 to 6, so this flag lands in 0 to 2 and the next one in 0 or 1.
    values[PlayerFlags::kShowOfferRevengeKey] = small(random) % 3;
    values[PlayerFlags::kHomesEnemiesKey] = small(random) % 2;
    values[PlayerFlags::kRaidsKey] = 1;
    values[PlayerFlags::kArrivalKey] = 0;
    values[PlayerFlags::kFirstTimeInHomeKey] = 2;
    for (const char* id : {"pack_38", "pack_51", "pack_53", "pack_122"}) {
        // Taken without a remainder, a counter is at least 1, so one that was lost and reads 0
        // cannot pass for a saved one.
        values[std::string("Off_amountS") + id] = small(random);
        values[std::string("Off_amountB") + id] = small(random);
    }
    return values;
}

[[noreturn]] void SeedSaveAndWait(const std::filesystem::path& data, unsigned seed, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    hollowfield::RunGame(apptest::StartOptions(2000), data, [&] {
        // The frame counter only moves once AtHome holds, so the first 19 frames at home pass
        // untouched and the 20th does the work.
        if (!AtHome() || ++frame < 20) return;
        // The values must be set before the save request goes out, or the save point would not
        // cover them.
        for (const auto& [key, value] : Seeded(seed)) PrefsStore::SetInt(key, value);
        game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent{});
        // The report follows the publish, so the parent hears 'S' only after the save request has
        // been handed to the bus.
        gametest::ReportAndAwaitKill(reportFd, 'S');
    });
    // Reached only if the game returns without being killed. Unlike exit, _exit runs no static
    // destructors or atexit handlers.
    _exit(3);
}

TEST(LegacyOffersKill, FlagsAndOfferCountersSavedBeforeAKillSurviveIt) {
    for (const unsigned seed : {5u, 23u}) {
        SCOPED_TRACE(seed);
        platform::testing::TemporaryFolder data;
        const gametest::KilledChild child =
            gametest::RunChildAndKill([&](int fd) { SeedSaveAndWait(data.Path(), seed, fd); });
        // Without the report and the kill the second run would prove nothing, so the test stops
        // here.
        ASSERT_EQ(child.report, 'S');
        ASSERT_TRUE(child.killed);

        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        std::map<std::string, std::int32_t> read;
        std::map<std::string, std::int32_t> offerCounts;
        int frame = 0;
        EXPECT_EQ(hollowfield::RunGame(apptest::StartOptions(1000), data.Path(),
                                       [&] {
                                           // Reads once, on the fifth frame at home; later frames
                                           // return early while the quit request takes effect. A
                                           // missing key is recorded as -1, which no seeded value
                                           // can equal.
                                           if (!AtHome() || ++frame != 5) return;
                                           for (const auto& [key, value] : Seeded(seed))
                                               read[key] = PrefsStore::HasKey(key) ? PrefsStore::GetInt(key) : -1;
                                           // The counters are also read from the offers
                                           // themselves, under the same key names, to show that
                                           // the saved numbers reached the objects and not just
                                           // the store.
                                           for (const auto& offer : game::LegacyOffersManager::Instance()->Offers()) {
                                               offerCounts["Off_amountS" + offer->id] = offer->shownCount;
                                               offerCounts["Off_amountB" + offer->id] = offer->boughtCount;
                                           }
                                           hollowfield::RequestGameQuit();
                                       }),
                  0);
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
        EXPECT_FALSE(log.Contains(game::GameManagerSceneController::kFirstVisitLog)) << "not a first visit again";
        for (const auto& [key, value] : Seeded(seed)) {
            EXPECT_EQ(read[key], value) << key;
            // Searching backwards from position 0 can only match at the start, so this picks out
            // the keys that begin with Off_.
            if (key.rfind("Off_", 0) == 0) {
                EXPECT_EQ(offerCounts[key], value) << "loaded by the offer " << key;
            }
        }
    }
}

}  // namespace
