// The forest's crates as usable triggers in the shipped game: walking up shows
// the prompt with its key, one E press opens the crate once (the key is also
// the player's interaction action), the window stays open, and the next press
// closes it and releases the trigger.
#include <gtest/gtest.h>

#include <string>

#include "game/items/InventoryManager.h"
#include "game/locations/root/LocationSettings.h"
#include "game/loot/BoxTrigger.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/general/Trigger.h"
#include "ui/general/TriggerManager.h"
#include "ui/general/TriggerUI.h"
#include "ui/windows/UIWindow.h"

namespace locationstest {
namespace {

using game::general::Trigger;
using game::general::TriggerManager;
using game::general::TriggerUI;

// False when start-up fails or when the forest is not ready within the limit of 120, so the caller
// has to assert it.
bool EnterForest(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return false;
    game.Engine().StepFrames(60);
    platform::SceneManager::LoadScene("Level02");
    return game.Engine().RunUntil(
        [] {
            // The root alone is not enough: the wait also covers its interactables being
            // registered and an inventory being current, since crates need both a list to stand in
            // and a bag to trade with.
            auto* root = game::LocationSettings::Instance();
            return root && !root->Interactables().empty() && game::InventoryManager::Current();
        },
        120);
}

// The crate's trigger nearest to a point of the forest.
Trigger* TriggerNear(platform::Vector3 at) {
    // Starts from a distance larger than any in the forest, so the first trigger always replaces
    // it; on a tie the earlier one stays. There is no upper limit on the distance, and null comes
    // back only if the scene has no trigger.
    Trigger* best = nullptr;
    float bestDistance = 1e9f;
    for (Trigger* trigger : platform::FindObjectsOfType<Trigger>()) {
        const float d = platform::Vector3::Distance(trigger->GetTransform().Position(), at);
        if (d < bestDistance) best = trigger, bestDistance = d;
    }
    return best;
}

// Counts log entries that contain the text, not its occurrences, over the whole run. The log is
// not cleared between presses, so the expected numbers are running totals.
int LogLines(const platform::MemoryLogSink& log, const std::string& text) {
    int n = 0;
    for (const auto& entry : log.Entries()) n += entry.message.find(text) != std::string::npos;
    return n;
}

TEST(ForestTriggers, OneEPressBesideACrateOpensItAndTheNextClosesIt) {
    // Declared before the game so that it is destroyed after it: the folder outlasts the game that
    // was given its path.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(EnterForest(game));
    game.Engine().StepFrames(30);
    // The crate in the north-east corner, with nothing else usable within reach.
    const platform::Vector3 crateAt{12, 0.5f, 12};
    Trigger* crate = TriggerNear(crateAt);
    ASSERT_NE(crate, nullptr);
    auto* box = crate->GetGameObject().GetComponent<game::BoxTrigger>();
    ASSERT_NE(box, nullptr);
    auto* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    // Puts the player 1.5 units from the crate along z, then gives the game frames to notice the
    // new position before the prompt is read.
    player->GetTransform().SetPosition({12, 0, 10.5f});
    game.Engine().StepFrames(10);

    const std::vector<TriggerUI*> prompts = platform::FindObjectsOfType<TriggerUI>();
    ASSERT_EQ(prompts.size(), 1u) << "the forest HUD's prompt";
    TriggerUI& prompt = *prompts.front();
    ASSERT_NE(prompt.Window(), nullptr);
    EXPECT_TRUE(prompt.Window()->IsVisible()) << "beside the crate the prompt shows";
    EXPECT_EQ(prompt.label->GetText(), "E");
    EXPECT_NE(prompt.icon->sprite, nullptr) << "the key's icon";

    // A full key stroke: down for three frames, then up for two. Without the release the second
    // call would not be a fresh press, and the crate could not be closed by it.
    auto press = [&] {
        platform::InputSystem::Current().Queue(platform::InputEvent::KeyEvent(platform::KeyCode::E, true));
        game.Engine().StepFrames(3);
        platform::InputSystem::Current().Queue(platform::InputEvent::KeyEvent(platform::KeyCode::E, false));
        game.Engine().StepFrames(2);
    };
    // Fetched once before the first press, so the opening, staying open and closing are all
    // checked on the same window.
    game::windows::UIWindow* lootWindow = box->TriggerWindow();
    ASSERT_NE(lootWindow, nullptr);
    press();
    EXPECT_EQ(TriggerManager::CurrentTrigger(), crate);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(lootWindow->IsVisible());
    // As the key also drives the player's interaction, a press handled on both ways would show
    // here as two uses.
    EXPECT_EQ(LogLines(game.log, "[Trigger] Used Crate"), 1) << "one press, one use";
    // A late second handling of the same press would close the window again some frames on; the
    // wait gives it time to show.
    game.Engine().StepFrames(30);
    EXPECT_TRUE(lootWindow->IsVisible()) << "it stays open";
    EXPECT_EQ(TriggerManager::CurrentTrigger(), crate);

    press();
    EXPECT_EQ(TriggerManager::CurrentTrigger(), nullptr);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(lootWindow->IsVisible());
    EXPECT_EQ(LogLines(game.log, "[Trigger] Released Crate"), 1);
    // Still one in total: the second press released the trigger and did not use it again.
    EXPECT_EQ(LogLines(game.log, "[Trigger] Used Crate"), 1);
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
}  // namespace locationstest
