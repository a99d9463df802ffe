// A container topped up with the items it must hold, at its start.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/manager/GameManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/fillers/ContainerRequiredItems.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/game/loot/LootFixture.h"

namespace loottest {
namespace {

// Checks the top-up on two levels: hand-made boxes of three cells show which ids are added and
// where they land, and a booted game then shows the effect on a container of a real level. The
// top-up runs by itself when its component starts, so the tests only step the engine and read the
// cells afterwards.
class ContainerRequiredItemsTest : public LootWorld {};

TEST_F(ContainerRequiredItemsTest, AddsOneOfEachMissingIdInListOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> cells;
        std::vector<std::int32_t> missing;
        std::vector<std::uint32_t> idsAfter;  // cell by cell, 0 for an empty cell
    };
    // In the first case the wood stays in cell 0, the knife takes the empty cell 1 and the stone
    // goes into cell 2. In the last case nothing is added, and the held items keep their own order
    // instead of moving into list order.
    const Case cases[] = {
        {"1 of 3 ids held", {{kWood, 4}, {0, 0}}, {kKnife, kStone}, {kWood, kKnife, kStone}},
        {"none held", {}, {kWood, kKnife, kStone}, {kWood, kKnife, kStone}},
        {"all held", {{kStone, 1}, {kKnife, 1}, {kWood, 2}}, {}, {kStone, kKnife, kWood}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::BoxTrigger& box = MakeBox(c.cells, 3);
        auto& required = box.GetGameObject().AddComponent<game::ContainerRequiredItems>();
        // The list is filled before the first step, because the component reads it when it starts.
        required.requiredItemIds = {kWood, kKnife, kStone};
        Step();
        EXPECT_EQ(required.MissingIds(), c.missing);
        std::vector<std::uint32_t> ids;
        for (const auto& cell : box.Items()) ids.push_back(cell.Get() ? cell.Get()->ID() : 0);
        EXPECT_EQ(ids, c.idsAfter);
    }
}

// The second level's medical locker, entered through the game's loader: its
// rolled loot always comes with a bandage, and only one.
TEST(ShippedRequiredItemsTest, TheMedicalLockerHoldsABandage) {
    // Declared before the game so that it is destroyed after it, and the game has its folder for
    // as long as it runs.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Level02"));
    // The active scene's name alone is not enough: the location must be set up and, where there is
    // a save manager, its loading finished, or the cells could be read too early.
    ASSERT_TRUE(game.Engine().RunUntil(
        [] {
            auto* saves = game::LocationSaveManager::Instance();
            return platform::SceneManager::GetActiveScene().name == "Level02" && game::LocationSettings::Instance() &&
                   (!saves || saves->IsLoaded());
        },
        300));
    game.Engine().StepFrames(3);
    const auto lockers = platform::FindObjectsOfType<game::ContainerRequiredItems>(true);
    ASSERT_EQ(lockers.size(), 1u);
    game::BoxTrigger* box = lockers.front()->GetComponent<game::BoxTrigger>();
    ASSERT_NE(box, nullptr);
    std::uint32_t bandages = 0;
    // Stack sizes are added up over the cells, so a stack of three counts as 3, and empty cells
    // are passed over.
    for (const auto& cell : box->Items())
        if (const game::InventoryItemBase* item = cell.Get(); item && item->ID() == 16) bandages += item->CurrentStackSize();
    EXPECT_GE(bandages, 1u);
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
}  // namespace loottest
