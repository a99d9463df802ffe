// The shipped loot box screen in the home scene, driven headless by pointer
// input: the shelf lists the owned boxes, a tap on one opens the window with
// its name, count, contents by rarity, chances and lot; the open button spends
// one box however often it is pressed before the roulette stops on the item
// won, which is then in the bag; the contents popup completes its last row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/loot/lootbox/LootboxController.h"
#include "game/loot/lootbox/LootboxItemView.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "game/monetisation/shop/ui/AdditionalItemsUIController.h"
#include "platform/ui/widgets/Button.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputScript.h"
#include "framework/models/ModelManager.h"
#include "framework/views/UIManager.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/engine/Texture.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/Text.h"
#include "screens/lootbox/LootboxAssetView.h"
#include "screens/lootbox/LootboxContentsPopup.h"
#include "screens/lootbox/LootboxListView.h"
#include "screens/lootbox/LootboxLotView.h"
#include "screens/lootbox/LootboxOpenView.h"
#include "screens/lootbox/LootboxRareChancesView.h"
#include "screens/lootbox/LootboxRewardsView.h"
#include "screens/lootbox/LootboxRouletteStrip.h"
#include "screens/lootbox/LootboxTitleView.h"
#include "screens/lootbox/LootboxWindow.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/UIWindow.h"

namespace lootboxscreentest {
namespace {

using namespace game::lootbox;
using game::LootboxItemView;

// Returns the first hit of any kind, so it suits types the scene holds once. The true argument
// takes in inactive objects too, which lets a test fetch a hidden popup before it is shown. Null
// means that none is left, which the last test checks for.
template <class T>
T* Find() {
    auto found = platform::FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}

std::string TextOf(const platform::WeakRef<platform::Text>& text) { return text ? text->GetText() : "<none>"; }
std::string RareOf(const LootboxItemView& cell) {
    const platform::Image* image = cell.rare.Get();
    return image && image->sprite ? image->sprite->Name() : "<none>";
}

// The active cells under a parent, in order.
std::vector<LootboxItemView*> CellsUnder(const platform::Transform& parent) {
    std::vector<LootboxItemView*> out;
    // Only direct children count, and hidden ones or ones without a cell component are passed
    // over. The result is a snapshot of borrowed pointers: take it again after anything that
    // refills the parent.
    for (platform::Transform* child : parent.Children())
        if (auto* cell = child->GetGameObject().GetComponent<LootboxItemView>(); cell && child->GetGameObject().ActiveSelf())
            out.push_back(cell);
    return out;
}

class LootboxScreenTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use lootboxes, window
    // and list without checking them again.
    void SetUp() override {
        ASSERT_TRUE(game.StartUp(true));
        ASSERT_TRUE(game.Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        game.Engine().StepFrames(2);
        lootboxes = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::LootboxController>();
        ASSERT_NE(lootboxes, nullptr);
        window = Find<LootboxWindow>();
        list = Find<LootboxListView>();
        ASSERT_NE(window, nullptr) << "the home scene holds the loot box window";
        ASSERT_NE(list, nullptr);
    }
    // The grant travels over the event bus and not straight into the model, so the views get to
    // react to it. The frame afterwards lets the shelf settle before a test reads it.
    void Grant(std::int32_t id, std::int32_t count) {
        game::GameManager::Instance()->Bus()->Publish(game::LootboxGrant(id, count));
        game.Engine().StepFrames(1);
    }
    void Tap(const platform::GameObject& object) {
        // The pointer goes to the object's transform position, so that point has to lie on the
        // part that takes the click.
        const platform::Vector2 at =
            platform::RectTransformUtility::WorldToScreenPoint(nullptr, object.GetTransform().Position());
        // Moving, pressing and releasing are kept apart by waits so that they arrive as separate
        // steps of one click. Play only starts the script; the frames stepped below carry it out.
        platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1).Play();
        game.Engine().StepFrames(5);
    }
    // An ASSERT in a helper leaves only the helper: the test is marked as failed, but its next
    // line still runs. The same holds for OpenWindowOn.
    void TapNamed(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
    }
    std::vector<LootboxItemView*> Shelf() const { return CellsUnder(*list->container.Get()); }
    // Opens the window on the shelf's cell of the box.
    void OpenWindowOn(std::int32_t id) {
        const auto& shown = list->Shown();
        auto it = std::find_if(shown.begin(), shown.end(), [&](const auto& box) { return box.Config.LootboxId == id; });
        ASSERT_NE(it, shown.end()) << "box " << id << " is on the shelf";
        // The last box of the list is the first cell.
        const auto cells = Shelf();
        // The shelf is the list reversed, with one cell for each box. With boxes 102 and 104
        // listed in that order, 102 has index 0 and is cell 2 - 1 - 0 = 1, while 104 has index 1
        // and is cell 0.
        Tap(cells[cells.size() - 1 - static_cast<std::size_t>(it - shown.begin())]->GetGameObject());
        ASSERT_TRUE(window->window->IsVisible()) << "the tap opened the window";
    }

