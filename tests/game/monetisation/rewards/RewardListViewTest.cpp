// The reward row of the shipped home HUD (the compensation offer's list, from
// content/resources/CompensationScreen.prefab.json, its cells from the reward
// cell settings of content/resources/Rewards/), fed reward rows of the cases:
// how many cells and where, the "more" button, the order by rarity, counts,
// an unknown reward and an unknown item, taps, and the price texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/monetisation/compensation/CompensationView.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/rewards/views/RewardActionButton.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "game/monetisation/rewards/views/RewardListView.h"
#include "game/monetisation/shop/ui/AdditionalItemsUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace rewardviewtest {
namespace {

using game::RewardCurrency;
using game::RewardRarity;

game::RewardConfig Config(std::int32_t id, RewardCurrency currency = RewardCurrency::Free, float discount = 0.0f,
                          std::string purchase = "") {
    game::RewardConfig config;
    config.RewardId = id;
    config.Currency = currency;
    config.Discount = discount;
    config.PurchaseId = std::move(purchase);
    return config;
}

// Equal rarity is the default, so a test that leaves it out gets cells in the order of its rows.
game::RewardItem Row(std::int32_t id, std::string name, std::int32_t count = 1, RewardRarity rare = RewardRarity::Grey) {
    game::RewardItem row;
    row.RewardId = id;
    row.ItemName = std::move(name);
    row.Count = count;
    row.Rare = rare;
    row.ActionType = game::RewardActionType::ADD_ITEM;
    return row;
}

// Cycles through eight names, so a ninth row repeats "wood"; the modulus must match the length of
// the array. The count of 2 is deliberate, since a count of 1 shows no text and could not be
// checked on the cell.
std::vector<game::RewardItem> Rows(std::int32_t id, int n) {
    static const char* names[] = {"wood", "stone", "planks", "nails", "canned_beans", "water_bottle", "bandage", "axe"};
    std::vector<game::RewardItem> rows;
    for (int i = 0; i < n; ++i) rows.push_back(Row(id, names[i % 8], 2));
    return rows;
}

// The shipped home with its compensation offer shown, and the reward catalogue
// the row reads given the test's rows.
class HomeRewardRow : public ::testing::Test {
protected:
    // Boots the whole game and waits for the home scene and the offer's view together, because
    // front() below needs a non-empty result. The ASSERT lines leave SetUp at once, before a null
    // pointer is used.
    void SetUp() override {
        run = std::make_unique<gametest::BootedGame>(data.Path());
        ASSERT_TRUE(run->StartUp(true));
        ASSERT_TRUE(run->Engine().RunUntil(
            [] {
                return platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
                       !platform::FindObjectsOfType<game::CompensationView>(true).empty();
            },
            2000));
        run->Engine().StepFrames(2);
        view = platform::FindObjectsOfType<game::CompensationView>(true).front();
        list = view->FindPanel<game::RewardListView>();
        ASSERT_NE(list, nullptr) << "the offer's first reward list";
        auto* controllers = game::GameBootstrap::Instance()->GetControllersManager();
        rewards = controllers->Get<game::RewardsController>()->GetModel();
        events = controllers->Get<game::ItemsUIEventController>();
        ASSERT_NE(events, nullptr);
        // An error logged while booting fails the test but does not stop it, so the test's own
        // checks still run and report.
        for (const auto& entry : run->log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
        // The view is switched on only after the boot errors were read, then gets one frame before
        // a test uses its list.
        view->SetActive(true);
        run->Engine().StepFrames(1);
    }

    // Replaces both tables and rebuilds the entities from them, so nothing of an earlier call
    // remains. A list already on screen is not told here: the tests call InitializeReward
    // afterwards to make it read the new rows.
    void Give(std::vector<game::RewardConfig> configs, std::vector<game::RewardItem> items) {
        rewards->InjectBalance(std::move(configs));
        rewards->InjectBalance(std::move(items));
        rewards->Initialize();
    }

    // Keeps the list's order and leaves out the "more" button, which sits among the cells but is
    // of another type. Indices into the result are therefore item positions.
    std::vector<game::RewardItemView*> ItemCells() const {
        std::vector<game::RewardItemView*> cells;
        for (const auto& cell : list->Cells())
            if (auto* item = dynamic_cast<game::RewardItemView*>(cell.Get())) cells.push_back(item);
        return cells;
    }
    // Gives null when all items fit and the list made no button.
    game::RewardActionButton* More() const {
        for (const auto& cell : list->Cells())
            if (auto* more = dynamic_cast<game::RewardActionButton*>(cell.Get())) return more;
        return nullptr;
    }
    static std::string Text(const platform::WeakRef<platform::Text>& text) { return text ? text->GetText() : "<none>"; }

    platform::testing::TemporaryFolder data;
    std::unique_ptr<gametest::BootedGame> run;
    game::CompensationView* view = nullptr;
    game::RewardListView* list = nullptr;
    game::RewardProvider* rewards = nullptr;
    game::ItemsUIEventController* events = nullptr;
};

// The row has eight places. Up to eight items each get a cell; beyond that seven are shown and the
// button takes the eighth place, counting all the hidden ones. Ten items give 10 - 7 = "+3" and
// nine give "+2", so "+1" never appears.
TEST_F(HomeRewardRow, CellsMoreButtonParentsAndCountsFollowTheRewardsItems) {
    struct Case {
        const char* name;
        std::vector<game::RewardItem> items;
        std::size_t itemCells;
        std::string more;  // the "more" button's text, empty for none
        const char* parent;  // "cells", "three" or "six"
        std::string firstText;
    };
    const std::vector<Case> cases = {
        {"10 items", Rows(900, 10), 7, "+3", "cells", "2"},
        {"exactly 8", Rows(900, 8), 8, "", "cells", "2"},
        {"9 items", Rows(900, 9), 7, "+2", "cells", "2"},
        {"count 1", {Row(900, "wood", 1)}, 1, "", "cells", ""},
        {"count 5", {Row(900, "wood", 5)}, 1, "", "cells", "5"},
        {"3 items", Rows(900, 3), 3, "", "three", "2"},
        {"6 items", Rows(900, 6), 6, "", "six", "2"},
    };
    // All cases run on the same list without a reset, so each also checks that the cells, the
    // button and the parent of the case before are given up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Give({Config(900)}, c.items);
        list->InitializeReward(900, -1);
        const auto cells = ItemCells();
        ASSERT_EQ(cells.size(), c.itemCells);
        game::RewardActionButton* more = More();
        EXPECT_EQ(more ? Text(more->description) : "", c.more);
        if (more) {
            EXPECT_EQ(list->Cells().back().Get(), more) << "the button takes the last place";
        }
        // A count of 1 is left blank; larger counts are printed as plain numbers.
        EXPECT_EQ(Text(cells.front()->description), c.firstText);
        // Exactly three and exactly six items have a parent of their own; any other number here, a
        // single item included, goes into the common container.
        const platform::GameObject* parent = std::string(c.parent) == "three" ? list->threeItemsParent.Get()
                                             : std::string(c.parent) == "six" ? list->sixItemsParent.Get()
                                                                              : list->container.Get();
        for (auto* cell : cells) EXPECT_EQ(cell->GetGameObject().GetTransform().Parent(), &parent->GetTransform());
        // Holds for the three and six layouts as well, although their cells have another parent.
        EXPECT_TRUE(list->container->ActiveSelf());
    }
    // The "more" button asks for the whole list of the reward.
    Give({Config(900)}, Rows(900, 10));
    list->InitializeReward(900, -1);
    ASSERT_NE(More(), nullptr);
    // Invoked directly, with no frame stepped before the panel is read, so the panel must fill
    // during the call.
    More()->button->onClick.Invoke();
    // ... which the home HUD's item-list panel shows, every item with its count.
    const auto panels = platform::FindObjectsOfType<game::AdditionalItemsUIController>(true);
    ASSERT_EQ(panels.size(), 1u);
    std::size_t counted = 0;
    // Rows gave each item a count of 2, so ten matching texts mean that the panel lists all ten
    // items, including the three that the row hides behind "+3".
    for (game::RewardItemView* cell : panels.front()->Shown()) counted += Text(cell->description) == "2" ? 1 : 0;
    EXPECT_EQ(counted, 10u);
    EXPECT_TRUE(panels.front()->targetObject->ActiveInHierarchy());
    // The old cells leave the scene with the next frame.
    run->Engine().StepFrames(1);
    // Seven item cells and the button make eight. The frame before this is needed because cells
    // replaced by InitializeReward are still children until then; a higher number would mean that
    // old cells pile up.
    EXPECT_EQ(list->container->GetTransform().ChildCount(), 8);

