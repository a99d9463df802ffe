// The reward row of lot cells on the shipped home's reward catalogue, item
// catalogue and reward cell templates: how many item cells, the "+N" button
// and empty cells each case makes, counts, unknown items, rarity order, and
// what a tap asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/rewards/views/RewardActionButton.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace rewardrowtest {
namespace {

using game::RewardRarity;

// Boots the shipped game until its home scene is active, then hangs a reward row built by hand
// onto the running controllers. Row and Rows make reward items, Give puts them into the catalogue
// as reward 950, and InitializeReward on the row turns them into cells. That order matters,
// because the row reads the catalogue when it is initialised. The tests then sort the cells by
// type and tap action and compare their number, texts and parents.
game::RewardItem Row(std::string name, std::int32_t count = 2, RewardRarity rare = RewardRarity::Grey) {
    game::RewardItem row;
    row.RewardId = 950;
    row.ItemName = std::move(name);
    row.Count = count;
    row.Rare = rare;
    row.ActionType = game::RewardActionType::ADD_ITEM;
    return row;
}

// Names repeat after the eighth, since the index wraps with `i % 8`. Each row has the default
// count of 2, so its cell shows a number.
std::vector<game::RewardItem> Rows(int n) {
    static const char* names[] = {"wood", "stone", "planks", "nails", "canned_beans", "water_bottle", "bandage", "axe"};
    std::vector<game::RewardItem> rows;
    for (int i = 0; i < n; ++i) rows.push_back(Row(names[i % 8]));
    return rows;
}

class RewardRow : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<gametest::BootedGame>(data.Path());
        ASSERT_TRUE(run->StartUp(true));
        // The scene is awaited before the controllers are fetched. A fatal failure in SetUp makes
        // the test framework skip the test body, so the tests may use the pointers below.
        ASSERT_TRUE(run->Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 2000));
        auto* controllers = game::GameBootstrap::Instance()->GetControllersManager();
        rewardsController = controllers->Get<game::RewardsController>();
        rewards = rewardsController->GetModel();
        events = controllers->Get<game::ItemsUIEventController>();
        ASSERT_NE(events, nullptr);
        auto& go = platform::GameObject::Create("Row");
        row = &go.AddComponent<game::RewardsUIElement>();
        row->cellParent = &go;
        // A separate object, so that a test can tell the first cell's parent from the parent of
        // the rest.
        row->firstCellParent = &platform::GameObject::Create("First");
        // The row handles two controller types through two bases of the same template, so each
        // call names the base it means.
        row->framework::IControllerHandler<game::RewardsController>::SetController(rewardsController);
        row->framework::IControllerHandler<game::ItemsUIEventController>::SetController(events);
        row->TakeAssetTemplates();
        ASSERT_NE(row->cellTemplate, nullptr) << "the shipped reward cell template";
        ASSERT_NE(row->moreTemplate, nullptr) << "the shipped \"more\" template";
    }

    // Both inject calls share one name and are told apart by the element type of the vector. The
    // config's id has to equal the 950 in Row, or the items would belong to no reward. Initialize
    // comes last, once both tables are in.
    void Give(std::vector<game::RewardItem> items) {
        game::RewardConfig config;
        config.RewardId = 950;
        rewards->InjectBalance(std::vector<game::RewardConfig>{config});
        rewards->InjectBalance(std::move(items));
        rewards->Initialize();
    }
    // Filled and empty cells are the same view type and differ by the tap action. With `empty`
    // false the comparison keeps cells that have one; with true it keeps those that have none.
    std::vector<game::RewardItemView*> ItemCells(bool empty = false) const {
        std::vector<game::RewardItemView*> cells;
        for (game::RewardViewBase* cell : row->Cells())
            if (auto* item = dynamic_cast<game::RewardItemView*>(cell); item && item->HasTapAction() != empty)
                cells.push_back(item);
        return cells;
    }
    game::RewardActionButton* More() const {
        for (game::RewardViewBase* cell : row->Cells())
            if (auto* more = dynamic_cast<game::RewardActionButton*>(cell)) return more;
        return nullptr;
    }

    // Declared before `run`, so the game is destroyed first and its data folder outlives it.
    platform::testing::TemporaryFolder data;
    std::unique_ptr<gametest::BootedGame> run;
    game::RewardsController* rewardsController = nullptr;
    game::RewardProvider* rewards = nullptr;
    game::ItemsUIEventController* events = nullptr;
    game::RewardsUIElement* row = nullptr;
};

