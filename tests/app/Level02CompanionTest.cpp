// The drone companion in the forest, headless from the shipped content: a used
// drone battery raises the drone beside the player, it goes for the walker
// hunting the player and strikes it, a hit on it shows its text, and it leaves
// once its time is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionAI.h"
#include "game/actors/companions/CompanionController.h"
#include "game/actors/companions/CompanionService.h"
#include "game/items/DamageInfo.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/hud/FloatingTextController.h"
#include "game/player/hud/FloatingTextMy.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Text.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Plays the drone's whole stay in one run of 900 frames, with a callback that acts as the player
// at set moments: it uses the battery first, hits the drone after frame 600 and moves the
// service's clock past the end after frame 850. The fight between those moments is left to the
// game, and is checked afterwards through the log. The id below is both the item that is used and
// the companion number in the log lines.
constexpr std::uint32_t kDroneBattery = 52;

TEST(Level02Companion, ADroneBatteryRaisesTheDroneWhichFightsTheHuntersAndLeavesAtItsEnd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 900;
    int frame = 0;
    bool used = false, hit = false, ended = false;
    std::vector<std::string> floated;  // the HUD texts up right after the hit
    std::int64_t end = 0;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        game::InventoryManager* inventory = game::InventoryManager::Current();
        game::CompanionService* service = game::CompanionService::Instance();
        if (!inventory || !service || !game::PlayerMainCharacterController::Instance()) return;
        // Counts only calls with the forest active and the inventory, service and player present,
        // so loading does not eat into the thresholds of 600 and 850.
        ++frame;
        if (!used) {
            // A failed AddItem leaves used false, so the next call tries again; the later steps
            // wait until it has succeeded.
            used = inventory->AddItem(kDroneBattery, "Test", 1);
            if (game::InventoryItemBase* battery = inventory->FindInLootCollections(kDroneBattery)) battery->Use();
            if (service->Companion()) end = service->Companion()->EndTimestamp();
            return;
        }
        auto* body = platform::FindObjectOfType<game::CompanionController>(true);
        // The wait gives the drone time to appear and fight before it is hurt, and the flag limits
        // the test to a single blow.
        if (!hit && body && body->Companion() && frame > 600) {
            game::DamageInfo blow;
            blow.damage = 10;
            blow.source = "Walker";
            body->TakeDamage(blow);
            hit = true;
            // The pool is read in the same call as the blow, so the text has to be up at once.
            // Inactive entries are skipped because a pooled text may still hold old words.
            if (auto* texts = game::FloatingTextController::Instance())
                for (const auto& item : texts->Pool())
                    if (item.Get() && item->GetGameObject().ActiveSelf()) floated.push_back(item->text.Get()->GetText());
        }
        if (!ended && frame > 850) {
            ended = true;
            // Ends the companion's time without waiting for it: the service now reads one past the
            // stored end. The value is captured by copy, so the clock does not refer back to this
            // callback.
            service->SetClock([end] { return end + 1; });
        }
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(used);
    // Stays 0 if no companion was there right after the battery was used.
    EXPECT_GT(end, 0) << "the battery called the companion";
    EXPECT_TRUE(log.Contains("[CompanionService] companion 52 activated until " + std::to_string(end)));
    EXPECT_TRUE(log.Contains("[CompanionSpawner] companion body set up in Level02"));
    EXPECT_TRUE(log.Contains("[CompanionAI] Drone Appear -> Idle"));
    EXPECT_TRUE(log.Contains("-> MoveToEnemy")) << "the walker hunting the player";
    EXPECT_TRUE(log.Contains("Attack -> Attacking"));
    // The raw blow is 10, yet the number expected on screen is 2.
    EXPECT_NE(std::find(floated.begin(), floated.end(), "-2"), floated.end())
        << "the drone's hit floats over the HUD as the creatures' do";
    EXPECT_TRUE(log.Contains("[CompanionService] companion 52 left"));
    EXPECT_TRUE(log.Contains("-> Dead"));
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
