// The home workbench keeps what the player put into it over a kill, and its
// recipe draws on the home's chests: after a first start that quits, a run gives the bench's ingredient,
// result and upgrade collections an item each and the start chest five wood,
// a save point, SIGKILL; the restart finds the same items in the bench, the
// player takes the results, and the recipe's fill takes the chest's wood.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/app/SavedPlayerState.h"
#include "tests/game/KilledChild.h"
#include "tests/game/loot/storage/HomeChests.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Item ids as Held prints them: one wood reads "21x1 " and two planks read "136x2 ".
constexpr std::uint32_t kWood = 21;
constexpr std::uint32_t kPlanks = 136;

// Both run callbacks return early until this holds, as the bench and the chest are looked up in
// the home scene only.
bool AtHome() { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }

// The home's workbench once it has read its record (its collections are loaded then).
game::WorkbenchController* StartedBench() {
    // Null covers both no bench and a bench whose record is still unread; the callers return and
    // look again at their next call.
    auto* bench = platform::FindObjectOfType<game::WorkbenchController>();
    return bench && !bench->saveData().NameWorkbench.empty() ? bench : nullptr;
}

using loottest::StartChest;

std::uint32_t WoodIn(const game::BoxTrigger& box) { return loottest::CountIn(box, kWood); }

// "id x count" of every occupied slot.
std::string Held(const game::ItemCollectionBase& collection) {
    // Slots are walked in collection order and each entry ends with a space, so an expected text
    // needs that space too; an empty collection gives an empty string.
    std::string out;
    for (const auto& slot : collection.Items())
        if (const game::InventoryItemBase* item = slot->item())
            out += std::to_string(item->ID()) + "x" + std::to_string(item->CurrentStackSize()) + " ";
    return out;
}

// The first ingredient of the bench's next level; 0 when that level asks for none.
std::uint32_t NextLevelIngredient(const game::WorkbenchController& bench) {
    // For a bench at level 1 this takes the first upgrade blueprint of level 2 that has required
    // items, passing over null entries. The level comes from the bench's record, so the bench has
    // to be one that StartedBench returned.
    const game::ICraftingCategory* category = bench.GetCategory();
    if (!category) return 0;
    for (const game::BlueprintEntity* upgrade : category->UpgradeBlueprints().Entities)
        if (upgrade && upgrade->Config().WorkbenchLevel == bench.saveData().WorkbenchLevel + 1 &&
            !upgrade->RequiredItems.Items.empty())
            return upgrade->RequiredItems.Items.front().ItemId();
    return 0;
}

// Makes a fresh item and sets its stack before adding it, so the collection is handed the whole
// amount at once. The result of AddItem is passed on for the caller to act on.
bool Put(game::ItemCollectionBase& collection, std::uint32_t id, std::uint32_t amount) {
    game::InventoryItemBase& item = game::ItemController::Controller()->InstantiateItemView(id);
    item.CurrentStackSize(amount);
    return collection.AddItem(&item);
}