TEST_F(RewardRow, CellsButtonAndFillFollowTheMaximum) {
    struct Case {
        const char* name;
        int max;
        bool fill;
        std::vector<game::RewardItem> items;
        std::size_t itemCells;
        const char* more;  // null: no button
        std::size_t emptyCells;
    };
    // With a maximum of 4, six items give three cells and a button for the other 6 - 3 = 3, while
    // four items fit exactly and need no button. At 1 the single slot goes to an item. In the last
    // case five rows exceed 4, so three known items are shown and the button says 5 - 3 = 2; the
    // unknown row is part of that number.
    const std::vector<Case> cases = {
        {"4 and 6 items", 4, false, Rows(6), 3, "+3", 0},
        {"4 and 4 items", 4, false, Rows(4), 4, nullptr, 0},
        {"1 and 6 items", 1, false, Rows(6), 1, nullptr, 0},
        {"5 and 2 items, filled", 5, true, Rows(2), 2, nullptr, 3},
        {"an unknown item takes no slot", 4, false,
         {Row("wood"), Row("no_such_item"), Row("stone"), Row("nails"), Row("planks")}, 3, "+2", 0},
    };
    // One row serves all the cases, so InitializeReward also has to clear the cells of the case
    // before, or the counts would add up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Give(c.items);
        row->fillEmpty = c.fill;
        row->SetMaxItems(c.max);
        row->InitializeReward(950, -1);
        EXPECT_EQ(ItemCells().size(), c.itemCells);
        EXPECT_EQ(ItemCells(true).size(), c.emptyCells);
        game::RewardActionButton* more = More();
        // Compares presence on both sides, so an unexpected button fails just as a missing one
        // does.
        ASSERT_EQ(more != nullptr, c.more != nullptr);
        if (more) {
            EXPECT_EQ(more->description->GetText(), c.more);
        }
    }
}

TEST_F(RewardRow, CountsRarityOrderAndTaps) {
    // The red item is given second on purpose: finding it first shows that the row sorts by rarity
    // and does not keep the table's order.
    Give({Row("wood", 1, RewardRarity::Grey), Row("stone", 3, RewardRarity::Red)});
    row->fillEmpty = false;
    row->SetMaxItems(4);
    row->InitializeReward(950, -1);
    ASSERT_EQ(ItemCells().size(), 2u);
    EXPECT_EQ(row->Items().front().ItemName, "stone") << "Red before Grey";
    EXPECT_EQ(ItemCells()[0]->description->GetText(), "3");
    EXPECT_EQ(ItemCells()[1]->description->GetText(), "") << "a count of 1 shows no number";
    EXPECT_EQ(ItemCells()[0]->GetGameObject().GetTransform().Parent(),
              &row->firstCellParent->GetTransform()) << "the first cell under its own parent";

    std::vector<std::size_t> listed;
    platform::Connection heard =
        events->ItemsShown.Connect([&](const game::ItemsUIEventController::Entries& e) { listed.push_back(e.size()); });
    // The maximum of 4 set above still holds, so six items bring up the button. A tap must report
    // 6 entries, not the 3 that had no cell.
    Give(Rows(6));
    row->InitializeReward(950, -1);
    ASSERT_NE(More(), nullptr);
    More()->button->onClick.Invoke();
    EXPECT_EQ(listed, std::vector<std::size_t>{6}) << "the button lists every item";
}

}  // namespace
}  // namespace rewardrowtest
