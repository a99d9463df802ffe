// The shipped game starts the advertisement manager over the dummy behaviour,
// and the save points hear its requests.

#include <gtest/gtest.h>

#include "game/core/state/SaveController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/DummyAdvertiseBehaviour.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

TEST(AdsBoot, TheGameStartsTheManagerOverTheDummyAndTheSavePointsHearItsRequests) {
    // Declared before the game, so the folder is still there while the game shuts down.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp());
    auto* ads = services::AdvertisementManager::instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->State(), services::ServiceState::Success);
    EXPECT_EQ(ads->BehaviourType(), services::DummyAdvertiseBehaviour::kTypeName);
    for (const char* id : {"RewardFreeItems", "RewardCoins", "InterstitialLocationExit"})
        EXPECT_TRUE(game.log.Contains(std::string("Ads[AdvertisementManager] Preload ") + id)) << id;
    // This placement is left out of the loop above because it must not be preloaded at start.
    EXPECT_FALSE(game.log.Contains("Ads[AdvertisementManager] Preload RewardShopLot"));

    auto* save = platform::FindObjectOfType<game::SaveController>();
    ASSERT_NE(save, nullptr);
    // Read before the request, so the measured time covers all of it.
    const double start = platform::Time::realtimeSinceStartup();
    auto request = ads->Request("RewardCoins");
    // The save controller counts the request as soon as it is made, before a frame has run.
    EXPECT_EQ(save->OpenAdRequests(), 1);
    ASSERT_TRUE(game.Engine().RunUntil([&] { return request.IsCompleted(); }, 120));
    const double took = platform::Time::realtimeSinceStartup() - start;
    // The dummy's advertisement lasts two seconds. The small margin below absorbs rounding, and
    // the upper bound, about 2.067, leaves two thirtieths of a second for noticing the end.
    EXPECT_GE(took, 2.0 - 1e-6);
    EXPECT_LT(took, 2.0 + 2.0 / 30.0);
    EXPECT_EQ(request.Result().Data.Result, services::AdsResult::Finished);
    EXPECT_EQ(save->OpenAdRequests(), 0);
    gametest::ExpectNoErrors(game.log);
}

} // namespace
