// The shop's controllers in the shipped game, at home: the item-list panel of
// the home HUD (content/resources/Shop/ItemListPanel.prefab.json) fed by the
// item list events (rewards, loot boxes, ready lists) against the grid's
// column count; the lot views and option sprites of the start scene's
// purchase assets; and the callers that open the shop (a coin shortfall, the
// bag's shop button) and the respawn that closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "framework/views/UIContainer.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/loot/lootbox/LootboxController.h"
#include "game/loot/lootbox/LootboxModel.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "game/monetisation/shop/CategoryAssetsCollection.h"
#include "game/monetisation/shop/PurchaseAssetsController.h"
#include "game/monetisation/shop/ShopController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "game/monetisation/shop/ui/AdditionalItemsUIController.h"
#include "game/player/death/PlayerDeathController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "tests/game/BootedGame.h"
#include "tests/game/monetisation/RecordingShopView.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/WindowEvents.h"

namespace shoptest {

class StoreEvents : public platform::Object {
    HF_TYPE_BODY(StoreEvents)
public:
    int opened = 0;
    int closed = 0;
    // The comparison adds 1 or 0, so windows with another id leave the count alone.
    void Opened(const game::WindowOpenedEvent& e) { opened += e.WindowId == "store"; }
    void Closed(const game::WindowEvent& e) { closed += e.WindowId == "store"; }
};
HF_TYPE(StoreEvents, "Tests.Game.Shop.StoreEvents", HF_BASES(platform::Object))

namespace {

using game::RewardRarity;

// Looks the item up by name in the running game's item controller, so it can be used only after
// SetUp has booted the game.
game::AdditionalItem Entry(const char* name, std::int32_t count, RewardRarity rare) {
    return {count, rare, game::ItemController::Controller()->GetItemConfigByName(name)};
}

// Both fragments must stand in the same entry, in either order. Two entries holding one fragment
// each do not count.
bool Logged(const platform::MemoryLogSink& log, const std::string& a, const std::string& b = "") {
    for (const auto& entry : log.Entries())
        if (entry.message.find(a) != std::string::npos && entry.message.find(b) != std::string::npos) return true;
    return false;
}

class ShopHome : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<gametest::BootedGame>(data.Path());
        ASSERT_TRUE(run->StartUp(true));
        // Waits for both the home scene and a panel in it, because the scene being active does not
        // by itself say that the panel can be found.
        ASSERT_TRUE(run->Engine().RunUntil(
            [] {
                return platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
                       !platform::FindObjectsOfType<game::AdditionalItemsUIController>(true).empty();
            },
            2000));
        // Two more frames run before the log is read, so errors from the first frames at home fail
        // the test too.
        run->Engine().StepFrames(2);
        // ADD_FAILURE does not stop the test, so one run reports all the start-up errors rather
        // than the first.
        for (const auto& entry : run->log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
        // front() relies on the wait above, which succeeds only when at least one panel was found.
        panel = platform::FindObjectsOfType<game::AdditionalItemsUIController>(true).front();
        auto* controllers = game::GameBootstrap::Instance()->GetControllersManager();
        events = controllers->Get<game::ItemsUIEventController>();
        rewards = controllers->Get<game::RewardsController>()->GetModel();
        // Checked once here with a fatal assertion, so the tests can use both pointers without a
        // check of their own.
        ASSERT_NE(events, nullptr);
        ASSERT_NE(rewards, nullptr);
        // From here the log holds only what the test itself causes. Logged and the checks for an
        // empty log depend on that.
        run->log.Clear();
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (game::RewardItemView* cell : panel->Shown()) texts.push_back(cell->description->GetText());
        return texts;
    }
    // The part of the panel that is hidden and shown. Its activity tells whether a list is on
    // screen, while the panel component goes on listening with it hidden.
    platform::GameObject* Content() const { return panel->targetObject.Get(); }

