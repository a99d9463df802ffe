// The shipped player at home as the rest of the game finds it: the player
// manager's current player, and food or water running out heard by the
// character, which says so and ends an auto collect.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"
#include "tests/game/ShippedHome.h"

namespace playertest {
namespace {

// Runs the whole shipped home and checks two links between the player's character and the rest of
// the game. The first test compares the character with the player manager's current player; the
// second sets a stat to zero through the stats controller, steps the engine and looks for the
// effect on the character and on the player bus. This listener collects the state of each status
// message, so a test can search for one state among several.
class StatusHeard : public platform::Object {
    HF_TYPE_BODY(StatusHeard)
public:
    std::vector<game::InnerVoiceState> states;
    void On(const game::StatusMessageEvent& event) { states.push_back(event.State); }
};
HF_TYPE(StatusHeard, "Tests.Player.StatusHeard", HF_BASES(platform::Object))

class PlayerWiringHome : public gametest::ShippedHome {};

TEST_F(PlayerWiringHome, TheHomesCharacterIsThePlayerManagersCurrentPlayer) {
    game::PlayerMainCharacterController* character = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(character, nullptr);
    game::general::PlayerManager* players = game::general::PlayerManager::instance();
    ASSERT_NE(players, nullptr) << "the start scene keeps the player manager";
    ASSERT_NE(players->CurrentPlayer(), nullptr);
    // The two sides are different components, so the test compares the addresses of the game
    // objects that carry them.
    EXPECT_EQ(&players->CurrentPlayer()->GetGameObject(), &character->GetGameObject());
}

TEST_F(PlayerWiringHome, FoodOrWaterRunningOutIsSaidAndEndsAnAutoCollect) {
    struct Case {
        const char* name;
        bool food;
        game::InnerVoiceState said;
    };
    game::PlayerMainCharacterController* character = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(character, nullptr);
    game::GameManagerStatsController& stats = game::GameManager::Instance()->Stats();
    framework::EventManager* bus = game::PlayerBus();
    ASSERT_NE(bus, nullptr);
    StatusHeard heard;
    bus->Subscribe<game::StatusMessageEvent>(&heard, &StatusHeard::On);
    for (const Case& c : {Case{"no food", true, game::InnerVoiceState::Hungry},
                          Case{"no water", false, game::InnerVoiceState::Thirsty}}) {
        SCOPED_TRACE(c.name);
        // Both stats go back to 80 in each case; otherwise the food left at 0 by the first case
        // would still be there when water is tested.
        stats.SetFood(80.0f, true);
        stats.SetWater(80.0f, true);
        game_->Engine().StepFrames(2);
        character->StartAuto();
        // Auto collect has to be on here, or finding it off at the end would prove nothing.
        ASSERT_TRUE(character->IsAutoCollectEnabled());
        // Cleared after the refill and the start, so that only messages sent from the drop to zero
        // onwards count.
        heard.states.clear();
        if (c.food)
            stats.SetFood(0.0f, true);
        else
            stats.SetWater(0.0f, true);
        game_->Engine().StepFrames(1);
        // The location HUD may add its own low-stat hint; the character's word is there either way.
        EXPECT_NE(std::find(heard.states.begin(), heard.states.end(), c.said), heard.states.end());
        EXPECT_FALSE(character->IsAutoCollectEnabled());
    }
    bus->Unsubscribe<game::StatusMessageEvent>(&heard, &StatusHeard::On);
}

}  // namespace
}  // namespace playertest