    // The folder is declared before the game because the game is built from its path. Members are
    // destroyed in reverse order, so the game also ends before its folder goes.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    // These three are borrowed from the running game and filled by SetUp. They are of no use once
    // the object behind them is destroyed, as the last test does with the canvas.
    game::LootboxController* lootboxes = nullptr;
    LootboxWindow* window = nullptr;
    LootboxListView* list = nullptr;
};

TEST_F(LootboxScreenTest, TheShelfShowsOneOrSeveralOwnedBoxesLastFirstWithTheirCounts) {
    EXPECT_FALSE(list->container->GetGameObject().ActiveSelf()) << "no box: the container hides";
    Grant(104, 1);
    ASSERT_EQ(Shelf().size(), 1u);
    EXPECT_TRUE(list->singleMarker->ActiveSelf());
    EXPECT_FALSE(list->severalMarker->ActiveSelf());
    EXPECT_EQ(TextOf(Shelf()[0]->count), "") << "a count of 1 shows no number";
    EXPECT_EQ(RareOf(*Shelf()[0]), "Grey") << "boxes always wear the Grey badge";

    // Box 104 was granted first and 102 second, yet 104 still takes the first cell. The order
    // therefore comes from the list of boxes and not from the latest grant.
    Grant(102, 2);
    const auto cells = Shelf();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(list->singleMarker->ActiveSelf());
    EXPECT_TRUE(list->severalMarker->ActiveSelf());
    EXPECT_EQ(TextOf(cells[0]->count), "") << "box 104, the last of the list, comes first";
    EXPECT_EQ(TextOf(cells[1]->count), "2");
    EXPECT_EQ(cells[1]->icon->sprite->Name(), "reward_102");
    gametest::ExpectNoErrors(game.log);
}

TEST_F(LootboxScreenTest, TheWindowShowsTheBoxWithItsContentsByRarityAndItsChances) {
    Grant(102, 2);
    OpenWindowOn(102);
    auto* title = Find<LootboxTitleView>();
    EXPECT_EQ(TextOf(title->title), "Lootbox Metal");
    EXPECT_EQ(TextOf(title->count), "2");

    // 10 items under a maximum of 6 with show-more: 5 item cells and "+4".
    auto* rewards = Find<LootboxRewardsView>();
    ASSERT_TRUE(rewards->GetGameObject().ActiveInHierarchy());
    auto cells = CellsUnder(*rewards->content.Get());
    ASSERT_EQ(cells.size(), 6u);
    ASSERT_NE(rewards->MoreCell(), nullptr);
    EXPECT_EQ(cells.back(), rewards->MoreCell());
    EXPECT_EQ(TextOf(cells.back()->count), "+4");
    EXPECT_EQ(RareOf(*cells.front()), "Red") << "descending: Red first";
    EXPECT_EQ(TextOf(cells[0]->count), "") << "the grenade launcher, one of it";
    // "+4" shows all ten items of the box in the home HUD's item list, its last row filled.
    const auto lists = platform::FindObjectsOfType<game::AdditionalItemsUIController>(true);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_NE(rewards->MoreCell()->GetButton(), nullptr);
    // Invoking the event runs its listeners at once, without pointer or frame, so the item list
    // has to be filled by the time the call returns.
    rewards->MoreCell()->GetButton()->onClick.Invoke();
    EXPECT_TRUE(lists.front()->targetObject->ActiveInHierarchy());
    // Real items can be told from the fillers of the last row by their tap action: 10 of the 12
    // cells have one and the other 2 only complete the row.
    std::size_t listed = 0;
    for (game::RewardItemView* cell : lists.front()->Shown()) listed += cell->HasTapAction() ? 1 : 0;
    EXPECT_EQ(listed, 10u);
    EXPECT_EQ(lists.front()->Shown().size(), 12u);

    // The same box under a maximum of 12 with fill-empty: 10 items and 2 empty cells, ascending.
    const game::LootboxConfig metal = lootboxes->GetModel()->ReadLootbox(102);
    // The three settings are changed before Initialize because the cells are laid out there. The
    // cells are then collected anew, as the earlier pointers describe the old layout.
    rewards->maximum = 12;
    rewards->fillEmpty = true;
    rewards->ascending = true;
    rewards->Initialize(metal);
    cells = CellsUnder(*rewards->content.Get());
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(rewards->MoreCell(), nullptr);
    EXPECT_EQ(RareOf(*cells.front()), "Grey") << "ascending: Grey first";
    EXPECT_EQ(TextOf(cells.front()->count), "10");
    // The ten items take indices 0 to 9, so the fillers are 10 and 11. They come last in ascending
    // order too, and show the default icon with no count.
    for (std::size_t i = 10; i < 12; ++i) {
        EXPECT_EQ(TextOf(cells[i]->count), "") << "empty cell " << i;
        EXPECT_EQ(cells[i]->icon->sprite->Name(), "icon_default");
    }

    // The chances, smallest first, in the rarities' colours.
    auto* chances = Find<LootboxRareChancesView>();
    const std::string text = TextOf(chances->text);
    // Calling rfind with position 0 and comparing with 0 is a test for "starts with". Each entry
    // ends in a space, the last one included, so the expected pieces carry it as well.
    EXPECT_EQ(text.rfind("Chances: <color=#F23326FF>Legendary</color> - 1% ", 0), 0u) << text;
    EXPECT_NE(text.find("<color=#33BF40FF>Uncommon</color> - 37% <color=#999999FF>Common</color> - 38% "),
              std::string::npos)
        << text;

    auto* lot = Find<LootboxLotView>();
    EXPECT_EQ(lot->ShownLotId(), 9) << "the metal box's coin lot";
    EXPECT_TRUE(lot->lotView->ActiveSelf());
    gametest::ExpectNoErrors(game.log);
}

// The window has no close button of its own: Back closes it, before the bag's
// own turn, and the box stays owned.
TEST_F(LootboxScreenTest, BackClosesTheOpenWindowAndSpendsNothing) {
    Grant(101, 1);
    OpenWindowOn(101);
    platform::InputScript::FromJson("{\"key\": \"Escape\"}").Play();
    game.Engine().StepFrames(4);
    EXPECT_FALSE(window->window->IsVisible()) << "Back closed the loot box window";
    // Opening the window is free: the box is spent by the open button, so the count is still the 1
    // that was granted.
    EXPECT_EQ(lootboxes->GetModel()->GetLootbox(101).Count, 1);
    gametest::ExpectNoErrors(game.log);
}

TEST_F(LootboxScreenTest, TwoPressesBeforeTheRouletteStopsSpendOneBoxAndTheItemWonIsInTheBag) {
    Grant(104, 2);
    OpenWindowOn(104);
    auto* opening = Find<LootboxAssetView>();
    ASSERT_TRUE(opening->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(opening->roulette.Get(), nullptr);
    // This has to be set before the press that starts the scroll. It also keeps the scroll well
    // within the 200 frames the waits below allow.
    opening->roulette->scrollSeconds = 0.5f;  // the shipped 3 s scroll, shortened for the test
    TapNamed("LootboxOpenButton");
    // The second press lands while the first opening is still running, which the busy check below
    // confirms. It must be ignored: the count goes from 2 to 1 and there is a single result.
    TapNamed("LootboxOpenButton");
    EXPECT_TRUE(opening->IsBusy());
    EXPECT_EQ(lootboxes->GetModel()->GetLootbox(104).Count, 1) << "one box spent";
    ASSERT_EQ(opening->Result().size(), 1u);
    // Taken by value, so the item won stays known whatever the view does with its result list
    // later on.
    const game::LootboxItem won = opening->Result().front();
    auto* strip = opening->roulette.Get();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->CellCount(), 7u) << "every item of the box on the strip";
    // The result is settled before the scroll ends, and the strip is only steered to it. Cells are
    // matched by item name, so the target is a cell that carries the name of the item won.
    const int target = strip->TargetIndex();
    EXPECT_EQ(opening->RouletteItems()[static_cast<std::size_t>(target)].ItemName(), won.ItemName())
        << "the strip stops on the first cell of the item won";
    EXPECT_EQ(TextOf(Find<LootboxTitleView>()->count), "1");

    game.Engine().RunUntil([&] { return !opening->IsBusy(); }, 200);
    EXPECT_FALSE(opening->IsBusy());
    auto* result = opening->resultView.Get();
    const auto shown = CellsUnder(*result->content.Get());
    ASSERT_EQ(shown.size(), 1u) << "the item won";
    EXPECT_EQ(shown[0]->icon->sprite->Name(), won.ItemName());
    const auto id = game::ItemController::Controller()->ItemIdByName(won.ItemName());
    ASSERT_TRUE(id.has_value());
    // At least, and not exactly, the count won: items of the same kind that were in the bag before
    // do not disturb the check.
    EXPECT_GE(game::InventoryManager::Current()->GetItemCount(*id, false), static_cast<std::uint32_t>(won.Count()));

    // Open-again spends the last one; a further press with none left does nothing.
    TapNamed("LootboxOpenAgainButton");
    game.Engine().RunUntil([&] { return !opening->IsBusy(); }, 200);
    EXPECT_EQ(lootboxes->GetModel()->GetLootbox(104).Count, 0);
    TapNamed("LootboxOpenButton");
    EXPECT_FALSE(opening->IsBusy()) << "no box owned: nothing starts";
    gametest::ExpectNoErrors(game.log);
}

TEST_F(LootboxScreenTest, StagesStackAndModelsGoBackWhenAnotherBoxIsShown) {
    Grant(101, 1);
    Grant(103, 1);
    OpenWindowOn(101);
    // Fetched before the copy is made further down, since Find returns whichever stage comes first
    // and could then hand back the copy.
    auto* stage = Find<LootboxOpenView>();
    ASSERT_NE(stage->ShownModel(), nullptr);
    EXPECT_EQ(stage->ShownModel()->Name(), "LootboxModel_Wooden");
    EXPECT_TRUE(stage->ShownModel()->ActiveSelf());
    EXPECT_EQ(stage->ShownModel()->GetTransform().Parent(), stage->stage.Get());
    ASSERT_NE(stage->Texture(), nullptr);
    EXPECT_EQ(stage->image->texture, static_cast<platform::Texture*>(stage->Texture())) << "the raw image shows the stage's own texture";

    // The old model is remembered because ShownModel moves on to the golden one. It can still be
    // asked for its state afterwards because it is switched off and kept, not destroyed.
    platform::GameObject* wooden = stage->ShownModel();
    window->Show(lootboxes->GetModel()->ReadLootbox(103));
    EXPECT_EQ(stage->ShownModel()->Name(), "LootboxModel_Golden");
    EXPECT_FALSE(wooden->ActiveSelf()) << "the wooden model went back to the pool";

    // A second stage over the first hides the first one's model until it goes.
    platform::GameObject& copy = platform::Instantiate(stage->GetGameObject(), stage->GetTransform().Parent());
    auto* second = copy.GetComponent<LootboxOpenView>();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(stage->GetUIManager(), nullptr);
    // The copy is made by hand, so its controllers are bound by hand too, and before Initialize,
    // which needs them to bring up a model.
    stage->GetUIManager()->BindControllers(*second);
    second->Initialize(lootboxes->GetModel()->ReadLootbox(101));
    game.Engine().StepFrames(1);
    EXPECT_EQ(LootboxOpenView::Stages().back(), second);
    EXPECT_FALSE(stage->ShownModel()->ActiveSelf()) << "only the top stage shows its model";
    ASSERT_NE(second->ShownModel(), nullptr);
    EXPECT_TRUE(second->ShownModel()->ActiveSelf());
    // Hiding the top stage is enough to take it off the stack. No frame is stepped before the
    // check, so the first stage's model has to return within this very call.
    copy.SetActive(false);
    EXPECT_TRUE(stage->ShownModel()->ActiveSelf()) << "shown again once the second stage hides";
    platform::Destroy(copy);
    game.Engine().StepFrames(1);
    gametest::ExpectNoErrors(game.log);
}

TEST_F(LootboxScreenTest, TheContentsPopupCompletesItsLastRowAndCellsShowTheirRarityColours) {
    auto* popup = Find<LootboxContentsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ColumnCount(), 4);
    struct Case {
        std::int32_t box;
        std::size_t items, cells;
    };
    // Cells are the items rounded up to whole rows of four: 7 items need 8 cells, while 8 items
    // fill two rows exactly and get no extra one. The second Show comes without a close, so it
    // must replace the first box's cells.
    for (const Case& c : {Case{104, 7, 8}, Case{101, 8, 8}}) {
        popup->Show(c.box);
        EXPECT_EQ(popup->ItemCellCount(), c.items) << c.box;
        EXPECT_EQ(popup->CellCount(), c.cells) << c.box;
    }
    popup->Show(104);
    const auto cells = CellsUnder(popup->grid->GetTransform());
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(TextOf(cells[0]->count), "3") << "bandage x3";
    EXPECT_EQ(TextOf(cells[1]->count), "2") << "antirad pills x2";
    EXPECT_EQ(TextOf(cells[3]->count), "") << "one medical pouch";
    EXPECT_TRUE(cells[0]->frame->GetGameObject().ActiveSelf()) << "a rarity with a colour entry shows the frame";