    // Declared before run, because members are destroyed in reverse order: the game that was given
    // this path goes first and the folder after it.
    platform::testing::TemporaryFolder data;
    std::unique_ptr<gametest::BootedGame> run;
    // This pointer and the two below are borrowed from the running game and are not owned here.
    // One test destroys the panel, after which this pointer must not be used.
    game::AdditionalItemsUIController* panel = nullptr;
    game::ItemsUIEventController* events = nullptr;
    game::RewardProvider* rewards = nullptr;
};

TEST_F(ShopHome, TheItemListPanelFillsTheLastRowOfTheGridWithEmptyCells) {
    EXPECT_FALSE(Content()->ActiveInHierarchy()) << "hidden until a list comes";
    const std::vector<game::AdditionalItem> five = {
        Entry("wood", 3, RewardRarity::Green), Entry("stone", 1, RewardRarity::Red),
        Entry("planks", 12, RewardRarity::Blue), Entry("nails", 2, RewardRarity::Grey),
        Entry("axe", 1, RewardRarity::Purple)};
    struct Case {
        const char* name;
        std::size_t entries;
        int columns;
        // Cells needed to complete the last row: five entries in four columns take two rows, 8
        // cells, so 3 are empty. A full row, or no entries at all, needs none. A column count of 0
        // must add none rather than divide by zero.
        std::size_t empty;
    };
    const Case cases[] = {
        {"five in four columns", 5, 4, 3},
        {"four in four", 4, 4, 0},
        {"none", 0, 4, 0},
        {"no column count", 5, 0, 0},
        {"two in four", 2, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the list is raised, since the cells are counted straight after it.
        panel->grid->constraintCount = c.columns;
        // The braces build the list from an iterator range, here the first c.entries items of
        // five.
        events->ShowItems({five.begin(), five.begin() + static_cast<std::ptrdiff_t>(c.entries)});
        const auto cells = panel->Shown();
        // Fatal, because the loop below uses i to index both the cells and the five entries.
        ASSERT_EQ(cells.size(), c.entries + c.empty);
        // Holds for the case without entries too: an empty list still opens the panel, just with
        // no cells in it.
        EXPECT_TRUE(Content()->ActiveInHierarchy());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            game::RewardItemView* cell = cells[i];
            EXPECT_TRUE(cell->GetGameObject().ActiveSelf());
            EXPECT_EQ(cell->GetTransform().Parent(), &panel->grid->GetTransform());
            EXPECT_EQ(cell->GetTransform().GetSiblingIndex() >= 0, true);
            // Entries come first and in list order; the filling cells follow them.
            if (i < c.entries) {
                EXPECT_EQ(cell->description->GetText(), std::to_string(five[i].Count));
                // An item without an icon must switch the image off, so the expectation is taken
                // from the item's config instead of being fixed to true.
                EXPECT_EQ(cell->icon->Enabled(), five[i].Item->ItemIcon() != nullptr);
                EXPECT_TRUE(cell->HasTapAction());
                EXPECT_TRUE(cell->rareFrame->GetGameObject().ActiveSelf()) << "every shipped rarity has a style";
            } else {
                // Cells are reused between lists, so a filling cell may have shown an item before.
                // Its text, icon, tap action and frame must all be cleared, or the old item would
                // show through or react to a tap.
                EXPECT_EQ(cell->description->GetText(), "");
                EXPECT_FALSE(cell->icon->Enabled());
                EXPECT_FALSE(cell->HasTapAction());
                EXPECT_FALSE(cell->rareFrame->GetGameObject().ActiveSelf());
            }
        }
        // Nothing beyond the shown cells is active under the grid: no stale cell of the last case.
        int active = 0;
        // Counts by walking the grid's children, not by asking the panel, so a cell that was left
        // active but dropped from Shown would be found.
        for (platform::Transform* child : panel->grid->GetTransform().Children())
            active += child->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, static_cast<int>(cells.size()));
    }
    // Cells go back to the pool between lists: the largest list made them all.
    EXPECT_EQ(panel->CreatedCells(), 8u);
    // Closing gives up the shown cells as well as hiding the content, so Shown is empty
    // afterwards.
    panel->Close();
    EXPECT_FALSE(Content()->ActiveInHierarchy());
    EXPECT_TRUE(panel->Shown().empty());
}

