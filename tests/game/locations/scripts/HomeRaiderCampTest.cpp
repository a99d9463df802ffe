// The home's raider camp as shipped, on a frozen device clock: without an
// announcement the camp's script goes away; announced raiders arrive 10,800 s
// after the stored time, one at each of the camp's first three points.
#include <gtest/gtest.h>

#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/locations/scripts/LocationRaiderManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DeviceClock.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::GameManagerTimeController;
using game::LocationRaiderManager;

const platform::DateTime kStart(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);

class HomeRaiderCamp : public gametest::ShippedHome {
protected:
    platform::ScopedDeviceClock clock_{platform::TimeSpan(0), kStart};
};

TEST_F(HomeRaiderCamp, AnAnnouncedRaidArrivesThreeHoursLaterAtTheCampsPoints) {
    EXPECT_EQ(gametest::Only<LocationRaiderManager>(), nullptr) << "nothing announced: the camp's script went";
    ASSERT_TRUE(GameManagerTimeController::HasTrustedTime());

    // Announced 10,795 s ago: five seconds to go once the home starts again.
    const platform::DateTime now = GameManagerTimeController::CurrentDateTime();
    GameManagerTimeController::SaveDate(game::GameManagerRaiderController::kComingKey,
                                        now - platform::TimeSpan::FromSeconds(LocationRaiderManager::kArrivalSeconds - 5));
    ASSERT_TRUE(gametest::EnterHome(*game_));
    LocationRaiderManager* camp = gametest::Only<LocationRaiderManager>();
    ASSERT_NE(camp, nullptr);
    EXPECT_TRUE(camp->Counting());
    EXPECT_NEAR(camp->SecondsLeft(), 5, 1.5f) << "less the frames the home took to settle";
    EXPECT_EQ(camp->Raiders(), 0u);

    ASSERT_TRUE(game_->Engine().RunUntil([camp] { return !camp->Counting(); }, 2000));
    EXPECT_EQ(camp->Raiders(), LocationRaiderManager::kRaidersPlaced);
    EXPECT_EQ(camp->GetTransform().ChildCount(), 3 + 3) << "three points and three raiders under the camp";
    EXPECT_TRUE(game_->log.Contains("Raider camp: 3 raiders arrived"));
}

}  // namespace
