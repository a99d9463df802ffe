// The layout in a real run of the game: it survives a kill right after a save
// point, and a fresh home gets its start items once.
#include <gtest/gtest.h>

#include <bit>

#include "tests/game/building/HeldHomeBox.h"
#include "game/building/BasicLocationSettings.h"
#include "game/building/BuildingItemsModel.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "platform/assets/Resources.h"
#include "tests/game/BootedGame.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/items/storage/IHomeStorageBox.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/KilledChild.h"
#include "tests/game/loot/storage/HomeChests.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace buildingtest {
namespace {

// Looks the model up anew on each call, because a test may boot one game after another and a kept
// pointer would belong to the earlier one. Null while there is no game manager.
game::BuildingItemsModel* Model() {
    game::GameManager* manager = game::GameManager::Instance();
    return manager ? manager->BuildingDataModel() : nullptr;
}

// Turns each item into one string, in model order, so two layouts can be compared as lists. The
// floats go in as bit patterns: to_string prints six decimals, so 0.1f and the next float up would
// both read 0.100000 and a lossy save would pass. A missing name reads <null> and stays distinct
// from an empty one.
std::vector<std::string> Values(const game::BuildingItemsModel& model) {
    std::vector<std::string> out;
    for (const auto& item : model.Items())
        out.push_back(item->BlueprintName.value_or("<null>") + "|" + item->UniqueName.value_or("<null>") + "|" +
                      std::to_string(item->MapI) + "|" + std::to_string(item->MapJ) + "|" +
                      std::to_string(std::bit_cast<std::uint32_t>(item->RotateAngle)) + "|" +
                      game::CellEdgeName(item->Position) + "|" +
                      std::to_string(std::bit_cast<std::uint32_t>(item->Durability)));
    return out;
}

// The shipped floor, wall and chest at a few places, with unusual turns and durabilities.
void PlaceKnownItems(game::BuildingItemsModel& model) {
    const game::BlueprintCatalog& catalog = *game::BlueprintCatalog::Instance();
    // Values that a rounding or normalising save would alter: turns beyond a full circle (1620,
    // 450), a negative and a fractional turn, a negative durability and one of 1e-5. Four of the
    // five items share cell (3, 4), so the cell alone does not tell them apart.
    const struct {
        std::int32_t id, i, j;
        game::CellEdge edge;
        float angle, durability;
    } placed[] = {{501, 3, 4, game::CellEdge::Left, 0, 200},    {511, 3, 4, game::CellEdge::Top, 1620, -40},
                  {530, 3, 4, game::CellEdge::Left, 90.5f, 0.1f}, {501, -2, 7, game::CellEdge::Right, 450, 1e-5f},
                  {511, 3, 4, game::CellEdge::Bottom, -90, 3.5f}};
    for (const auto& p : placed) {
        const game::BlueprintEntity* blueprint = catalog.GetBlueprint(p.id);
        // A missing blueprint is skipped here and shows up later as a count other than 5.
        if (!blueprint) continue;
        auto item = std::make_unique<game::BuildingItem>("Placed " + std::to_string(p.id), *blueprint,
                                                         game::BuildingCell(p.i, p.j, p.edge), p.angle);
        // Must come before the move below, which leaves item empty.
        item->Durability = p.durability;
        model.AddItem(std::move(item));
    }
}

// In the child: place the items and, in the same frame, pass a save point; report the values, wait for the kill.
[[noreturn]] void PlaceAndWait(const std::filesystem::path& dataDir, int reportFd) {
    // Stays 'E' unless the game starts up and the model ends with five items.
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (game.StartUp(true) && Model() && game::BlueprintCatalog::Instance()) {
            game::BuildingItemsModel& model = *Model();
            model.ClearItems();
            PlaceKnownItems(model);
            // No frame runs between placing the items and this event, so the save cannot lean on a
            // later frame to pick them up.
            game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
            if (model.CountItems() == 5) report = 'R';
        }
        // Called while game is still in scope: the kill must hit a running game, since an orderly
        // shutdown could write the layout and hide a save point that did not.
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(BuildingSaveRun, PlacedItemsSurviveAKillAfterASavePoint) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int reportFd) { PlaceAndWait(data.Path(), reportFd); });
    ASSERT_EQ(child.report, 'R') << "the child did not place the items";
    ASSERT_TRUE(child.killed);

    // What the child placed, made again here without saving.
    std::vector<std::string> expected;
    {
        gametest::BootedGame reference(data.Path());
        ASSERT_TRUE(reference.StartUp(true));
        ASSERT_NE(Model(), nullptr);
        EXPECT_EQ(Model()->CountItems(), 5) << "the restarted model holds what the child saved";
        // Taken as strings before ClearItems, since the loaded items are gone afterwards.
        const std::vector<std::string> loaded = Values(*Model());
        game::BuildingItemsModel& model = *Model();
        model.ClearItems();
        PlaceKnownItems(model);
        expected = Values(model);
        EXPECT_EQ(loaded, expected) << "same items, same order, same seven values";
        gametest::ExpectNoErrors(reference.log);
    }
}