TEST_F(ShopHome, ATapOnACellOpensTheItemsDescriptionAtTheCellAndARarityWithoutStyleClearsBoth) {
    // A copy of the collection. Removing a style from it changes nothing until SetAssets hands it
    // back to the model.
    game::RewardViewCollection assets = rewards->RewardAssetsCollection();
    std::erase_if(assets.RareColor, [](const game::RarityStyle& s) { return s.Rare == "Red"; });
    rewards->SetAssets(assets);
    // Two entries in four columns make 2 + 2 = 4 cells, the size asserted below.
    panel->grid->constraintCount = 4;
    events->ShowItems({Entry("wood", 3, RewardRarity::Green), Entry("stone", 1, RewardRarity::Red)});
    const auto cells = panel->Shown();
    ASSERT_EQ(cells.size(), 4u);
    // The expected colours are read from the model, so restyling the shipped rarities does not
    // break the test.
    const game::RarityStyle* green = rewards->GetRarityStyleByRare(RewardRarity::Green);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(cells[0]->rareFrame->GetColor(), green->FrameColor);
    EXPECT_EQ(cells[0]->light->GetColor(), green->LightColor);
    EXPECT_FALSE(cells[1]->rareFrame->GetGameObject().ActiveSelf()) << "Red has no style";
    // The light stays on the cell, so it must go back to plain white; otherwise a reused cell
    // could keep the colour of an earlier rarity.
    EXPECT_EQ(cells[1]->light->GetColor(), (platform::Color{1, 1, 1, 1}));

    // Fires the button's click event directly, with no pointer input involved. The second cell is
    // used so that a handler tied to the first one would be caught.
    cells[1]->button->onClick.Invoke();
    EXPECT_EQ(events->LastShown(), "stone");
    EXPECT_EQ(events->LastTarget(), cells[1]->GetGameObject().GetComponent<platform::RectTransform>());
    // Needed beside the comparison above, which would also pass if both sides were null.
    EXPECT_NE(events->LastTarget(), nullptr);
    // A transform that is no rectangle is passed on as none.
    platform::GameObject& plain = platform::GameObject::Create("NotAUiObject");
    events->ShowItemDescription("wood", &plain.GetTransform());
    EXPECT_EQ(events->LastShown(), "wood");
    // The tap had set a target, so this also shows that the old one is dropped rather than kept
    // when the new transform does not fit.
    EXPECT_EQ(events->LastTarget(), nullptr);
    // A null transform is a valid argument: the description is shown without a target.
    events->ShowItemDescription("wood", nullptr);
    EXPECT_EQ(events->LastTarget(), nullptr);
}

TEST_F(ShopHome, ACellOrThePanelDestroyedIsNeverReachedAgain) {
    panel->grid->constraintCount = 4;
    const std::vector<game::AdditionalItem> two = {Entry("wood", 3, RewardRarity::Green),
                                                   Entry("stone", 1, RewardRarity::Red)};
    events->ShowItems(two);
    ASSERT_EQ(panel->Shown().size(), 4u);
    // Destroys a cell while the panel still lists it as shown, so the next list has to return a
    // dead cell to the pool or skip it.
    platform::Destroy(panel->Shown().front()->GetGameObject());
    // One frame is stepped so that the destruction has taken effect before the next list.
    run->Engine().StepFrames(1);
    events->ShowItems(two);  // the dead cell is passed over in the pool
    const auto cells = panel->Shown();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->description->GetText(), "3");
    // Four cells for the first list and one to replace the destroyed one. Three were reused; with
    // no reuse the count would be 8.
    EXPECT_EQ(panel->CreatedCells(), 5u);
    platform::Destroy(panel->GetGameObject());
    run->Engine().StepFrames(1);
    EXPECT_TRUE(platform::FindObjectsOfType<game::AdditionalItemsUIController>(true).empty());
    events->ShowItems(two);
    EXPECT_EQ(events->ItemsShown.Count(), 0u) << "the panel's listener went with it";
}

