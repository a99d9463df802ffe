// The currency views on shipped content: the bag's gold label and the HUD's
// coin icon at home, and the forest loot window's gold label and "Put gold"
// amount button. Amounts move only whole: the player's gold plus what the
// boxes hold stays the same over any run of puts, takes and reopenings.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/items/InventoryManager.h"
#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/BoxUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/currency/CurrencyAmountButtonUI.h"
#include "screens/inventory/currency/CurrencyGroupUI.h"
#include "screens/inventory/currency/CurrencyUI.h"
#include "screens/inventory/dialogs/IntValDialog.h"
#include "tests/game/ShippedHome.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/BagInput.h"
#include "tests/screens/inventory/Level02Game.h"
#include "ui/windows/UIWindow.h"

namespace inventorytest {
namespace {

using game::inventory::CurrencyAmountButtonUI;
using game::inventory::CurrencyGroupUI;
using game::inventory::CurrencyUI;

// Gold is changed through the player's wallet or moved into a loot box, and the labels and icons
// that display it are compared with the amounts held. The home tests drive the wallet alone and
// look at the bag's label and the HUD group. The forest tests open one crate and move gold through
// the amount button, its dialog or the loot window's take. There the wallet, the crate's own
// currency list and the label are read separately, so a coin lost on the way or a stale label
// shows up.
constexpr std::uint32_t kGold = 1;
constexpr std::uint32_t kTokens = 2;

game::GameManagerCurrencyController& Wallet() { return game::GameManager::Instance()->Currency(); }

// Reaches the target by adding or spending the difference, so the wallet's ordinary operations
// run. From 100 to 1 it spends 99; an equal amount does nothing. The balance is read once, so at
// most one branch runs.
void SetGold(std::int32_t gold) {
    const std::int32_t now = Wallet().Gold();
    if (gold > now) Wallet().AddGold(gold - now, "test");
    if (gold < now) Wallet().SpendGold(now - gold, "test");
}

// The bag's view names its collection; the loot window's has a holder.
CurrencyUI* BagView() {
    // The first match wins, and null comes back when no view names the bag, so callers assert the
    // result before using it.
    for (CurrencyUI* view : platform::FindObjectsOfType<CurrencyUI>(true))
        if (view->collection == "Inventory") return view;
    return nullptr;
}
CurrencyUI* LootView() {
    // Picks a view by its holder alone, whatever the holder is; the fixture then checks that it
    // really follows the loot window.
    for (CurrencyUI* view : platform::FindObjectsOfType<CurrencyUI>(true))
        if (view->collectionHolder) return view;
    return nullptr;
}

// A missing image counts as not shown. Only the object's own flag is read, so an inactive parent
// does not change the answer.
bool Active(const platform::WeakRef<platform::Image>& image) {
    return image && image->GetGameObject().ActiveSelf();
}
// The placeholder matches none of the expected amounts, so a missing label fails a comparison with
// a readable message instead of being dereferenced.
std::string TextOf(const platform::WeakRef<platform::Text>& text) { return text ? text->GetText() : "<none>"; }

// Adds nothing to the shipped home; it gives these tests a suite name of their own.
class CurrencyHome : public gametest::ShippedHome {};

// The bag's label follows the bag's gold as a currency view; the window does
// not paint it.
TEST_F(CurrencyHome, TheBagLabelFollowsTheBagsGoldFromOneTo9999) {
    PressKey(platform::KeyCode::I, [this](int frames) { game_->Engine().StepFrames(frames); });
    ASSERT_TRUE(game::inventory::InventoryUIManager::instance()->inventoryWindow->IsVisible());
    CurrencyUI* bag = BagView();
    ASSERT_NE(bag, nullptr) << "the bag's gold row is a currency view";
    // The view finds its collection by name, and it has to be the same object the game looks up
    // under that name.
    EXPECT_EQ(bag->Collection(), game::ItemCollectionBase::FindByName("Inventory"));
    struct Case {
        std::int32_t gold;
        const char* text;
        bool shown;
    } cases[] = {{1, "1 gold", true}, {9999, "9999 gold", true}, {0, "0 gold", false}};
    // Zero comes last, so hiding is tested on a label and an icon that were showing just before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // No frames are stepped before the checks, so the repaint has to happen within the gold
        // change itself.
        SetGold(c.gold);
        // The text matters only while the label is shown; at zero the test asks just that label
        // and icon are hidden.
        if (c.shown) {
            EXPECT_EQ(TextOf(bag->element.amountText), c.text);
        }
        EXPECT_EQ(bag->element.amountText->GetGameObject().ActiveSelf(), c.shown);
        EXPECT_EQ(Active(bag->element.icon), c.shown);
    }
}

// The HUD's coin icon is a currency group repainted with every gold change; a
// currency the group has no child for resets its children, and a child without
// a currency is skipped with a warning naming it.
TEST_F(CurrencyHome, TheHudGroupPaintsItsGoldChildResetsOnOtherCurrenciesAndWarnsOnAnEmptyChild) {
    platform::GameObject* object = platform::GameObject::Find("Currencies");
    ASSERT_NE(object, nullptr);
    CurrencyGroupUI* group = object->GetComponent<CurrencyGroupUI>();
    ASSERT_NE(group, nullptr);
    // With gold as the only child, every other currency is one the group cannot match, which the
    // token repaint below depends on.
    ASSERT_EQ(group->Children().size(), 1u);
    CurrencyUI* gold = group->Children()[0].Get();
    ASSERT_NE(gold, nullptr);
    SetGold(1);
    EXPECT_TRUE(Active(gold->element.icon)) << "one coin shows the icon";
    SetGold(0);
    EXPECT_FALSE(Active(gold->element.icon));
    // Leaves the icon showing, so that the reset by the token repaint can be seen as a change.
    SetGold(9999);
    EXPECT_TRUE(Active(gold->element.icon));

    const game::ItemDatabase& database = *game::ItemWorld::Current()->itemDatabase;
    const game::CurrencyDefinition* tokens = nullptr;
    for (const auto& currency : database.currencies)
        if (currency.ID == kTokens) tokens = &currency;
    ASSERT_NE(tokens, nullptr);
    // The amount is above zero on purpose: if the gold child were wrongly painted with it, its
    // icon would stay visible.
    game::CurrencyDecorator someTokens(tokens, 5.0f);
    group->Repaint(someTokens);
    EXPECT_FALSE(Active(gold->element.icon)) << "no child of that currency: reset (hidden when empty)";

    // An id of -1 stands for no currency. The warning must name both the group, Currencies, and
    // the child, HudGold.
    gold->currencyID = -1;
    group->Repaint(someTokens);
    EXPECT_TRUE(game_->log.Contains("Empty currencyUIElement in Group Currencies: HudGold", platform::LogLevel::Warning));
    // Puts the id back so the child is a gold view again for whatever still runs in this game.
    gold->currencyID = static_cast<std::int32_t>(kGold);
}

// The forest's loot window: its gold label follows the opened box, and its
// "Put gold" button moves an amount from the player into the box.
class CurrencyForest : public ::testing::Test {
protected:
    // The crate is opened before the button and label are looked up, and each test therefore
    // starts with the loot window on an open crate.
    void SetUp() override {
        ASSERT_TRUE(EnterLevel02(game));
        for (game::BoxTrigger* found : platform::FindObjectsOfType<game::BoxTrigger>(false))
            if (found->uniqueName == "Crate_1") box = found;
        ASSERT_NE(box, nullptr);
        Open();
        platform::GameObject* put = platform::GameObject::Find("PutGold");
        ASSERT_NE(put, nullptr);
        button = put->GetComponent<CurrencyAmountButtonUI>();
        label = LootView();
        ASSERT_TRUE(button && label);
        ASSERT_EQ(label->Collection(), game::InventoryManager::Current()->lootWindow)
            << "the label follows the loot window's collection";
    }
    void TearDown() override { gametest::ExpectNoErrors(game.log); }
    // Uses the crate as a trigger would, then steps two frames before checking it. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void Open() {
        box->OnTriggerUsed(nullptr);
        game.Engine().StepFrames(2);
        ASSERT_TRUE(box->IsOpen());
    }
    void Close() {
        box->OnTriggerUnUsed(nullptr);
        game.Engine().StepFrames(2);
    }
    // Reads the crate's own list, not the window, and adds up every gold entry; a crate without
    // gold gives 0.
    float BoxGold() const {
        float sum = 0;
        for (const game::BoxCurrency& currency : box->Currencies)
            if (currency.currencyID == kGold) sum += currency.amount;
        return sum;
    }

