// The legacy pack offers in the shipped game: the manager of the boot scene
// loads once the time service reads, the first arrival home is noted, the
// scene-load questions consume the flags they read and rewrite the group
// levels, three quick revivals make the revenge pack available, seeded flags
// and offer counters survive restarts, and a time saved five days ahead is
// repaired against the new run's trusted clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/monetisation/offers/HudHolder.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace legacyoffers {
namespace {

using game::LegacyOfferGroup;
using game::LegacyOffersManager;
using game::PlayerFlags;
using game::PrefsStore;

const std::vector<std::string> kGroupKeys = {
    "groupProgressive_Bags",   "groupProgressive_Beginner",  "groupProgressive_Revenge",
    "groupProgressive_Medical", "groupProgressive_Gold",      "groupProgressive_ForRaider",
    "groupProgressive_BunkerResearch", "test",                "Frankie"};

class LegacyOffersHome : public gametest::ShippedHome {
protected:
    static LegacyOffersManager& Manager() { return *LegacyOffersManager::Instance(); }
    static std::int64_t Now() { return game::LegacyOfferNow(); }
};

TEST_F(LegacyOffersHome, TheBootManagerLoadsTheNineOffersAndTheFirstVisitIsNoted) {
    ASSERT_NE(LegacyOffersManager::Instance(), nullptr);
    ASSERT_TRUE(Manager().IsLoaded()) << "the time service has read by the time home runs";
    std::vector<std::string> ids;
    for (const auto& offer : Manager().Offers()) ids.push_back(offer->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"pack_38", "pack_48", "pack_51", "pack_49", "pack_50", "pack_52",
                                             "pack_53", "pack_54", "pack_122"}));
    for (const auto& offer : Manager().Offers()) EXPECT_EQ(offer->textKey, offer->id);

    EXPECT_TRUE(game_->log.Contains(game::GameManagerSceneController::kFirstVisitLog));
    EXPECT_EQ(PrefsStore::GetInt(PlayerFlags::kFirstTimeInHomeKey), 1);
    // The companion pack question ran on the way home and wrote the levels.
    for (const std::string& key : kGroupKeys) EXPECT_EQ(PrefsStore::GetInt(key), 2) << key;

    // The beginner pack's question consumes the first visit; coming home again notes nothing.
    EXPECT_TRUE(Manager().HasGroupOffer(LegacyOfferGroup::PackForBeginner));
    EXPECT_EQ(PrefsStore::GetInt(PlayerFlags::kFirstTimeInHomeKey), 2);
    ASSERT_TRUE(gametest::EnterHome(*game_));
    EXPECT_EQ(PrefsStore::GetInt(PlayerFlags::kFirstTimeInHomeKey), 2);

    ASSERT_NE(game::HudHolder::Instance(), nullptr);
    EXPECT_NE(game::HudHolder::Instance()->QuestCounter(), nullptr) << "the home HUD's quest counter";
}

TEST_F(LegacyOffersHome, ComingHomeAfterTwoDeathsAsksTheDeathPackOnce) {
    PrefsStore::SetInt(PlayerFlags::kWasDiedKey, 2);
    ASSERT_TRUE(gametest::EnterHome(*game_));
    EXPECT_EQ(PrefsStore::GetInt(PlayerFlags::kWasDiedKey), 1) << "one death per question";

    // With the death pack in the shop nothing is consumed.
    auto* unshackled = Manager().FindOffer("pack_54");
    ASSERT_NE(unshackled, nullptr);
    unshackled->timeAddedToShop = static_cast<std::int32_t>(Now() - 10);
    EXPECT_FALSE(Manager().HasUnshackledOffer());
    EXPECT_EQ(PrefsStore::GetInt(PlayerFlags::kWasDiedKey), 1);
}

TEST_F(LegacyOffersHome, EveryQuestionWritesLevelTwoForGroupsNotInTheShop) {
    for (const std::string& key : kGroupKeys) PrefsStore::SetInt(key, 4);
    game::LegacyOffer* research = Manager().FindOffer("pack_53");
    ASSERT_NE(research, nullptr);
    research->timeAddedToShop = static_cast<std::int32_t>(Now() - 10);
    research->timeLastBought = 0;
    EXPECT_TRUE(Manager().AnyOfferInShop());
    EXPECT_FALSE(Manager().HasBunkerResearchOffer()) << "its only offer is in the shop";
    for (const std::string& key : kGroupKeys)
        EXPECT_EQ(PrefsStore::GetInt(key), key == "groupProgressive_BunkerResearch" ? 4 : 2) << key;
    EXPECT_EQ(Manager().FindOfferByLastPack(game::LegacyPackId::_unknown) != nullptr, true);
}