TEST_F(ShopHome, RewardAndLootboxListsGiveOneEntryPerItemAndLeaveOutWhatIsUnknown) {
    std::vector<std::vector<std::string>> raised;
    // A second listener beside the panel. It turns each entry into text such as "planksx4 "
    // followed by the rarity's number, so a whole list can be compared at once.
    platform::Connection heard = events->ItemsShown.Connect([&](const game::ItemsUIEventController::Entries& list) {
        std::vector<std::string> names;
        for (const auto& e : list)
            names.push_back(e.Item->ItemName() + "x" + std::to_string(e.Count) + " " +
                            std::to_string(static_cast<int>(e.Rare)));
        raised.push_back(names);
    });
    game::RewardConfig config;
    config.RewardId = 950;
    // Builds one row of reward 950. The rows differ just in item name, count and rarity.
    auto row = [](const char* name, std::int32_t count, RewardRarity rare) {
        game::RewardItem r;
        r.RewardId = 950;
        r.ItemName = name;
        r.Count = count;
        r.Rare = rare;
        r.ActionType = game::RewardActionType::ADD_ITEM;
        return r;
    };
    // The present tables are copied and extended, so the shipped rewards are handed back along
    // with the new one.
    std::vector<game::RewardConfig> configs = rewards->RewardConfigs();
    configs.push_back(config);
    std::vector<game::RewardItem> items = rewards->RewardItems();
    items.push_back(row("planks", 4, RewardRarity::Blue));
    items.push_back(row("no_such_item", 2, RewardRarity::Grey));
    items.push_back(row("wood", 1, RewardRarity::Green));
    // The element type of the vector chooses the overload: configs here, items in the next call.
    rewards->InjectBalance(std::move(configs));
    rewards->InjectBalance(std::move(items));
    // Runs once both tables are in and before reward 950 is first looked up.
    rewards->Initialize();

    events->ShowRewardItems(950);
    ASSERT_EQ(raised.size(), 1u);
    const int blue = static_cast<int>(RewardRarity::Blue), green = static_cast<int>(RewardRarity::Green);
    // Three rows went in and two entries come out: the row in the middle names no known item and
    // is dropped, while the others keep their table order.
    EXPECT_EQ(raised[0], (std::vector<std::string>{"planksx4 " + std::to_string(blue),
                                                   "woodx1 " + std::to_string(green)}));
    // The message names both the reward and the item, so a bad row in the balance can be found
    // from the log.
    EXPECT_TRUE(Logged(run->log, "Reward 950", "\"no_such_item\""));
    // No column count is set in this test; two entries still come to four cells, the item cells
    // plus the filling.
    EXPECT_EQ(panel->Shown().size(), 4u) << "the panel heard it too";

    events->ShowRewardItems(123456);
    // Not even an empty list is raised, so a list already on screen is left as it is.
    EXPECT_EQ(raised.size(), 1u) << "an unknown reward shows nothing";
    EXPECT_TRUE(Logged(run->log, "No reward 123456"));

    // A shipped loot box: its item list in table order.
    auto* boxes = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::LootboxController>();
    ASSERT_NE(boxes, nullptr);
    std::vector<game::LootboxConfig> configsOfBoxes;
    static_cast<const game::LootboxModel*>(boxes->GetLootboxModel())->GetLootboxConfigs(configsOfBoxes);
    // Fatal, because front() is called on this vector below.
    ASSERT_FALSE(configsOfBoxes.empty());
    std::vector<game::LootboxItem> rows;
    // The expected rows are read from the model itself, so the test goes on holding when the
    // shipped loot table changes.
    boxes->GetLootboxModel()->ReadLootboxItems(configsOfBoxes.front().LootboxId, rows);
    events->ShowLootboxItems(configsOfBoxes.front().LootboxId);
    ASSERT_EQ(raised.size(), 2u);
    ASSERT_EQ(raised[1].size(), rows.size());
    // rfind with position 0 matches only at the very start, so this is a "begins with" test on
    // name and count. The rarity at the end of the text is left out of the comparison.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(raised[1][i].rfind(rows[i].ItemName() + "x" + std::to_string(rows[i].Count()), 0), 0u);
    events->ShowLootboxItems(-77);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_TRUE(Logged(run->log, "No loot box -77"));

    // Nobody listening: no lookup, so not even an unknown id is logged.
    heard.Disconnect();
    // Disabling the panel takes its listener off too. With either listener left, the ids below
    // would be looked up and logged as they were above.
    panel->SetEnabled(false);
    // The same two ids were logged earlier in this test, so the log must be emptied before silence
    // can prove anything.
    run->log.Clear();
    events->ShowRewardItems(123456);
    events->ShowLootboxItems(-77);
    EXPECT_TRUE(run->log.Entries().empty());
}