    // A reward id the catalogue lacks: no cells and the container hidden.
    list->InitializeReward(12345, -1);
    EXPECT_TRUE(list->Cells().empty());
    EXPECT_FALSE(list->container->ActiveSelf());
}

// The rows are given as green, red, grey, blue, which is neither ascending nor descending, so the
// expected red, blue, green, grey can only come from sorting.
TEST_F(HomeRewardRow, CellsGoHighestRarityFirstAndATapOpensTheItemsDescription) {
    Give({Config(901)}, {Row(901, "wood", 1, RewardRarity::Green), Row(901, "stone", 1, RewardRarity::Red),
                         Row(901, "nails", 1, RewardRarity::Grey), Row(901, "planks", 1, RewardRarity::Blue)});
    list->InitializeReward(901, -1);
    std::vector<std::string> order;
    for (game::RewardItemView* cell : ItemCells()) {
        ASSERT_TRUE(cell->button);
        // A cell is identified by what its tap opens, not by a name of its own: the event
        // controller reports the item last shown, and the description's current definition must
        // name the same one.
        cell->button->onClick.Invoke();
        order.push_back(events->LastShown());
        const game::IItemBase* shown = game::ItemDescriptionController::Controller()
                                           ? game::ItemDescriptionController::Controller()->CurrentDefinition()
                                           : nullptr;
        EXPECT_TRUE(shown && shown->ItemName() == order.back()) << "the description shows " << order.back();
        // The frame and the light take the rarity's style.
        const game::RarityStyle* style = rewards->GetRarityStyleByRare(
            order.back() == "stone" ? RewardRarity::Red : order.back() == "planks" ? RewardRarity::Blue
                                      : order.back() == "wood"                    ? RewardRarity::Green
                                                                                   : RewardRarity::Grey);
        ASSERT_NE(style, nullptr);
        EXPECT_TRUE(cell->rareFrame->GetGameObject().ActiveSelf());
        EXPECT_EQ(cell->rareFrame->GetColor(), style->FrameColor);
        EXPECT_EQ(cell->light->GetColor(), style->LightColor);
        // The icon is enabled exactly when the catalogue has one, so the check also holds for an
        // item without art.
        EXPECT_EQ(cell->icon->Enabled(), shown && shown->ItemIcon() != nullptr) << "the catalogue's icon, if any";
    }
    EXPECT_EQ(order, (std::vector<std::string>{"stone", "planks", "wood", "nails"}));
}

// The unknown item keeps its cell and its count. Both rows have the same rarity, so the cells stay
// in row order and index 0 is the unknown one.
TEST_F(HomeRewardRow, ARowNamingAnUnknownItemShowsACellWithoutIconAndIsLogged) {
    Give({Config(902)}, {Row(902, "no_such_item", 3), Row(902, "wood", 2)});
    list->InitializeReward(902, -1);
    const auto cells = ItemCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->icon->Enabled());
    EXPECT_EQ(Text(cells[0]->description), "3");
    const game::IItemBase* wood = game::ItemController::Controller()->GetItemConfigByName("wood");
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(cells[1]->icon->Enabled(), wood->ItemIcon() != nullptr) << "a known item shows the catalogue's icon, if any";
    bool logged = false;
    // Both parts must stand in the same message, so that a line about the reward and another about
    // the item do not count together.
    for (const auto& entry : run->log.Entries())
        logged = logged || (entry.message.find("Reward 902") != std::string::npos &&
                            entry.message.find("\"no_such_item\"") != std::string::npos);
    EXPECT_TRUE(logged);
}

