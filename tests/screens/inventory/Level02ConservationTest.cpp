// Conservation over the second level's paid operations as shipped: seeded
// walks of supplies, repairs of the oil rig and the generator (pressed again
// once repaired, and short of items) and presses of the locker's hack (short
// of coins and paid). After every step each item id's units in the bag and the
// locker plus what the repairs said they took equal the start plus what was
// handed in; the coins drop by the locker's price once, on the one hack that
// went through.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HackLootModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "screens/inventory/mechanisms/ObjectRepairWindow.h"
#include "screens/inventory/mechanisms/RepairTrigger.h"
#include "screens/inventory/mechanisms/RepairableStation.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/Level02Game.h"

namespace {

using Counts = std::map<std::uint32_t, std::int64_t>;
using game::inventory::ObjectRepairWindow;
using game::inventory::RepairableStation;

constexpr std::uint32_t kSupplies[] = {23, 26, 36};  // scrap, nails, generator part

RepairableStation& Station(const char* name) {
    return *platform::GameObject::Find(name)->GetComponent<RepairableStation>();
}

// Every unit of the locker's two parts and of the bag, by item id (the
// supplies always listed, so a unit lost from the bag shows as a change).
Counts Held(const game::BoxTrigger& locker) {
    Counts counts;
    auto add = [&](const game::InventoryItemBase* item) {
        if (item) counts[item->ID()] += item->CurrentStackSize();
    };
    for (const auto& cell : locker.Items()) add(cell.Get());
    for (const auto& cell : locker.HackItems()) add(cell.Get());
    for (std::uint32_t id : kSupplies) counts[id] += 0;
    game::InventoryManager& bag = *game::InventoryManager::Current();
    for (auto& [id, units] : counts) units += bag.GetItemCount(id, false);
    return counts;
}

TEST(Level02ConservationTest, RepairsAndHacksTakeOnlyWhatTheySayAndTheHackPaysOnce) {
    int seedsThatHacked = 0, seedsThatRepaired = 0;
    for (std::uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::testing::TemporaryFolder data;
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(inventorytest::EnterLevel02(game));
        game::BoxTrigger* locker = nullptr;
        for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(false))
            if (box->uniqueName == "Locker_1") locker = box;
        ASSERT_TRUE(locker && game::HackLootModel::Instance() && ObjectRepairWindow::Current());
        const std::int32_t price = locker->HackPrice;
        ASSERT_GT(price, 0) << "the locker starts locked";
        game::GameManagerCurrencyController& coins = game::GameManager::Instance()->Currency();
        coins.SpendGold(coins.Gold(), "Test");
        game::InventoryManager& bag = *game::InventoryManager::Current();

        Counts expected = Held(*locker);
        std::int64_t expectedGold = 0;
        int hacks = 0, repairs = 0;
        std::mt19937 random(seed);
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            switch (random() % 5) {
            case 0: {  // the player brings supplies
                const std::uint32_t id = kSupplies[random() % 3];
                const std::uint32_t units = 1 + random() % 4;
                bag.AddItem(id, "Test", units);
                expected[id] += units;
                break;
            }
            case 1:
            case 2: {  // a repair pressed on one of the two objects
                RepairableStation& target = Station(random() % 2 ? "BrokenGenerator" : "BrokenOilRig");
                target.Interact();
                game.Engine().StepFrames(1);
                ObjectRepairWindow& window = *ObjectRepairWindow::Current();
                const game::BlueprintEntity* blueprint = window.IsVisible() ? window.Selected() : nullptr;
                if (blueprint && window.Repair()) {
                    ++repairs;
                    for (const auto& row : blueprint->RequiredItems.Items) expected[row.ItemId()] -= row.Amount();
                }
                window.Hide();
                break;
            }
            case 3: {  // coins come in
                const std::int32_t amount = 1 + static_cast<std::int32_t>(random() % 12);
                coins.AddGold(amount, "Test");
                expectedGold += amount;
                break;
            }
            default:  // the hack pressed
                if (game::HackLootModel::Instance()->Hack(*locker)) {
                    ++hacks;
                    expectedGold -= price;
                }
            }
            game.Engine().StepFrames(1);
            ASSERT_EQ(Held(*locker), expected);
            ASSERT_EQ(coins.Gold(), expectedGold);
        }
        EXPECT_LE(hacks, 1) << "a hack pays once";
        EXPECT_LE(repairs, 2) << "each object is repaired once";
        EXPECT_EQ(locker->HackPrice, hacks ? -1 : price);
        seedsThatHacked += hacks;
        seedsThatRepaired += repairs > 0;
        gametest::ExpectNoErrors(game.log);
    }
    // The walks reach the paying paths, not only the refusals.
    EXPECT_GT(seedsThatHacked, 0);
    EXPECT_GT(seedsThatRepaired, 0);
}

}  // namespace
