// What the other parts of the game ask of the offers, the ad placements and
// the rewards, called on the shipped home as each caller calls it: the scene
// controller's raid and bunker keys, the revival count, the legacy pack ids,
// a reward id no reward has, a badge cleared by 0 and the HUD holder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/monetisation/badges/NotificationController.h"
#include "game/monetisation/offers/HudHolder.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/store/LegacyPackId.h"
#include "tests/game/ShippedHome.h"

namespace legacyoffers {
namespace {

using game::PlayerFlags;

// Walks a table of named calls into a started home and reports a failed row under its caller's
// name. Each row makes its call, then works out a bool from what it left behind: a stored flag,
// the gold, a log line or a controller's value. The rows share one game and run in table order, so
// what one row leaves in the prefs or the log is still there for the next.
class OffersServices : public gametest::ShippedHome {};

TEST_F(OffersServices, EachCallerGetsWhatItAsksFor) {
    game::GameManager* manager = game::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    framework::ControllersManager* controllers = game::GameBootstrap::Instance()->GetControllersManager();
    struct Case {
        const char* caller;
        std::function<bool()> call;
    } cases[] = {
        {"the scene controller notes the raid location once, as 1",
         [&] {
             manager->SceneControllerSection()->OnSceneLoaded("TipOffFromRaiders");
             // Seven is a marker the second load must leave alone. If the note were written on
             // each load, the key would lose the 7 and the comparison below would fail.
             game::PrefsStore::SetInt(PlayerFlags::kRaidsKey, 7);
             manager->SceneControllerSection()->OnSceneLoaded("TipOffFromRaiders");
             return PlayerFlags::WasEnteredInRaidsLocation() && game::PrefsStore::GetInt(PlayerFlags::kRaidsKey) == 7;
         }},
        {"the scene controller notes an arrival at a bunker, as 0",
         [&] {
             manager->SceneControllerSection()->OnSceneLoaded("CKS");
             // The default of -1 tells a stored 0 from a key that was never written.
             return PlayerFlags::ArrivedToBunker() && game::PrefsStore::GetInt(PlayerFlags::kArrivalKey, -1) == 0;
         }},
        {"a revival without a drone starts the revenge count",
         [] {
             game::PlayerMainCharacterController::Instance()->ResetAfterRespawn();
             return PlayerFlags::ShowOfferRevenge() == 1;
         }},
        {"the store pack rows' ids run from -1 to 122",
         [] {
             // Checks the top id by name and by number. From -1 to 122 there are 124 values, so
             // the count constant is 123 and the added one stands for _unknown. The next name,
             // pack_123_1, must not parse.
             return game::ParseLegacyPackId("pack_122_1") == game::LegacyPackId::pack_122_1 &&
                    static_cast<int>(game::LegacyPackId::pack_122_1) == 122 &&
                    game::LegacyPackIdName(game::LegacyPackId::_unknown) == "_unknown" &&
                    game::kLegacyPackIdCount + 1 == 124 && !game::ParseLegacyPackId("pack_123_1");
         }},
        {"a reward id no reward has grants nothing, and says so",
         [&] {
             auto* rewards = controllers->Get<game::RewardsController>();
             if (!rewards) return false;
             const std::int32_t gold = manager->Currency().Gold();
             gametest::ExpectNoErrors(game_->log);  // before the log is cleared below
             rewards->GrantRewardById(987654, "Test");
             // Kept in a local because the log is emptied before the row returns.
             const bool said = game_->log.Contains("Reward 987654 from Test is not granted");
             game_->log.Clear();  // the one error this row expects
             return said && manager->Currency().Gold() == gold;
         }},
        {"a badge value of 0 clears the badge",
         [&] {
             auto* badges = controllers->Get<game::NotificationController>();
             if (!badges) return false;
             manager->Bus()->Publish(game::NotificationSetEvent(game::NotificationType::NewQuest, 3));
             // Without this first reading of 3, a badge that never took any event would also read
             // 0 at the end and pass.
             const bool shown = badges->GetValue(game::NotificationType::NewQuest) == 3;
             manager->Bus()->Publish(game::NotificationSetEvent(game::NotificationType::NewQuest, 0));
             return shown && badges->GetValue(game::NotificationType::NewQuest) == 0;
         }},
        {"the HUD holder keeps the home's quest counter",
         [] { return game::HudHolder::Instance() && game::HudHolder::Instance()->QuestCounter(); }},
    };
    // EXPECT rather than ASSERT lets the later rows run after one fails. The lambdas hold
    // references to locals of this test, so they have to be called before it returns.
    for (const Case& c : cases) EXPECT_TRUE(c.call()) << c.caller;
}

} // namespace
} // namespace legacyoffers
