// The crafting effects and the speed-up offer on the shipped home workbench,
// booted on a trusted time from the test's own endpoint: a round switches the
// saw, the fire and the sound on in the controller's passes and off again;
// the sound is heard within 20 units; the popup shows over the running round
// and finishes it for gold; and after a SIGKILL the effect shows the stored
// snapshot before the workbench speaks.

#include <gtest/gtest.h>

#include "tests/game/TrustedTimeGame.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "game/GameBootstrap.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/WorkbenchController.h"
#include "game/crafting/effects/AudioCraftingEffect.h"
#include "game/crafting/effects/CraftingEffectCarpentryTable.h"
#include "game/crafting/effects/CraftingEffectController.h"
#include "game/crafting/effects/CraftingEffectFire.h"
#include "game/crafting/effects/TurningObject.h"
#include "game/crafting/speedup/CraftingSpeedUpPopup.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Light.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "screens/crafting/CraftingWindowBase.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/crafting/HomeWorkbench.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/ServicesTestSupport.h"

namespace gametest {
namespace {

// The blueprint handed to StartAtWindow. It has one kind of input and two kinds of output, and the
// kill test counts exactly these in the stored snapshot, so another blueprint would change the 1
// and the 2 expected there.
constexpr std::int32_t kBench = 408;  // 3 planks -> 1 wooden floor and 1 nails
constexpr std::uint32_t kPlanks = 136;

// Lays `planks` on the bench and starts its round through the window; true when it runs.
bool StartRound(BootedGame& game, game::WorkbenchController& bench, std::uint32_t planks) {
    // The planks go into slot 0 before the window is used, so the start finds its inputs on the
    // bench.
    game::ItemController* items = game::ItemController::Controller();
    if (!items) return false;
    game::InventoryItemBase& laid = items->InstantiateItemView(kPlanks);
    laid.CurrentStackSize(planks);
    bench.craftingItemsCollection().SetItem(0, &laid);
    if (!StartAtWindow(bench, kBench)) return false;
    // A start accepted at the window is not yet taken as success: two frames pass, and the bench
    // itself then says whether it is crafting.
    game.Engine().StepFrames(2);
    return bench.IsCrafting();
}

// Steps until the controller has finished `passes` more passes (2 s of game time each).
void RunPasses(BootedGame& game, int passes) {
    // The counter keeps running over the whole game, so the target is relative: with 7 passes
    // finished and one asked for, this waits for 8.
    const int target = game::CraftingEffectController::Instance().Passes() + passes;
    // The bound of 1000 ends the wait when the controller stops finishing passes, so the test
    // cannot hang here.
    game.Engine().RunUntil([&] { return game::CraftingEffectController::Instance().Passes() >= target; }, 1000);
}

using HomeCraftingEffects = TrustedTimeTest;

TEST_F(HomeCraftingEffects, ARoundSwitchesTheSawFireAndSoundOnAndTheSpeedUpFinishesIt) {
    // The endpoint has to answer before the game boots, because without a trusted time the
    // workbench waits and no round would start.
    ServeTrustedTime(endpoint, data.Path().parent_path(), std::time(nullptr), 0);
    BootedGame game(data.Path());
    game::WorkbenchController* bench = HomeWorkbench(game);
    ASSERT_NE(bench, nullptr);
    ASSERT_NE(game::CraftingEffectController::InstanceOrNull(), nullptr) << "the home set-up made the controller";
    auto* table = bench->GetComponent<game::CraftingEffectCarpentryTable>();
    auto* fire = bench->GetComponent<game::CraftingEffectFire>();
    auto* sound = bench->GetComponent<game::AudioCraftingEffect>();
    ASSERT_TRUE(table && fire && sound) << "the shipped workbench carries its effects";
    ASSERT_TRUE(table->turningObject.Get() && fire->particles.Get() && fire->light.Get());
    EXPECT_EQ(table->audio.Get(), sound);
    EXPECT_EQ(table->UniqueId(), "Workbench 1");
    EXPECT_TRUE(game::CraftingEffectController::IsRegistered(*fire));
    // One pass over the idle bench puts the pictures into their off state, so the checks after the
    // start show a real switch and not a leftover initial value.
    RunPasses(game, 1);
    EXPECT_FALSE(table->turningObject.Get()->Enabled()) << "idle: the saw stands";
    EXPECT_FALSE(fire->particles.Get()->IsPlaying());
    EXPECT_FALSE(fire->light.Get()->Enabled());
    // Only the light component is off while its object stays active, so switching the fire on
    // later needs nothing but the component's enabled flag.
    EXPECT_TRUE(fire->light.Get()->GetGameObject().ActiveSelf());

    // The player stands by the bench.
    game::PlayerMovementController* player = game::PlayerMovementController::Instance();
    ASSERT_NE(player, nullptr);
    // Three units away is well inside the hearing range, so the sound may start in the first pass
    // of the round.
    player->GetTransform().SetPosition(bench->GetTransform().Position() + platform::Vector3{3, 0, 0});

    // Three planks are the inputs of exactly one round. Once it is finished the bench has nothing
    // to start another with, which the check after the purchase relies on.
    ASSERT_TRUE(StartRound(game, *bench, 3));
    ASSERT_TRUE(table->State().has_value());
    // The effect computes from its own snapshot and not from the bench, so start time and round
    // length must match the bench's values or the pictures would drift from the real round.
    EXPECT_EQ(table->State()->timeStart, bench->saveData().TimeStartCraft);
    EXPECT_FLOAT_EQ(table->State()->timePerUnit, bench->GetRoundTime());
    EXPECT_TRUE(game::PrefsStore::HasKey("CraftingEffect_Workbench 1"));
    // The snapshot is there right after the start, but the pictures change when a controller pass
    // refreshes them, so they are checked after this call.
    RunPasses(game, 1);
    EXPECT_TRUE(table->turningObject.Get()->Enabled());
    EXPECT_TRUE(fire->particles.Get()->IsPlaying());
    EXPECT_TRUE(fire->light.Get()->Enabled());
    ASSERT_NE(sound->SoundObject(), nullptr) << "crafting, and the player within hearing";
    EXPECT_TRUE(sound->Source()->IsPlaying());
    EXPECT_TRUE(sound->Source()->loop);
    EXPECT_FLOAT_EQ(sound->Source()->volume, 0.6f);
    // This distance belongs to the audio source and is not the cut-off tested below: at 21 units
    // the sound object is gone altogether.
    EXPECT_FLOAT_EQ(sound->Source()->maxDistance, 80.0f);
    EXPECT_TRUE(game.log.Contains("The crafting effect of Workbench 1 is on"));

    // Hearing 400: 19 units away hears, 21 does not.
    struct Case {
        float away;
        bool heard;
    };
    // The distances compare as squares: 21 gives 441, above 400, and 19 gives 361, below it. The
    // sound is on when the loop begins, so the three cases test removal, creation and removal
    // again.
    for (const Case c : {Case{21, false}, Case{19, true}, Case{21, false}}) {
        SCOPED_TRACE(c.away);
        player->GetTransform().SetPosition(bench->GetTransform().Position() + platform::Vector3{0, 0, c.away});
        // The argument stays true in each case, so the distance alone decides whether the sound
        // object exists. No frame is stepped in between: the call itself has to look at the
        // player's position.
        sound->SetActive(true);
        EXPECT_EQ(sound->SoundObject() != nullptr, c.heard);
    }

    // The offer over the running round: under a minute left costs 1 gold.
    auto* popup = platform::FindObjectOfType<game::CraftingSpeedUpPopup>();
    ASSERT_NE(popup, nullptr) << "the home carries the speed-up popup";
    game::GameManagerCurrencyController& gold = game::GameManager::Instance()->Currency();
    // The gold is added before the balance is noted, so the offer can be paid and the later
    // comparison sees the purchase alone.
    gold.AddGold(5, "test");
    const std::int32_t before = gold.Gold();
    // The popup reaches the round through these two callbacks: one finishes it, the other tells
    // whether it still runs. Both hold the bench as a raw pointer, so the bench must outlive their
    // use.
    popup->Show(*bench->currentBlueprint(), bench->saveData(), [bench] { bench->FinishRound(); },
                [bench] { return bench->IsCrafting(); });
    game.Engine().StepFrames(1);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->Price(), 1);
    const std::string priceText = popup->priceText.Get()->GetText();
    EXPECT_EQ(priceText, "Finish now for 1");
    EXPECT_NE(popup->titleText.Get()->GetText().find("Finish "), std::string::npos);
    // No frame is stepped between the click and the checks, so the payment and the end of the
    // round both have to happen inside this call.
    popup->confirmButton.Get()->onClick.Invoke();
    EXPECT_EQ(gold.Gold(), before - 1);
    EXPECT_FALSE(bench->IsCrafting()) << "the round was finished; no planks for another";
    RunPasses(game, 1);
    EXPECT_FALSE(table->turningObject.Get()->Enabled());
    EXPECT_FALSE(fire->particles.Get()->IsPlaying());
    EXPECT_EQ(sound->SoundObject(), nullptr);
    EXPECT_TRUE(game.log.Contains("The crafting effect of Workbench 1 is off"));
    ExpectNoErrors(game.log);
}

// Runs in the child process. It reports and waits for the kill inside the block, while the game
// object is still alive, so no orderly shutdown can store anything; what the parent finds was
// written before the report.
[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, std::time_t testStart, int reportFd) {
    // Holds the last stage reached: B after the bench was looked up, R after the round was running
    // and the game had gone to the background.
    char report = 'E';
    {
        services::testing::ScriptedEndpoint endpoint{"/api/datetime"};
        ServeTrustedTime(endpoint, dataDir.parent_path(), testStart, 0);
        BootedGame game(dataDir);
        game::WorkbenchController* bench = HomeWorkbench(game);
        report = 'B';
        // Nine planks cover three rounds of three, so inputs remain for further units after the
        // first.
        if (bench && StartRound(game, *bench, 9)) {
            game.Engine().SetFocus(false);  // going to the background: a save point
            game.Engine().SetPaused(true);
            // Set after the focus loss and the pause, so an R tells the parent that the save point
            // was passed.
            report = 'R';
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST_F(HomeCraftingEffects, AfterAKillTheEffectShowsTheStoredSnapshotBeforeTheWorkbenchSpeaks) {
    const std::time_t start = std::time(nullptr);
    const KilledChild child = RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), start, reportFd); });
    ASSERT_EQ(child.report, 'R') << "the child did not start its round";
    ASSERT_TRUE(child.killed);

    // No trusted time this time: the workbench waits, its effect does not.
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    ASSERT_TRUE(game.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 600));
    game.Engine().StepFrames(3);
    auto* bench = platform::FindObjectOfType<game::WorkbenchController>();
    ASSERT_NE(bench, nullptr);
    auto* table = bench->GetComponent<game::CraftingEffectCarpentryTable>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->State().has_value()) << "read from the store";
    // The sizes count kinds and not units: nine planks are one entry, the floor and the nails are
    // two.
    EXPECT_EQ(table->State()->itemsForCraft.size(), 1u);
    EXPECT_EQ(table->State()->rewardsForCraft.size(), 2u);
    EXPECT_GT(table->State()->timePerUnit, 0.0f);
    EXPECT_TRUE(table->IsCrafting()) << "no time has passed without a clock reading";
    // Reading the snapshot does not touch the saw; a controller pass has to refresh the effect
    // first.
    RunPasses(game, 1);
    EXPECT_TRUE(table->turningObject.Get()->Enabled()) << "the saw turns before the workbench has started a round";
}

} // namespace
} // namespace gametest