TEST_F(ShopHome, LotViewsAndOptionSpritesComeFromTheStartScenesAssets) {
    auto* assets =
        game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PurchaseAssetsController>();
    ASSERT_NE(assets, nullptr);
    framework::UIContainer* view = assets->GetLotView("LotCell_Best");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().Name(), "LotCell_Best");
    // Giving a view back switches its object off but does not destroy it, which is why the pointer
    // can be used on the next line.
    assets->ReleaseLotView("LotCell_Best", *view);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(assets->GetLotView("LotCell_Best"), view) << "a view given back is used again";
    // The baseline for the next request. The one view made so far is in use again and the pool
    // holds no other, so that request has to create exactly one.
    const std::size_t made = assets->CreatedViews();
    framework::UIContainer* second = assets->GetLotView("LotCell_Best");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, view);
    EXPECT_EQ(assets->CreatedViews(), made + 1);
    // A view destroyed with its scene is never handed out again.
    assets->ReleaseLotView("LotCell_Best", *second);
    platform::Destroy(second->GetGameObject());
    run->Engine().StepFrames(1);
    // Counted again just before the request: one more created view shows that the dead entry was
    // not handed out.
    const std::size_t beforeThird = assets->CreatedViews();
    ASSERT_NE(assets->GetLotView("LotCell_Best"), nullptr);
    EXPECT_EQ(assets->CreatedViews(), beforeThird + 1) << "the dead pooled view was passed over";

    // An unknown template name gives null and a log entry, and callers have to check for it.
    EXPECT_EQ(assets->GetLotView("LotCell_Nowhere"), nullptr);
    EXPECT_TRUE(Logged(run->log, "No lot view template \"LotCell_Nowhere\""));
    const platform::Sprite* sprite = assets->GetSprite("icon_option_3");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "icon_option_3");
    EXPECT_EQ(assets->GetSprite("icon_option_999"), nullptr);
    EXPECT_TRUE(Logged(run->log, "No purchase option sprite \"icon_option_999\""));

    // Every shipped lot has its views, every option its sprite, every category its assets.
    run->log.Clear();
    for (const char* name : {"LotCell_Coins", "LotLarge_XP", "LotLarge_Best"}) EXPECT_NE(assets->GetLotView(name), nullptr);
    const auto* categories = platform::Resources::Load<game::CategoryAssetsCollection>("Shop/CategoryAssetsCollection");
    ASSERT_NE(categories, nullptr);
    for (const char* name : {"Best", "Equipment", "Medicines", "Coins", "Build", "Transport", "XP"}) {
        const game::CategoryData* category = categories->Find(name);
        // Fatal, since the next lines read through the pointer; the name in the message tells
        // which category is missing.
        ASSERT_NE(category, nullptr) << name;
        EXPECT_NE(category->TabIcon(), nullptr);
        EXPECT_NE(category->SectionTemplate(), nullptr);
        EXPECT_NE(category->TabTemplate(), nullptr);
    }
    EXPECT_EQ(categories->Find("Coins")->Notification(), game::NotificationType::Shop_Coins);
    gametest::ExpectNoErrors(run->log);
}

TEST_F(ShopHome, ACoinShortfallAndTheBagsShopButtonOpenCoinsAndARespawnClosesTheShop) {
    StoreEvents store;
    framework::EventManager* bus = game::GameBootstrap::Instance()->GetEventManager();
    bus->Subscribe<game::WindowOpenedEvent>(&store, &StoreEvents::Opened);
    bus->Subscribe<game::WindowEvent>(&store, &StoreEvents::Closed);

    // Without a window only the event goes out.
    auto& currency = game::GameManager::Instance()->Currency();
    // Asks for one coin more than the player holds, so it is a shortfall whatever the starting
    // balance.
    bus->Publish(game::HardValueRequestPurchaseEvent(0, currency.Gold() + 1, this));
    EXPECT_EQ(store.opened, 1);
    EXPECT_TRUE(Logged(run->log, "[ShopController]", "\"store\""));

    // Its construction is enough to bind it: no SetView call follows, yet the next shortfall
    // reaches it.
    BoundShopView window;
    bus->Publish(game::HardValueRequestPurchaseEvent(0, currency.Gold() + 1, this));
    EXPECT_EQ(window.Take(), (std::vector<std::string>{"category Coins"}));
    EXPECT_EQ(store.opened, 2);

    auto bag = platform::FindObjectsOfType<game::inventory::InventoryWindow>(true);
    ASSERT_FALSE(bag.empty());
    // Both the bag and its button are checked fatally, because the click goes straight through
    // them.
    ASSERT_TRUE(bag.front()->shopButton);
    // The button leads to the same category as the shortfall and publishes the opened event once
    // more, which takes the count from 2 to 3.
    bag.front()->shopButton->onClick.Invoke();
    EXPECT_EQ(window.Take(), (std::vector<std::string>{"category Coins"}));
    EXPECT_EQ(store.opened, 3);

    // The window closing itself is what produces the closed event, and the controller passes it on
    // to the bus.
    window.Close();
    EXPECT_EQ(store.closed, 1);

    ASSERT_NE(game::PlayerDeathController::Instance(), nullptr);
    // A respawn goes the other way round: the controller asks the window to close, which is
    // recorded as "close".
    game::PlayerDeathController::Instance()->Respawned();
    EXPECT_EQ(window.Take(), (std::vector<std::string>{"close"}));
    EXPECT_EQ(store.opened, 3) << "closing publishes nothing";
}

}  // namespace
}  // namespace shoptest