    // A rarity without a colour entry: no frame and a white light.
    auto* assets = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::LootboxAssetController>();
    auto& colours = assets->rareColors;
    // The first cell's item is Grey, so removing that entry is what takes away its frame. The
    // popup has to be shown again for its cells to pick up the changed list.
    colours.erase(std::remove_if(colours.begin(), colours.end(), [](const auto& e) { return e.Rare == "Grey"; }),
                  colours.end());
    popup->Show(104);
    const auto again = CellsUnder(popup->grid->GetTransform());
    EXPECT_FALSE(again[0]->frame->GetGameObject().ActiveSelf());
    EXPECT_EQ(again[0]->light->GetColor(), platform::Color(1, 1, 1, 1));
    EXPECT_EQ(again[0]->light->overrideSprite, nullptr);
    TapNamed("LootboxContentsClose");
    // Closing gives up the cells as well as hiding the popup, so a closed popup counts none.
    EXPECT_EQ(popup->CellCount(), 0u);
    EXPECT_FALSE(popup->IsActive());
    gametest::ExpectNoErrors(game.log);
}

TEST_F(LootboxScreenTest, ChancesOfBlueAndGreenListBlueFirstInTheRarityColours) {
    // A box of our own beside the shipped ones: a Green item of chance 3, then a Blue one of 1.
    auto& model = *lootboxes->GetModel();
    const auto* rewards = game::GameBootstrap::Instance()->GetModelManager()->Get<game::RewardProvider>();
    // The lists are copied and extended, so the shipped rows are injected again together with the
    // new ones and the provider's own lists stay as they are.
    std::vector<game::RewardConfig> configs = rewards->RewardConfigs();
    std::vector<game::RewardItem> items = rewards->RewardItems();
    // An existing row serves as the template, which needs the list to be non-empty. Only the id
    // and the type are replaced; the other fields keep the template's values.
    game::RewardConfig box = configs.back();
    box.RewardId = 190;
    box.RewardType = game::RewardConfigType::LOOTBOX;
    configs.push_back(box);
    // The shared id 190 ties both items to the new box. Green is added before Blue, so Blue coming
    // first in the text shows that the entries are sorted and not taken in list order.
    game::RewardItem green{190, "wood", 1, 3.0f, game::RewardRarity::Green, game::RewardActionType::ADD_ITEM_TO_INVENTORY, false};
    game::RewardItem blue{190, "stone", 1, 1.0f, game::RewardRarity::Blue, game::RewardActionType::ADD_ITEM_TO_INVENTORY, false};
    items.push_back(green);
    items.push_back(blue);
    model.InjectBalance(configs);
    model.InjectBalance(items);
    // Build follows both injections, so that the new config and its items are put together in one
    // go.
    model.Build();
    auto* chances = Find<LootboxRareChancesView>();
    // Chances are weights that are divided by their sum: 1 / (3 + 1) gives 25% for Blue and 3 / 4
    // gives 75% for Green.
    EXPECT_EQ(chances->Describe(190), "Chances: <color=#3373FFFF>Rare</color> - 25% <color=#33BF40FF>Uncommon</color> - 75% ");
    chances->percentDecimals = 1;
    EXPECT_EQ(chances->Describe(190), "Chances: <color=#3373FFFF>Rare</color> - 25.0% <color=#33BF40FF>Uncommon</color> - 75.0% ");
    // Red 2 is cut to 1 and gives FF, green -1 is cut to 0 and gives 00, and blue 0.5 * 255 =
    // 127.5 rounds up to 128, which is 80.
    EXPECT_EQ(ToHexRgba(platform::Color(2, -1, 0.5f, 1)), "FF0080FF") << "channels clamped and rounded";
}

