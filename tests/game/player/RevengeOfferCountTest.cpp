// The revenge offer's revival count on the shipped home: each respawn without
// a drone counts; three within half an hour of the first make the offer
// available, after which respawns count no more; a revival past the half hour
// starts the count again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/core/prefs/PlayerFlags.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "tests/game/ShippedHome.h"

namespace playertest {
namespace {

using game::PlayerFlags;

class RevengeOfferCount : public gametest::ShippedHome {
protected:
    // Moves the device clock and lets the time service read it.
    void Advance(std::int64_t seconds) {
        platform::DeviceClock::Advance(platform::TimeSpan(seconds * platform::TimeSpan::TicksPerSecond));
        game_->Engine().StepFrames(1, 1.5f);
        game_->Engine().StepFrames(1, 0.0f);
    }
    static void Clear() {
        for (const char* key : {PlayerFlags::kFirstReanimateKey, PlayerFlags::kShowOfferRevengeKey,
                                PlayerFlags::kCanActivateRevengeKey})
            game::PrefsStore::DeleteKey(key);
    }

    platform::ScopedDeviceClock clock_{platform::TimeSpan(0),
                                       platform::DateTime(2030, 5, 1, 12, 0, 0, platform::DateTimeKind::Utc)};
};

TEST_F(RevengeOfferCount, ThreeRespawnsWithinHalfAnHourMakeTheOfferAvailable) {
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    struct Case {
        const char* name;
        std::vector<std::int64_t> gaps;  // seconds before each respawn
        bool available;
        std::int32_t count;              // "ShowOfferRevenge" after them
    } cases[] = {
        {"two", {0, 600}, false, 2},
        {"three within the half hour", {0, 600, 1200}, true, 0},
        {"the third past the half hour starts again", {0, 600, 1201}, false, 1},
        {"a fourth once available counts no more", {0, 10, 10, 10}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        for (std::int64_t gap : c.gaps) {
            Advance(gap);
            player->ResetAfterRespawn();
        }
        EXPECT_EQ(PlayerFlags::CanActivateRevenge(), c.available);
        EXPECT_EQ(game::PrefsStore::GetInt(PlayerFlags::kShowOfferRevengeKey), c.count);
    }
}

}  // namespace
}  // namespace playertest