    // The folder must precede the game, whose initializer takes its path, and so outlives it on
    // destruction.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    game::BoxTrigger* box = nullptr;
    CurrencyAmountButtonUI* button = nullptr;
    CurrencyUI* label = nullptr;
};

// Covers the dialog's path first, then calls the move directly to reach the limits, including
// amounts that must be refused.
TEST_F(CurrencyForest, TheButtonAsksForOneTo9999AndMovesOnlyWhatThePlayerHas) {
    button->button->onClick.Invoke();
    game::inventory::IntValDialog* dialog = game::inventory::InventoryUIManager::AmountDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->minValue(), 1);
    EXPECT_EQ(dialog->maxValue(), 9999);
    // Set after the dialog is already open, so the yes has to work from the wallet as it is then:
    // 100 - 25 = 75.
    SetGold(100);
    ASSERT_TRUE(dialog->IsVisible());
    // The text is set without a change notice, so the dialog must read the field when yes is
    // pressed.
    dialog->inputField->SetTextWithoutNotify("25");
    dialog->OnYesButtonClicked();
    EXPECT_EQ(Wallet().Gold(), 75) << "the dialog's yes moves the typed amount";
    EXPECT_FLOAT_EQ(BoxGold(), 25);
    EXPECT_EQ(TextOf(label->element.amountText), "25 gold");

    const float start = BoxGold();
    struct Case {
        const char* name;
        std::int32_t gold;
        std::int32_t amount;
        bool moves;
    } cases[] = {{"one coin", 1, 1, true},
                 {"all 9999", 9999, 9999, true},
                 {"one short", 9998, 9999, false},
                 {"nothing", 50, 0, false}};
    // The crate is not emptied between cases. It goes from 25 to 26, then to 10025, and stays
    // there through both refusals; the label must therefore show more than the 9999 one move
    // allows.
    float inBox = start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGold(c.gold);
        EXPECT_EQ(button->Move(c.amount), c.moves);
        if (c.moves) inBox += static_cast<float>(c.amount);
        EXPECT_EQ(Wallet().Gold(), c.moves ? c.gold - c.amount : c.gold);
        EXPECT_FLOAT_EQ(BoxGold(), inBox) << "the box keeps what was put in";
        EXPECT_EQ(TextOf(label->element.amountText), std::to_string(static_cast<int>(inBox)) + " gold");
    }
}