// Runs in the child process and does not return: it either reports 'R' and waits for the kill, or
// leaves by _exit with a code for the step that failed. 3 is a run that ended without a report, 4
// no chest, 5 a chest that already holds wood, 6 no upgrade ingredient, 7 an item that a
// collection refused.
[[noreturn]] void FillUntilKilled(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = 2000;
    hollowfield::RunGame(options, data, [&] {
        // The counter moves only at home, because the left side is tested first: the first 19
        // calls there return and the 20th goes on.
        if (!AtHome() || ++frame < 20) return;
        game::WorkbenchController* bench = StartedBench();
        game::BoxTrigger* chest = StartChest();
        // A bench that is not ready means another try at the next call, but once it is ready a
        // missing chest ends the child.
        if (!bench) return;
        if (!chest) _exit(4);
        // The chest has to start without wood, or the restart could not expect exactly the five
        // added below.
        if (WoodIn(*chest) != 0) _exit(5);
        const std::uint32_t upgradeItem = NextLevelIngredient(*bench);
        if (upgradeItem == 0) _exit(6);
        // Emptied first so that each collection ends up with just the one stack put in next; the
        // restart compares their whole contents as text.
        for (game::ItemCollectionBase* collection :
             {&bench->craftingItemsCollection(), &bench->rewardItemsCollection(), &bench->upgradeItemsCollection()})
            collection->Clear(true);
        if (!Put(bench->craftingItemsCollection(), kWood, 1) || !Put(bench->rewardItemsCollection(), kPlanks, 2) ||
            !Put(bench->upgradeItemsCollection(), upgradeItem, 1))
            _exit(7);
        game::InventoryItemBase& wood = game::ItemController::Controller()->InstantiateItemView(kWood);
        wood.CurrentStackSize(5);
        chest->Add(wood);
        // The save request has to go out before the report, since the parent may kill the process
        // as soon as 'R' arrives and SIGKILL leaves no chance to save on the way out.
        game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    // Reached only when the game run returns, which means the fill never got as far as its report.
    _exit(3);
}

TEST(WorkbenchKill, TheBenchKeepsItsItemsAndItsRecipeFillsFromTheHomeChest) {
    platform::testing::TemporaryFolder data;
    // A first start that quits: the bag's first hint is seen and does not cover the bench's window later.
    ASSERT_EQ(hollowfield::RunGame(apptest::ScriptRun("developer/HomeAndQuit.play"), data.Path()), 0);
    // The fill runs in a process of its own so that the kill ends that game and not the test; only
    // the data folder carries its state over to the restart.
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { FillUntilKilled(data.Path(), fd); });
    // 'R' is sent only after the items are in place and the save is requested, so a failed setup
    // stops the test here instead of looking like lost items.
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);

    // Capturing starts after the child is gone, so the loading lines checked at the end can come
    // only from the restart.
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    bool seen = false, planksTaken = false;
    std::string ingredients, results, upgrade, expectedUpgrade;
    // bagWood starts at 99 so that the check for zero fails if no inventory manager was there to
    // be asked.
    std::uint32_t chestBefore = 0, storageBefore = 0, bagWood = 99, chestAfter = 0;
    std::string ingredientsAfter;
    EXPECT_EQ(hollowfield::RunGame(apptest::ScriptRun("loot/WorkbenchFill.play"), data.Path(),
                                   [&] {
                                       if (!AtHome()) return;
                                       game::WorkbenchController* bench = StartedBench();
                                       game::BoxTrigger* chest = StartChest();
                                       if (!bench || !chest) return;
                                       // The loaded state is recorded once, at the first call that
                                       // finds both bench and chest; later calls only refresh the
                                       // two "after" values.
                                       if (!seen) {
                                           seen = true;
                                           ingredients = Held(bench->craftingItemsCollection());
                                           results = Held(bench->rewardItemsCollection());
                                           upgrade = Held(bench->upgradeItemsCollection());
                                           // Worked out by the same rule the child used to choose
                                           // the item, so no id is fixed here; it matches as long
                                           // as the bench's level is the one the child saw.
                                           expectedUpgrade = std::to_string(NextLevelIngredient(*bench)) + "x1 ";
                                           chestBefore = WoodIn(*chest);
                                           storageBefore =
                                               game::inventory::HomeStorageInventory::Instance()->GetStorageCount(kWood);
                                           if (auto* manager = game::InventoryManager::Current())
                                               bagWood = manager->GetItemCount(kWood, false);
                                           // The player takes the waiting planks (results block the fill).
                                           game::ItemCollectionBase& reward = bench->rewardItemsCollection();
                                           for (std::uint32_t slot = 0; slot < reward.CollectionSize(); ++slot)
                                               if (game::InventoryItemBase* item = reward.Item(slot).item()) {
                                                   // The item's pointer is taken before its slot is
                                                   // cleared, and the slot is cleared before the bag
                                                   // gets the item, so it never lies in both
                                                   // collections.
                                                   reward.SetItem(slot, nullptr);
                                                   auto* manager = game::InventoryManager::Current();
                                                   planksTaken = manager && manager->AddItem(item, nullptr, "");
                                               }
                                       }
                                       // Overwritten at each call at home, so what remains after
                                       // the run is the last state seen there, with the script's
                                       // fill in it.
                                       ingredientsAfter = Held(bench->craftingItemsCollection());
                                       chestAfter = WoodIn(*chest);
                                   }),
              0);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    // Without this stop the checks below would compare starting values and hide the real cause.
    ASSERT_TRUE(seen) << "the workbench never started at home";
    EXPECT_EQ(ingredients, std::to_string(kWood) + "x1 ");
    EXPECT_EQ(results, std::to_string(kPlanks) + "x2 ");
    EXPECT_EQ(upgrade, expectedUpgrade);
    EXPECT_EQ(chestBefore, 5u);
    EXPECT_EQ(storageBefore, 5u) << "the home storage counts the chest";
    EXPECT_EQ(bagWood, 0u) << "only the chest holds wood";
    EXPECT_TRUE(planksTaken) << "the bag took the bench's planks";

    // The next check builds on this one: the bench held one wood, so a chest going from 5 to 4
    // must leave 1 + 5 - 4 = 2 there, "21x2 ". With less wood in the chest than before, the
    // unsigned difference cannot wrap.
    ASSERT_LT(chestAfter, chestBefore) << "the fill took wood out of the chest";
    EXPECT_EQ(ingredientsAfter, std::to_string(kWood) + "x" + std::to_string(1 + chestBefore - chestAfter) + " ")
        << "what left the chest lies in the bench";
    // Each collection is stored under its own key, and these lines show that all three were read
    // from storage in the restart.
    for (const char* key : {"Workbench_1_ItemsCollection", "Workbench_1_RewardItemsCollection",
                            "Workbench_1_UpgradeItemsCollection"})
        EXPECT_TRUE(log.Contains(std::string("[ContainerStorage] Loading ") + key)) << key;
}

}  // namespace