TEST_F(LootboxScreenTest, DestroyedCellsAndAWindowDestroyedMidScrollAreNeverReachedAgain) {
    auto* assets = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::LootboxAssetController>();
    LootboxItemView* cell = assets->TakeItemView(game::LootboxAssetController::kCellKey);
    ASSERT_NE(cell, nullptr);
    assets->ReturnItemView(game::LootboxAssetController::kCellKey, *cell);
    // The cell is destroyed while it lies in the pool, and the frame lets the destruction take
    // effect. The next take then meets a dead entry.
    platform::Destroy(cell->GetGameObject());
    game.Engine().StepFrames(1);
    LootboxItemView* fresh = assets->TakeItemView(game::LootboxAssetController::kCellKey);
    ASSERT_NE(fresh, nullptr) << "a destroyed pooled cell is skipped and a new one made";
    assets->ReturnItemView(game::LootboxAssetController::kCellKey, *fresh);

    Grant(104, 1);
    OpenWindowOn(104);
    auto* opening = Find<LootboxAssetView>();
    TapNamed("LootboxOpenButton");
    // The scroll keeps its shipped length here, so the canvas is sure to go while the strip is
    // still moving; otherwise the frames below would prove nothing.
    ASSERT_TRUE(opening->roulette->IsScrolling());
    platform::GameObject* screen = platform::GameObject::Find("LootboxCanvas");
    ASSERT_NE(screen, nullptr);
    // From here on window, list and opening must not be used. The controller does not belong to
    // the canvas, so lootboxes stays usable.
    platform::Destroy(*screen);
    game.Engine().StepFrames(120);  // the scroll would have ended here
    EXPECT_EQ(Find<LootboxAssetView>(), nullptr);
    EXPECT_TRUE(LootboxOpenView::Stages().empty()) << "the destroyed stage left the stack";
    Grant(104, 1);  // the controller's listeners of the destroyed views are gone
    // One box was granted and spent, leaving 0, and the second grant makes it 1. The destroyed
    // roulette neither gave the box back nor spent another.
    EXPECT_EQ(lootboxes->GetModel()->GetLootbox(104).Count, 1);
    gametest::ExpectNoErrors(game.log);
}

} // namespace
} // namespace lootboxscreentest
