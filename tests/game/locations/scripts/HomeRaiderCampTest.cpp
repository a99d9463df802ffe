// The home's raider camp as shipped, on a frozen device clock: without an
// announcement the camp's script goes away; announced raiders arrive 10,800 s
// after the stored time, one at each of the camp's first three points; the
// player going down ends the raid, and once the player is up and the stolen
// items are listed the camp shows the raiders' window and goes.
#include <gtest/gtest.h>

#include <memory>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/locations/scripts/LocationRaiderManager.h"
#include "game/player/DyingMark.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DeviceClock.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::GameManagerTimeController;
using game::LocationRaiderManager;

const platform::DateTime kStart(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);

class HomeRaiderCamp : public gametest::ShippedHome {
protected:
    // The home entered again with raiders announced `ago` seconds before.
    LocationRaiderManager* AnnouncedCamp(double ago) {
        const platform::DateTime now = GameManagerTimeController::CurrentDateTime();
        GameManagerTimeController::SaveDate(game::GameManagerRaiderController::kComingKey,
                                            now - platform::TimeSpan::FromSeconds(ago));
        if (!gametest::EnterHome(*game_)) return nullptr;
        return gametest::Only<LocationRaiderManager>();
    }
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

TEST_F(HomeRaiderCamp, ThePlayerDownEndsTheRaidAndTheCampShowsTheRaidersWindowOnceUpAgain) {
    LocationRaiderManager* camp = AnnouncedCamp(LocationRaiderManager::kArrivalSeconds + 5);
    ASSERT_NE(camp, nullptr);
    ASSERT_TRUE(game_->Engine().RunUntil([camp] { return camp->Raiders() > 0; }, 20));
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    auto windows = std::make_shared<int>(0);
    assistant->hooks.showRaiderAttackIfAny = [windows] { ++*windows; };
    game::GameManagerRaiderController& raiders = game::GameManager::Instance()->Raiders();

    game::DyingMark::Set(true);
    game_->Engine().Step();
    EXPECT_TRUE(camp->RaidEnded());
    EXPECT_EQ(camp->Raiders(), 0u);
    EXPECT_TRUE(raiders.RaideriesIsComming().empty());
    EXPECT_EQ(raiders.RaiderStatus(), LocationRaiderManager::kStatusAfterRaid);
    EXPECT_TRUE(game_->log.Contains("Raider camp: the raid ends with the player down"));

    // Still down, or up with nothing listed: the camp waits.
    ASSERT_TRUE(raiders.StoreStolenItems({{26, 5, 0, 0}}));
    game_->Engine().StepFrames(3);
    EXPECT_EQ(gametest::Only<LocationRaiderManager>(), camp);
    game::DyingMark::Set(false);
    raiders.ResetRaiders();
    game_->Engine().StepFrames(3);
    EXPECT_EQ(gametest::Only<LocationRaiderManager>(), camp);
    EXPECT_EQ(*windows, 0);

    ASSERT_TRUE(raiders.StoreStolenItems({{26, 5, 0, 0}}));
    game_->Engine().StepFrames(3);
    EXPECT_EQ(*windows, 1);
    EXPECT_EQ(gametest::Only<LocationRaiderManager>(), nullptr) << "the camp went";
    EXPECT_TRUE(game_->log.Contains("Raider camp: the raiders took items; the camp closes"));
    assistant->hooks.showRaiderAttackIfAny = nullptr;
}

}  // namespace