// Both refusals are tried with 100 gold for a move of 10, so a shortage of gold cannot be the
// reason.
TEST_F(CurrencyForest, APlayersOwnBagIsNoTargetAndADialogAnsweredLateMovesNothing) {
    SetGold(100);
    platform::WeakRef<platform::Behaviour> holder = button->toCollectionHolder;
    // The holder is cleared so that the name decides the target; a copy is kept to restore it
    // below.
    button->toCollectionHolder = nullptr;
    button->toCollection = "Inventory";
    EXPECT_FALSE(button->Move(10));
    EXPECT_EQ(Wallet().Gold(), 100) << "gold added to the bag would be overwritten by the next mirror";
    EXPECT_TRUE(game.log.Contains("Inventory is one of the player's collections", platform::LogLevel::Warning));

    button->toCollection.clear();
    // The target is valid again, which leaves the destroyed button as the only reason for the late
    // yes to move nothing.
    button->toCollectionHolder = holder;
    button->button->onClick.Invoke();
    game::inventory::IntValDialog* dialog = game::inventory::InventoryUIManager::AmountDialog();
    ASSERT_TRUE(dialog->IsVisible());
    // Destroyed at once with its dialog still open, so the answer arrives after its asker is gone.
    // The button pointer must not be used past this point.
    platform::DestroyImmediate(button->GetGameObject());
    dialog->inputField->SetTextWithoutNotify("10");
    dialog->OnYesButtonClicked();
    EXPECT_FALSE(dialog->IsVisible()) << "the yes was taken";
    EXPECT_EQ(Wallet().Gold(), 100);
}

// Fixed seeds: puts of random amounts, takes, closes and reopens; the player's
// gold plus the box's stays the same, and the bag's mirror equals the wallet.
TEST_F(CurrencyForest, GoldIsConservedOverPutsTakesAndReopenings) {
    SetGold(5000);
    // Taken once, before the walk. No later step sets the wallet directly, so every step must keep
    // this sum.
    const float total = static_cast<float>(Wallet().Gold()) + BoxGold();
    // The generator's sequence is fixed by the standard but the distributions are not, so one seed
    // may walk differently on another standard library.
    std::mt19937 random(20270102u);
    std::uniform_int_distribution<int> action(0, 3);
    // Amounts often exceed the wallet on purpose. After a put of 3000 from 5000, a put of 2500
    // must be refused and leave 2000 and 3000 as they were.
    std::uniform_int_distribution<std::int32_t> amount(1, 9999);
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        switch (action(random)) {
            case 0:
            case 1: button->Move(amount(random)); break;
            case 2: game::InventoryManager::Current()->lootWindow->TakeCurrencies(); break;
            case 3:
                // Closing and reopening must bring back the same gold in the crate and paint it on
                // the label again.
                Close();
                Open();
                break;
        }
        // Stops the walk at the first step that loses or creates a coin; the two checks after it
        // only report and let the walk continue.
        ASSERT_FLOAT_EQ(static_cast<float>(Wallet().Gold()) + BoxGold(), total);
        EXPECT_FLOAT_EQ(game::ItemCollectionBase::FindByName("Inventory")->GetCurrencyCount(kGold, false),
                        static_cast<float>(Wallet().Gold()));
        // An empty crate must still give the text for 0, whether or not the label is shown.
        EXPECT_EQ(TextOf(label->element.amountText), std::to_string(static_cast<int>(BoxGold())) + " gold");
    }
}

}  // namespace
}  // namespace inventorytest