TEST_F(LegacyOffersHome, ThreeRevivalsInHalfAnHourMakeTheRevengePackAvailableOnce) {
    platform::ScopedDeviceClock clock{platform::TimeSpan(0),
                                      platform::DateTime(2030, 5, 1, 12, 0, 0, platform::DateTimeKind::Utc)};
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    for (int revival = 0; revival < 3; ++revival) {
        platform::DeviceClock::Advance(platform::TimeSpan(600 * platform::TimeSpan::TicksPerSecond));
        game_->Engine().StepFrames(1, 1.5f);
        // The second comes back with a drone, in place; the others at home.
        if (revival == 1)
            player->ReviveInPlace();
        else
            player->ResetAfterRespawn();
    }
    ASSERT_TRUE(PlayerFlags::CanActivateRevenge());
    EXPECT_TRUE(Manager().HasGroupOffer(LegacyOfferGroup::Revenge));
    EXPECT_FALSE(PlayerFlags::CanActivateRevenge()) << "the question consumes it";
    EXPECT_FALSE(Manager().HasGroupOffer(LegacyOfferGroup::Revenge));
}

// Seeded flags and offer counters, a quit (a save point) and a new run over
// the same data: everything reads back.
TEST(LegacyOffersRestart, SeededFlagsAndCountersSurviveRestarts) {
    for (const unsigned seed : {3u, 17u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::int32_t> small(0, 5);
        platform::testing::TemporaryFolder data;
        std::map<std::string, std::int32_t> seeded;
        std::int64_t aheadFrom = 0;
        {
            gametest::BootedGame game(data.Path());
            ASSERT_TRUE(gametest::ReachHome(game));
            ASSERT_NE(LegacyOffersManager::Instance(), nullptr);
            for (const char* key : {PlayerFlags::kWasDiedKey, PlayerFlags::kUseLastReanimatorKey,
                                    PlayerFlags::kShowOfferRevengeKey, PlayerFlags::kCanActivateRevengeKey,
                                    PlayerFlags::kHomesEnemiesKey})
                PrefsStore::SetInt(key, seeded[key] = small(random) % 2);
            PlayerFlags::SetIsFirstTimeInHomeLocation(false);
            seeded[PlayerFlags::kFirstTimeInHomeKey] = 2;
            PrefsStore::SetInt(PlayerFlags::kRaidsKey, seeded[PlayerFlags::kRaidsKey] = 1);
            for (const auto& offer : LegacyOffersManager::Instance()->Offers()) {
                offer->shownCount = small(random);
                for (int bought = small(random); bought > 0; --bought) offer->MarkBought();
                seeded["Off_amountS" + offer->id] = offer->shownCount;
                seeded["Off_amountB" + offer->id] = offer->boughtCount;
                seeded["Off_timeLB" + offer->id] = offer->timeLastBought;
                offer->Save();
            }
            // A time saved five days and an hour ahead, as a clock that ran
            // forward leaves it (the restart itself takes a few seconds).
            aheadFrom = game::LegacyOfferNow();
            PrefsStore::SetInt("Off_timeASpack_50",
                               static_cast<std::int32_t>(aheadFrom + game::LegacyOffer::kRepairAheadSeconds + 3600));
            PrefsStore::SetInt("Off_timeLBpack_50", seeded["Off_timeLBpack_50"] = 0);
        }
        gametest::BootedGame again(data.Path());
        ASSERT_TRUE(again.StartUp(true));
        // Read before home asks its questions, which consume a death.
        ASSERT_NE(platform::SceneManager::GetActiveScene().name, "HomeLocation");
        for (const auto& [key, value] : seeded) EXPECT_EQ(PrefsStore::GetInt(key), value) << key;
        ASSERT_NE(LegacyOffersManager::Instance(), nullptr);
        ASSERT_TRUE(LegacyOffersManager::Instance()->IsLoaded());
        for (const auto& offer : LegacyOffersManager::Instance()->Offers()) {
            EXPECT_EQ(offer->boughtCount, seeded["Off_amountB" + offer->id]) << offer->id;
            EXPECT_EQ(offer->shownCount, seeded["Off_amountS" + offer->id]) << offer->id;
        }
        // Repaired against the trusted clock of the new run, not the clock of 1901.
        const std::int64_t repaired = PrefsStore::GetInt("Off_timeASpack_50");
        EXPECT_GE(repaired, aheadFrom);
        EXPECT_LT(repaired, aheadFrom + 3600);
    }
}

} // namespace
} // namespace legacyoffers
