// The home's melting plant in the shipped game, headless, over one data
// folder: a run that lays ore and coal into it and quits while a round runs,
// the saved round then set 130 s further back, and a second run that opens
// the plant and catches up the two rounds that fell due.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameRun.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "screens/crafting/stations/CraftingWindowLayout.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

constexpr std::uint32_t kCoal = 28, kIronOre = 29, kIronIngot = 134;
// Key under which the preferences hold the start of the plant's round, in seconds; MoveRoundBack
// treats a stored 0 as no round.
constexpr const char* kStartKey = "Melting_Plant_1_Dat";

hollowfield::AppOptions ScriptRun(const char* script) {
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.play = std::string(HF_TEST_DATA_DIR) + "/" + script;
    return options;
}

// Null until the home is the active scene and the plant has started, so the frame callbacks ask
// again on every frame.
game::CraftingLayout* Plant() {
    if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return nullptr;
    for (auto* station : platform::FindObjectsOfType<game::CraftingLayout>())
        if (station->categoryId == "MeltingPlant" && station->IsStarted()) return station;
    return nullptr;
}

// Moves the saved start of the plant's round back by `seconds`; false without one.
bool MoveRoundBack(const platform::testing::TemporaryFolder& data, int seconds) {
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    // Parsing without exceptions turns malformed text into a discarded value, which contains no
    // "listInt", so bad data ends in false instead of a throw.
    nlohmann::json snapshot = nlohmann::json::parse(prefs->GetString("DataPlayerPrefs", "{}"), nullptr, false);
    if (!snapshot.contains("listInt")) return false;
    for (auto& entry : snapshot["listInt"])
        if (entry.value("Key", "") == kStartKey && entry.value("Value", 0) != 0) {
            // An earlier start looks like a longer absence: a start of 1000 moved by 130 becomes
            // 870, and the next run sees 130 s more gone by. The whole snapshot is then written
            // back, as it is stored as one string.
            entry["Value"] = entry.value("Value", 0) - seconds;
            prefs->SetString("DataPlayerPrefs", snapshot.dump());
            return prefs->Save();
        }
    return false;
}

TEST(StationPlay, OreLaidInBeforeQuittingIsSmeltedForTheTimeAway) {
    platform::MemoryLogSink log;
    // One sink listens to both runs, so the error check at the end covers the first run too.
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    bool laid = false, running = false;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("crafting/MeltingPlantLayAndQuit.play"), data.Path(),
                                   [&] {
                                       game::CraftingLayout* plant = Plant();
                                       auto* window = platform::FindObjectOfType<game::CraftingWindowLayout>(true);
                                       auto* items = game::ItemController::Controller();
                                       if (!plant || !window || !items) return;
                                       // The stacks are laid in once; later frames only watch for
                                       // the round.
                                       if (!laid) {
                                           plant->OnTriggerUsed(nullptr);
                                           game::InventoryItemBase& ore = items->InstantiateItemView(kIronOre);
                                           ore.CurrentStackSize(10);
                                           game::InventoryItemBase& coal = items->InstantiateItemView(kCoal);
                                           coal.CurrentStackSize(5);
                                           window->LayoutCollection().SetItem(0, &ore);
                                           window->LayoutCollection().SetItem(1, &coal);
                                           laid = true;
                                       }
                                       // Latched, so one frame with a running round is enough,
                                       // whatever the state is on the last frame.
                                       running = running || plant->IsCrafting();
                                   }),
              0);
    ASSERT_TRUE(laid) << "the plant never started";
    ASSERT_TRUE(running) << "no round started";
    // This has to happen between the runs, after the first has stored its round and before the
    // second reads it. The shift must span two whole rounds but, together with the time played,
    // fall short of a third, since exactly two are expected below.
    ASSERT_TRUE(MoveRoundBack(data, 130));

    std::uint32_t ingots = 0, ore = 0;
    bool opened = false;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("crafting/MeltingPlantAgain.play"), data.Path(),
                                   [&] {
                                       game::CraftingLayout* plant = Plant();
                                       if (!plant) return;
                                       if (!opened) {
                                           plant->OnTriggerUsed(nullptr);
                                           opened = true;
                                       }
                                       // Overwritten on every frame that finds the plant, so the
                                       // checks see the last reading before the script quits,
                                       // after the catch-up.
                                       ingots = plant->rewardItemsCollection().GetItemCount(kIronIngot);
                                       ore = plant->craftingItemsCollection().GetItemCount(kIronOre);
                                   }),
              0);
    EXPECT_TRUE(log.Contains("Melting Plant 1 caught up 2 rounds"));
    EXPECT_EQ(ingots, 2u);
    // Of the 10 ore laid in, two rounds use 4 and leave 6, with one ingot made per round. A third
    // finished round would show as 3 ingots and 4 ore.
    EXPECT_EQ(ore, 6u) << "two rounds of two ore each";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