TEST(BuildingSaveRun, AFreshHomeGetsItsStartItemsOnce) {
    platform::testing::TemporaryFolder data;
    std::size_t firstCount = 0;
    {
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(game.StartUp(true));
        ASSERT_NE(Model(), nullptr);
        const auto* settings = platform::Resources::Load<game::BasicLocationSettings>("BasicLocationSettings");
        ASSERT_NE(settings, nullptr);
        ASSERT_EQ(settings->Items.size(), 7u);
        EXPECT_EQ(settings->Items[4].Position, game::CellEdge::Left);
        EXPECT_EQ(settings->Items[4].RotateAngle, 0.0f) << "the wall's edge already turns it";
        ASSERT_TRUE(Model()->TakeFreshBase()) << "nothing saved anywhere yet";
        EXPECT_FALSE(Model()->TakeFreshBase()) << "only once";
        EXPECT_EQ(settings->PlaceStartItems(*Model()), 7);
        for (const auto& item : Model()->Items())
            EXPECT_NE(item->UniqueName->find(" (StartItem)"), std::string::npos) << *item->UniqueName;
        firstCount = Model()->Items().size();
        EXPECT_EQ(Model()->FindRooms().Count(), 0u) << "two walls close no room";
        EXPECT_TRUE(Model()->IsFloorUnderFurniture(game::BuildingCell(10, 10)));
        // An orderly end this time, in contrast to the kill above. The game must also leave this
        // block before the next one boots on the same folder.
        game.Engine().Quit();
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    ASSERT_NE(Model(), nullptr);
    // The saved layout means the home is no longer fresh. A second go-ahead would let the start
    // items be placed again on top of the loaded ones.
    EXPECT_FALSE(Model()->TakeFreshBase());
    EXPECT_EQ(Model()->Items().size(), firstCount);
    gametest::ExpectNoErrors(next.log);
}

using buildingtest::HeldBox;

TEST(BuildingSaveRun, TheResourceRulesCountWhatTheHomeStorageHolds) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    ASSERT_TRUE(game.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
    game.Engine().StepFrames(2);
    ASSERT_NE(Model(), nullptr);
    ASSERT_NE(Model()->HomeStorage(), nullptr) << "the home scene links the storage's counts";
    const game::BlueprintEntity* floor = game::BlueprintCatalog::Instance()->GetBlueprint(501);
    ASSERT_NE(floor, nullptr);
    // With an empty requirement list the checks below would prove nothing, as no resource could be
    // missing.
    ASSERT_FALSE(floor->RequiredItems.Items.empty());
    // Clears out what the chests hold, so that the box registered below is what tips the answer.
    loottest::EmptyHomeChests();
    ASSERT_FALSE(Model()->IsEnoughResources(*floor)) << "a fresh player with empty chests holds no building materials";

    HeldBox box;
    // The box holds exactly the required amounts, the least that must count as enough.
    for (const game::ItemAmount& required : floor->RequiredItems.Items)
        box.held.emplace_back(required.ItemId(), static_cast<std::uint32_t>(required.Amount()));
    // The storage gets a pointer to a local, so the box has to be unregistered before the test
    // ends. The check in between is an EXPECT for that reason: a failing ASSERT would return with
    // the box still registered.
    game::inventory::HomeStorageInventory::Instance()->RegisterBox(&box);
    EXPECT_TRUE(Model()->IsEnoughResources(*floor)) << "what lies in a home box counts";
    game::inventory::HomeStorageInventory::Instance()->UnregisterBox(&box);
    EXPECT_FALSE(Model()->IsEnoughResources(*floor));
    gametest::ExpectNoErrors(game.log);
}

} // namespace
} // namespace buildingtest