// The discount is a factor on the price: 1.25 shows as "+ 25%", turns 4 into 5 and 8 into 10. The
// factor belongs to the config, so its badge appears before any price is known.
TEST_F(HomeRewardRow, PriceTextsFollowTheRewardWhileEnabledAndAFreeRewardShowsNone) {
    Give({Config(903, RewardCurrency::Free), Config(904, RewardCurrency::Real, 1.25f, "%dynamic%")},
         {Row(903, "wood"), Row(904, "stone")});
    list->InitializeReward(903, -1);
    EXPECT_EQ(Text(list->priceText), "");
    EXPECT_EQ(Text(list->discountText), "");
    EXPECT_EQ(Text(list->discountedPriceText), "");
    EXPECT_FALSE(list->discountBadge->ActiveSelf());

    list->InitializeReward(904, -1);
    EXPECT_EQ(Text(list->discountText), "+ 25%");
    EXPECT_TRUE(list->discountBadge->ActiveSelf());
    EXPECT_FALSE(list->labelBadge->ActiveSelf()) << "no label term";
    // Held as a shared_ptr of the test's own, so the entity outlives the list that is destroyed at
    // the end and can still raise price changes.
    const std::shared_ptr<game::RewardEntity> entity = rewards->RewardEntities().at(904);
    // InitializeReward is not called again: the texts must change because the list listens to the
    // entity.
    entity->SetPrice(4.0);
    EXPECT_EQ(Text(list->priceText), "0-0-0 4");
    EXPECT_EQ(Text(list->discountedPriceText), "0-0-05");

    // Hidden, the row stops following; shown again it reads the price at once.
    list->SetActive(false);
    entity->SetPrice(8.0);
    EXPECT_EQ(Text(list->priceText), "0-0-0 4");
    list->SetActive(true);
    EXPECT_EQ(Text(list->priceText), "0-0-0 8");
    EXPECT_EQ(Text(list->discountedPriceText), "0-0-010");
    // A later reward drops the earlier one's price.
    list->InitializeReward(903, -1);
    // The list now holds 903, while this changes 904. Had the list stayed attached to the earlier
    // entity, the text would turn into the price of 12.
    entity->SetPrice(12.0);
    EXPECT_EQ(Text(list->priceText), "0-0-0 8");

    // A row destroyed while it follows a price is never called again.
    list->InitializeReward(904, -1);
    // The weak reference is the only way to ask whether the list is gone. After the destruction
    // the fixture's plain list pointer dangles and must not be used again.
    platform::WeakRef<game::RewardListView> gone(list);
    platform::DestroyImmediate(list->GetGameObject());
    ASSERT_FALSE(gone);
    // Raises a change with the listener gone; a subscription left behind would call into a
    // destroyed object here.
    entity->SetPrice(16.0);
    run->Engine().StepFrames(1);
}

}  // namespace
}  // namespace rewardviewtest
