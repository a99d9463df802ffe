// The shipped inventory content: the settings asset, the 26 messages with an
// English text for every key, and the HUD prefab played headless: the player
// opens the bag, splits a stack after a long press (the question laid out
// beside the item, inside its panel), moves it by dragging and
// drops it after confirming; the split and drop questions close with the bag
// window; the stats button opens the stats window over the game core's vitals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ApplicationEventHub.h"
#include "game/core/GameControllersHost.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/catalogue/ItemRows.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/UiTypes.h"
#include "screens/hud/HudTypes.h"
#include "screens/inventory/InventoryMessages.h"
#include "screens/inventory/InventorySettingsDatabase.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "screens/inventory/drag/InventoryUIDragUtility.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "screens/inventory/dialogs/ItemIntValDialog.h"
#include "screens/inventory/dialogs/ConfirmationDialog.h"
#include "screens/inventory/stats/ExperienceStatUI.h"
#include "screens/inventory/stats/HudVitalStats.h"
#include "screens/inventory/dialogs/NoticeUI.h"
#include "screens/inventory/stats/StatCategoryUI.h"
#include "game/player/hud/PlayerHudTypes.h"
#include "platform/ui/events/EventData.h"
#include "screens/inventory/tips/TipHoldHandler.h"
#include "screens/inventory/tips/TipPlacementUIController.h"
#include "screens/inventory/tips/TipView.h"
#include "game/core/NamedEventRegistry.h"
#include "screens/inventory/stats/StatsWindowUI.h"
#include "ui/windows/UIWindow.h"

namespace inventoryuitest {
namespace {

using platform::GameObject;
using platform::Vector2;

// Plays the shipped HUD prefab with scripted mouse and key input, then checks what the windows,
// slots, dialogs and tips show and what is left in the item collection. The world is a template
// parameter, so the same helpers serve a plain test world and one with a running game core. The
// constructor registers the component types first, a test then sets up its bag or vitals, and only
// after that does StartHud load the prefab. Input is queued as a script and takes effect as frames
// are stepped, so checks on it come after a Step.
template <class World>
class HudWorld : public World {
protected:
    HudWorld() {
        game::general::RegisterUiComponents();
        game::inventory::RegisterInventoryUiComponents();
        game::hud::RegisterHudComponents();
        // The HUD's floating texts and clock.
        game::RegisterPlayerHudComponents();
    }
    using World::Step;

    // The shipped HUD, played: the start scene's managers first (the pools' roots hang under the general settings;
    // the window signals through the named-event registry every shipped scene carries).
    game::inventory::InventoryUIManager* StartHud() {
        GameObject& managers = GameObject::Create("Managers");
        managers.AddComponent<game::general::GeneralSettingsManager>();
        // The fixture with a game core already carries a registry on its game manager, so one is
        // added only where none is found.
        if (!platform::FindObjectOfType<game::NamedEventRegistry>()) managers.AddComponent<game::NamedEventRegistry>();
        auto* prefab = platform::Resources::Load<platform::Prefab>("InventoryHud");
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded
        // here, and the null result lets the caller's own ASSERT_NE end the test.
        EXPECT_NE(prefab, nullptr);
        if (!prefab || !platform::Instantiate(*prefab)) return nullptr;
        // The new objects get their first frames here, before a caller looks anything up or reads
        // a position.
        Step(3);
        return game::inventory::InventoryUIManager::instance();
    }

    // The point is the transform's position, not a centre worked out from the rectangle, so a
    // click lands where the object's pivot lies.
    static Vector2 ScreenOf(const GameObject& object) {
        return platform::RectTransformUtility::WorldToScreenPoint(nullptr, object.GetTransform().Position());
    }
    // Plays one whole gesture: move to the point, press, hold for the given frames, visit each
    // move for one frame, and release at the last point. Without moves it is a tap or a long press
    // on the spot.
    void Press(Vector2 at, int frames, std::initializer_list<Vector2> moves = {}) {
        platform::InputScript script;
        script.MoveMouse(at).Wait(1).MouseDown(0, at).Wait(frames);
        Vector2 last = at;
        for (Vector2 to : moves) {
            script.MoveMouse(to).Wait(1);
            last = to;
        }
        script.MouseUp(0, last).Wait(1).Play();
        // The script's waits add up to frames + moves + 2, so two frames are left over for the
        // release to take effect. A drag with frames 1 and two moves waits 5 frames and steps 7.
        Step(frames + static_cast<int>(moves.size()) + 4);
    }
    // The position is read at the moment of the call, so the object must already be in place. A
    // missing object fails the test but returns only from this helper; the lines after the call
    // still run.
    void ClickObject(const std::string& name) {
        GameObject* target = GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        Press(ScreenOf(*target), 1);
    }
};

using InventoryHudContentTest = HudWorld<platform::testing::TestWorld>;

// The player's bag of 20 slots, eight apples in the first.
struct AppleBag {
    // The item row is injected before any item of that id is put in the collection. Tests create
    // this struct ahead of StartHud, so the player's bag exists when the HUD starts.
    AppleBag() {
        parts.world.Bind();
        parts.model.InjectBalance(std::vector<game::ItemConfig>{itemstest::Row(itemstest::kApple, "apple", 20)});
        inventory = itemstest::ItemCatalogueParts::MakeCollection(20, "Inventory");
        parts.Put(*inventory, 0, itemstest::kApple, 8);
    }
    itemstest::ItemCatalogueParts parts;
    // Declared after parts and therefore destroyed before it, so the collection goes while the
    // catalogue parts behind its items still exist.
    std::unique_ptr<game::ItemCollectionBase> inventory;
};

// Eight rare apples and one wood in the player's bag of 20 slots.
struct RareAppleBag {
    RareAppleBag() {
        parts.world.Bind();
        game::ItemConfig apple = itemstest::Row(itemstest::kApple, "apple", 20);
        // This id has to match the first field of the rarity row injected below. The wood row is
        // left without one, which gives the test an item of no rarity.
        apple.RarityId = "rare";
        parts.model.InjectBalance(std::vector<game::ItemConfig>{apple, itemstest::Row(itemstest::kWood, "wood", 20)});
        parts.model.InjectBalance(std::vector<game::ItemRarityConfig>{{"rare", "Rarity/Rare", "#2196F3", "Blue", 2, 40}});
        inventory = itemstest::ItemCatalogueParts::MakeCollection(20, "Inventory");
        // Apples in slot 0, wood in slot 1 and nothing from slot 2 on give one slot for each case:
        // a rarity, no rarity and no item.
        parts.Put(*inventory, 0, itemstest::kApple, 8);
        parts.Put(*inventory, 1, itemstest::kWood, 1);
    }
    itemstest::ItemCatalogueParts parts;
    std::unique_ptr<game::ItemCollectionBase> inventory;
};

// A slot lies over its item's rarity background (none for an item of no
// rarity or an empty slot, which shows no icon either); the copy a drag takes
// has no background or amount, and the slot gets both back.
TEST_F(InventoryHudContentTest, ASlotShowsItsItemsRarityAndADragCarriesNoneOfTheSlotsChrome) {
    RareAppleBag bag;
    auto* manager = StartHud();
    ASSERT_NE(manager, nullptr);
    ClickObject("BagButton");
    Step(2);
    auto* bagView = GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    // The view has to show this very collection; otherwise the slots checked below would not be
    // the ones filled above.
    ASSERT_EQ(bagView->Collection(), bag.inventory.get());
    // The cast gives null both for a missing view and for one of another type. The next line stops
    // the test on either, before the slots are dereferenced.
    auto slot = [&](std::uint32_t index) { return dynamic_cast<game::inventory::ItemCollectionSlot*>(bagView->ViewOf(index)); };
    ASSERT_TRUE(slot(0) && slot(1) && slot(2));
    // A background counts as shown only if the reference is set, its object is active and the
    // component is enabled. The drag copy's background is checked through the component's own
    // switch, so looking at the object alone would not be enough.
    auto backgroundShown = [](game::inventory::ItemCollectionSlot& view) {
        const platform::Image* background = view.backgroundImage.Get();
        return background && background->GetGameObject().ActiveSelf() && background->Enabled();
    };

    ASSERT_NE(slot(0)->backgroundImage.Get(), nullptr) << "the shipped slot has a rarity background";
    EXPECT_TRUE(backgroundShown(*slot(0)));
    ASSERT_NE(slot(0)->backgroundImage.Get()->sprite, nullptr);
    EXPECT_EQ(slot(0)->backgroundImage.Get()->sprite->Name(), "Blue");
    EXPECT_FALSE(backgroundShown(*slot(1))) << "wood has no rarity";
    EXPECT_FALSE(backgroundShown(*slot(2))) << "an empty slot";
    EXPECT_FALSE(slot(2)->icon.Get()->GetGameObject().ActiveSelf()) << "an empty slot shows no icon";

    // Mid-drag the floating copy shows the apples without the slot's chrome.
    const Vector2 from = ScreenOf(slot(0)->GetGameObject());
    // The button is deliberately not released, so the drag is still running when the copy is
    // examined. The script waits 3 frames and 4 are stepped; the release follows in a script of
    // its own.
    platform::InputScript().MoveMouse(from).Wait(1).MouseDown(0, from).Wait(1).MoveMouse(from + Vector2(30, 30)).Wait(1).Play();
    Step(4);
    auto* copy = dynamic_cast<game::inventory::ItemCollectionSlot*>(game::inventory::InventoryUIDragUtility::CurrentlyDragging());
    ASSERT_NE(copy, nullptr) << "the drag began";
    ASSERT_NE(copy->backgroundImage.Get(), nullptr);
    // If both shared one image, switching off the copy's background would also switch off the
    // slot's.
    ASSERT_NE(copy->backgroundImage.Get(), slot(0)->backgroundImage.Get()) << "the copy has its own";
    EXPECT_FALSE(copy->backgroundImage.Get()->Enabled());
    EXPECT_FALSE(copy->amountText.Get()->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(copy->icon.Get()->GetColor().a, 0.9f);
    EXPECT_TRUE(backgroundShown(*slot(0))) << "the slot keeps its background";
    // Only the copy loses its amount; the slot keeps its own on show while the drag runs.
    EXPECT_TRUE(slot(0)->amountText.Get()->GetGameObject().ActiveSelf());
    // The drag state is static, so the gesture is finished here rather than left to run into
    // another test.
    platform::InputScript().MouseUp(0, from + Vector2(30, 30)).Wait(1).Play();
    Step(3);
    EXPECT_FALSE(game::inventory::InventoryUIDragUtility::IsDragging());
}

TEST_F(InventoryHudContentTest, TheSettingsAssetHoldsTheDefaultsAndTheTouchBindings) {
    auto* settings = platform::Resources::Load<game::inventory::InventorySettingsDatabase>("InventorySettingsDatabase");
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->longTapTime, 0.3f);
    EXPECT_FLOAT_EQ(settings->doubleTapTime, 0.4f);
    EXPECT_EQ(settings->equipmentLayer, 25);
    EXPECT_EQ(settings->droppedItemLayer, 26);
    EXPECT_TRUE(settings->confirmDrop);
    EXPECT_TRUE(settings->unstackWithAmountDialog);
    // One binding carries both a keyboard key and a touch gesture. Unstacking and using have
    // different gestures, a long tap and a double tap.
    EXPECT_EQ(settings->unstackInput.keyCode, platform::KeyCode::LeftShift);
    EXPECT_EQ(settings->unstackInput.mobileAction, game::inventory::MobileUIAction::LongTap);
    EXPECT_EQ(settings->useInput.mobileAction, game::inventory::MobileUIAction::DoubleTap);
    EXPECT_EQ(settings->contextMenuInput.button, game::inventory::PointerButton::Left);
}

TEST_F(InventoryHudContentTest, TheMessagesAssetHasTheTwentySixEntriesAndEveryKeyAnEnglishText) {
    auto* asset = platform::Resources::Load<game::inventory::InventoryMessages>("InventoryMessages");
    ASSERT_NE(asset, nullptr);
    // The count is exact: adding a message to the asset or taking one away means changing this
    // number too.
    EXPECT_EQ(asset->messages.Entries().size(), 26u);
    EXPECT_EQ(asset->messages.missingItemsToCraft.duration, game::NoticeDuration::Long);
    EXPECT_EQ(asset->messages.pointsAlert.duration, game::NoticeDuration::Short);
    // 0.98039216 is 250 / 255, an 8-bit red channel written as a float.
    EXPECT_FLOAT_EQ(asset->messages.pointsAlert.color.r, 0.98039216f);
    EXPECT_EQ(asset->messages.separate.titleKey(), "SeparateItem_Popup/Separate_Desc_Label");
    for (const std::string& key : asset->messages.Keys()) {
        // Declared inside the loop so that the text of one key cannot stand in for the next. A
        // translation that exists but is empty fails as well, since it would show as a blank
        // message.
        std::string text;
        EXPECT_TRUE(platform::LocalizationManager::TryGetTranslation(key, text) && !text.empty()) << key;
    }
    EXPECT_FALSE(log.Contains("[InventoryMessages]")) << "every entry of the asset is known";
}

TEST_F(InventoryHudContentTest, ThePlayerSplitsMovesAndDropsInTheBagWindow) {
    AppleBag bag;
    auto& inventory = bag.inventory;

    auto* manager = StartHud();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->canvas.Get(), nullptr);
    ASSERT_NE(manager->confirmationDialog.Get(), nullptr);
    ASSERT_NE(manager->unstackDialog.Get(), nullptr);
    ASSERT_NE(manager->noticeList.Get(), nullptr);
    game::windows::UIWindow* window = manager->inventoryWindow.Get();
    ASSERT_NE(window, nullptr);
    // The window has to start hidden, or the check after the click would prove nothing about the
    // button.
    EXPECT_FALSE(window->IsVisible());

    ClickObject("BagButton");
    ASSERT_TRUE(window->IsVisible()) << "the bag button opens the window";
    Step(2);
    auto* bagView = GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    // Ties the shown slots to the test's collection, so that the later checks on either one speak
    // of the same items.
    ASSERT_EQ(bagView->Collection(), inventory.get());
    game::inventory::ItemCollectionSlotUI* first = bagView->ViewOf(0);
    EXPECT_EQ(first->amountText.Get()->GetText(), "8") << "the slot shows its stack";

    // The selected slot's Split asks for the amount, half the stack offered
    // (the slot itself swallows the unstack gesture).
    Press(ScreenOf(first->GetGameObject()), 1);
    ClickObject("SplitButton");
    auto* amount = manager->unstackDialog.Get();
    ASSERT_TRUE(amount->IsVisible());
    EXPECT_EQ(amount->titleText.Get()->GetText(), "Split the stack");
    // Half of the 8 apples is offered. The bar ends at 7, not 8, because a split has to leave at
    // least one behind.
    EXPECT_EQ(amount->inputField.Get()->GetText(), "4");
    EXPECT_EQ(amount->valueBar.text.Get()->GetText(), "4/7");
    // Going from 4 to 5 makes the parts unequal, so the checks below can tell the part that stays
    // (8 - 5 = 3) from the part split off (5).
    ClickObject("Plus");
    EXPECT_EQ(amount->inputField.Get()->GetText(), "5");
    ClickObject("Yes");
    EXPECT_FALSE(amount->IsVisible());
    EXPECT_EQ(first->amountText.Get()->GetText(), "3");
    // The split part lands in slot 1, the first empty slot of this bag.
    EXPECT_EQ(bagView->ViewOf(1)->amountText.Get()->GetText(), "5");

    // The five are dragged to slot 7, then out of the window and dropped after the question.
    Press(ScreenOf(bagView->ViewOf(1)->GetGameObject()), 1,
          {ScreenOf(bagView->ViewOf(1)->GetGameObject()) + Vector2(20, 20), ScreenOf(bagView->ViewOf(7)->GetGameObject())});
    // The whole stack arrives in slot 7; a drag without the unstack key does not divide it.
    EXPECT_EQ(inventory->Item(7u).item()->CurrentStackSize(), 5u);
    EXPECT_FALSE(bagView->ViewOf(1)->amountText.Get()->GetGameObject().ActiveSelf()) << "the emptied slot shows no amount";
    const Vector2 from = ScreenOf(bagView->ViewOf(7)->GetGameObject());
    // The first short move starts the drag, and the second carries it to a screen point outside
    // the window, which is what raises the drop question.
    Press(from, 1, {from + Vector2(20, 20), Vector2(40, 1040)});
    auto* confirm = manager->confirmationDialog.Get();
    ASSERT_TRUE(confirm->IsVisible());
    EXPECT_EQ(confirm->titleText.Get()->GetText(), "Drop item");
    ClickObject("No");
    EXPECT_EQ(inventory->GetItemCount(itemstest::kApple), 8u) << "cancelled, nothing is dropped";
    // The same gesture from the same place works again, which shows that the cancelled drop left
    // the five in slot 7.
    Press(from, 1, {from + Vector2(20, 20), Vector2(40, 1040)});
    ASSERT_TRUE(confirm->IsVisible());
    ClickObject("Yes");
    Step(2);
    // 8 - 5 = 3: the part that stayed in slot 0 is untouched by the drop.
    EXPECT_EQ(inventory->GetItemCount(itemstest::kApple), 3u) << "the five are dropped";
    EXPECT_EQ(inventory->Item(7u).item(), nullptr);
}

// The split question lays out its parts apart: its question stands beside
// the item's slot inside the panel, and the slot clears the amount's buttons.
TEST_F(InventoryHudContentTest, TheSplitQuestionStandsBesideTheItemInsideItsPanel) {
    AppleBag bag;
    auto* manager = StartHud();
    ASSERT_NE(manager, nullptr);
    ClickObject("BagButton");
    Step(2);
    auto* bagView = GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    // The tap selects slot 0, and the Split button works on the selected slot, so it has to come
    // first.
    Press(ScreenOf(bagView->ViewOf(0)->GetGameObject()), 1);
    ClickObject("SplitButton");
    // A dialog of another type gives null here and ends the test before its item slot and texts
    // are read.
    auto* amount = dynamic_cast<game::inventory::ItemIntValDialog*>(manager->unstackDialog.Get());
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(amount->IsVisible());
    // Corners 0 and 2 are opposite, the lower left and the upper right, so they give the minimum
    // and maximum of the rectangle. This holds for parts that are not rotated.
    const auto area = [](const GameObject& part) {
        const auto c = part.GetComponent<platform::RectTransform>()->GetWorldCorners();
        return platform::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    };
    const platform::Rect panel = area(amount->GetGameObject());
    const GameObject& item = amount->itemSlot.Get()->GetGameObject();
    platform::Text* question = amount->descriptionText.Get();
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->GetText().empty());
    // The preferred width is what the text needs without wrapping. Comparing it with the text's
    // own rectangle catches a wording that has grown too long for its line.
    EXPECT_LE(question->PreferredWidth(), area(question->GetGameObject()).width) << "the question fits on its line";
    for (const GameObject* part : std::initializer_list<const GameObject*>{
             &question->GetGameObject(), &amount->titleText.Get()->GetGameObject(), &item}) {
        const platform::Rect r = area(*part);
        // Each edge is compared on its own, and a part may touch the panel's border without
        // failing.
        EXPECT_TRUE(panel.XMin() <= r.XMin() && r.XMax() <= panel.XMax() && panel.YMin() <= r.YMin() &&
                    r.YMax() <= panel.YMax())
            << part->Name() << " lies inside the panel";
    }
    for (const char* other : {"Description", "Title", "Minus", "Plus", "Amount", "Bar"}) {
        // The path names the dialog as parent, because names as plain as "Title" or "Description"
        // may occur elsewhere in the HUD.
        GameObject* part = GameObject::Find(std::string("AmountDialog/") + other);
        ASSERT_NE(part, nullptr) << other;
        EXPECT_FALSE(area(*part).Overlaps(area(item))) << other << " is clear of the item";
    }
}

// The bag window opens on its key; a tapped slot is selected and the action
// bar works on it: split asks for an amount, drop asks and removes the stack.
TEST_F(InventoryHudContentTest, TheBagOpensOnItsKeyAndTheActionBarWorksOnTheSelectedSlot) {
    AppleBag bag;
    auto& inventory = bag.inventory;
    auto* manager = StartHud();
    ASSERT_NE(manager, nullptr);
    game::windows::UIWindow* window = manager->inventoryWindow.Get();
    ASSERT_NE(window, nullptr);
    auto* controller = window->GetGameObject().GetComponent<game::inventory::InventoryWindow>();
    ASSERT_NE(controller, nullptr);
    // The static instance and the component found on the window's object have to be one and the
    // same, as the window can be reached either way.
    EXPECT_EQ(game::inventory::InventoryWindow::Instance(), controller);

    // The key is held for one frame before its release, so that a frame sees it pressed.
    platform::InputScript().Press(platform::KeyCode::I).Wait(1).Release(platform::KeyCode::I).Play();
    Step(3);
    ASSERT_TRUE(window->IsVisible()) << "the key opens the bag";
    // Reads the text from the button's first child without checks, so in the prefab the label has
    // to stay at index 0 of each of these buttons.
    auto label = [](const char* button) {
        return GameObject::Find(button)->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::Text>()->GetText();
    };
    EXPECT_EQ(label("UseButton"), "Use");
    EXPECT_EQ(label("SplitButton"), "Split");
    EXPECT_EQ(label("DropButton"), "Drop");
    EXPECT_FALSE(GameObject::Find("PlaceButton")) << "place shows only for furniture and buildings";
    auto* split = controller->splitButton.Get();
    auto* drop = controller->dropButton.Get();
    // The buttons work on the selected slot, so with no selection they have to be off; the same
    // two are checked again after the tap.
    EXPECT_FALSE(split->Interactable()) << "nothing selected yet";
    EXPECT_FALSE(drop->Interactable());

    auto* bagView = GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    auto* first = dynamic_cast<game::inventory::ItemCollectionSlot*>(bagView->ViewOf(0));
    ASSERT_NE(first, nullptr) << "the bag shows game slots";
    Press(ScreenOf(first->GetGameObject()), 1);
    ASSERT_TRUE(first->IsSelected()) << "a tap selects the slot";
    // The view's own flag and the controller's record of the selection have to agree, since the
    // buttons act through the controller.
    EXPECT_EQ(controller->SelectedSlot(), first);
    EXPECT_TRUE(split->Interactable()) << "eight apples can be split";
    EXPECT_TRUE(drop->Interactable());

    ClickObject("SplitButton");
    auto* amount = manager->unstackDialog.Get();
    ASSERT_TRUE(amount->IsVisible());
    EXPECT_EQ(amount->titleText.Get()->GetText(), "Split the stack");
    // Answering No closes the question but keeps the slot selected, so the Drop button can be used
    // straight after it.
    ClickObject("No");
    EXPECT_EQ(inventory->GetItemCount(itemstest::kApple), 8u);

    ClickObject("DropButton");
    auto* confirm = manager->confirmationDialog.Get();
    ASSERT_TRUE(confirm->IsVisible());
    EXPECT_EQ(confirm->titleText.Get()->GetText(), "Drop item");
    ClickObject("Yes");
    Step(2);
    // Zero also shows that the cancelled split left the stack whole: four apples moved to another
    // slot would still be counted here.
    EXPECT_EQ(inventory->GetItemCount(itemstest::kApple), 0u) << "the selected stack is dropped";
    // Emptying the slot ends its selection, and with nothing selected the Drop button goes off
    // again.
    EXPECT_FALSE(first->IsSelected());
    EXPECT_FALSE(drop->Interactable());
}

TEST_F(InventoryHudContentTest, TheSplitAndDropQuestionsCloseWithTheBagWindow) {
    AppleBag bag;
    auto& inventory = bag.inventory;
    auto* manager = StartHud();
    ASSERT_NE(manager, nullptr);
    game::windows::UIWindow* window = manager->inventoryWindow.Get();
    auto* amount = manager->unstackDialog.Get();
    auto* confirm = manager->confirmationDialog.Get();

    ClickObject("BagButton");
    ASSERT_TRUE(window->IsVisible());
    Step(2);
    auto* bagView = GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    // A screen point rather than a slot pointer, used again after the window has been closed and
    // reopened. It relies on the window coming back in the same place.
    const Vector2 first = ScreenOf(bagView->ViewOf(0)->GetGameObject());
    Press(first, 1);
    ClickObject("SplitButton");
    ASSERT_TRUE(amount->IsVisible()) << "Split asks how many to split";
    EXPECT_EQ(amount->DialogCaller(), &window->GetTransform()) << "the bag window asked";
    // Closed by a direct call here and by the bag button further down, so both ways are covered.
    // No frame is stepped before the check: the dialog has to close within Hide itself.
    window->Hide();
    EXPECT_FALSE(amount->IsVisible()) << "the question goes with the window";
    // The stack in slot 0 is checked and not the total, because a split would leave the total at 8
    // as well.
    EXPECT_EQ(inventory->Item(0u).item()->CurrentStackSize(), 8u) << "and nothing was split";

    ClickObject("BagButton");
    ASSERT_TRUE(window->IsVisible());
    Step(2);
    // Only a short first move and then a point outside the window, as the drag needs to begin over
    // the slot before it leaves.
    Press(first, 1, {first + Vector2(20, 20), Vector2(40, 1040)});
    ASSERT_TRUE(confirm->IsVisible()) << "dragged out of the window: the drop question";
    EXPECT_EQ(confirm->DialogCaller(), &window->GetTransform());
    ClickObject("BagButton");
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(confirm->IsVisible()) << "the bag button closes the window and its question";
    Step(2);
    // Closing counts as a refusal: the dragged stack is still in the bag once the question is
    // gone.
    EXPECT_EQ(inventory->GetItemCount(itemstest::kApple), 8u) << "nothing was dropped";
}

// The confirm key answers the bag's questions as their yes buttons do, and
// does nothing while no question is open.
TEST_F(InventoryHudContentTest, TheConfirmKeyAnswersTheSplitAndDropQuestions) {
    AppleBag bag;
    auto& inventory = bag.inventory;
    auto* manager = StartHud();
    ASSERT_NE(manager, nullptr);
    auto* amount = manager->unstackDialog.Get();
    auto* confirm = manager->confirmationDialog.Get();
    auto confirmKey = [this] {
        platform::InputScript().Press(platform::KeyCode::Return).Wait(1).Release(platform::KeyCode::Return).Play();
        Step(3);
    };
    ClickObject("BagButton");
    Step(2);
    auto* bagView = GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    auto* first = dynamic_cast<game::inventory::ItemCollectionSlot*>(bagView->ViewOf(0));
    ASSERT_NE(first, nullptr);
    Press(ScreenOf(first->GetGameObject()), 1);
    ASSERT_TRUE(first->IsSelected());
    // Pressed while a slot is selected but no dialog is open, so the key has a stack it could act
    // on and still must leave it alone.
    confirmKey();
    EXPECT_EQ(inventory->Item(0u).item()->CurrentStackSize(), 8u) << "no question, nothing answered";

    // The key also submits the selected toggle, as any selected control.
    if (!first->IsSelected()) Press(ScreenOf(first->GetGameObject()), 1);
    ASSERT_TRUE(first->IsSelected());
    ClickObject("SplitButton");
    ASSERT_TRUE(amount->IsVisible());
    confirmKey();
    EXPECT_FALSE(amount->IsVisible());
    // Confirming without touching the amount takes the offered 8 / 2 = 4, so slots 0 and 1 end
    // with four each.
    EXPECT_EQ(inventory->Item(0u).item()->CurrentStackSize(), 4u) << "the offered half is split off";
    ASSERT_NE(inventory->Item(1u).item(), nullptr);
    EXPECT_EQ(inventory->Item(1u).item()->CurrentStackSize(), 4u);

    // Tapped only if the confirm key took the selection away; a tap on a toggle that is still on
    // could switch it off.
    if (!first->IsSelected()) Press(ScreenOf(first->GetGameObject()), 1);
    ASSERT_TRUE(first->IsSelected());
    ClickObject("DropButton");
    ASSERT_TRUE(confirm->IsVisible());
    confirmKey();
    Step(2);
    EXPECT_FALSE(confirm->IsVisible());
    EXPECT_EQ(inventory->Item(0u).item(), nullptr) << "the selected stack is dropped";
    // Of the two stacks of four only the selected one in slot 0 goes, so 8 - 4 = 4 remain in slot
    // 1.
    EXPECT_EQ(inventory->GetItemCount(itemstest::kApple), 4u);
}

// While an item is dragged the bag's slots light their outlines, the slot it
// came from included; the drop puts every outline out.
TEST_F(InventoryHudContentTest, ADraggedItemLightsTheOutlinesOfTheBagsSlots) {
    AppleBag bag;
    auto* manager = StartHud();
    ASSERT_NE(manager, nullptr);
    ClickObject("BagButton");
    Step(2);
    auto* bagView = GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    // False means either no outline or one that is switched off, which is why the component's
    // presence is asserted separately before the first use.
    auto lit = [&](std::uint32_t index) {
        const auto* outline = bagView->ViewOf(index)->GetGameObject().GetComponent<platform::Outline>();
        return outline && outline->Enabled();
    };
    ASSERT_NE(bagView->ViewOf(5)->GetGameObject().GetComponent<platform::Outline>(), nullptr) << "the shipped slot has an outline";
    EXPECT_FALSE(lit(0));
    EXPECT_FALSE(lit(5));

    const Vector2 from = ScreenOf(bagView->ViewOf(0)->GetGameObject());
    // Again without a release, so that the outlines can be read while the drag is running.
    platform::InputScript().MoveMouse(from).Wait(1).MouseDown(0, from).Wait(1).MoveMouse(from + Vector2(30, 30)).Wait(1).Play();
    Step(4);
    ASSERT_TRUE(game::inventory::InventoryUIDragUtility::IsDragging());
    // Slot 0 is where the drag began, slot 5 is an empty one, and slot 19 is the last of the 20.
    EXPECT_TRUE(lit(0));
    EXPECT_TRUE(lit(5));
    EXPECT_TRUE(lit(19));
    platform::InputScript().MouseUp(0, from + Vector2(30, 30)).Wait(1).Play();
    Step(3);
    EXPECT_FALSE(game::inventory::InventoryUIDragUtility::IsDragging());
    EXPECT_FALSE(lit(0));
    EXPECT_FALSE(lit(5));
}

// The HUD over a running game core, whose vitals the stats window shows.
class InventoryHudStatsTest : public HudWorld<gametest::CoreWorld> {
protected:
    InventoryHudStatsTest() {
        GameObject& go = GameObject::Create("GameManager");
        // Kept inactive while the components are added, so that none of them wakes before the
        // others are there. SetActive(true) below then wakes them with the set complete.
        go.SetActive(false);
        go.AddComponent<game::GameControllersHost>();
        go.AddComponent<game::GameManager>();
        go.AddComponent<game::NamedEventRegistry>();  // as on the shipped game manager
        go.AddComponent<game::GameManagerInventoryController>();
        go.AddComponent<game::GameManagerSceneController>();
        go.AddComponent<game::GameManagerTimeController>();
        go.AddComponent<game::ApplicationEventHub>();
        go.SetActive(true);
        Step();
    }

    // The "name=value" of each row of the life section.
    static std::vector<std::string> LifeRows(const game::inventory::StatsWindowUI& stats) {
        // Goes down two levels: the sections under the life container, then the rows under each
        // section's own container. Children without the expected component are skipped. The rows
        // keep the order of the children, and the test relies on it when it picks a row by index:
        // 0 is health, 2 water and 3 radiation.
        std::vector<std::string> rows;
        for (platform::Transform* section : stats.lifeContainer.Get()->GetTransform().Children()) {
            auto* category = section->GetGameObject().GetComponent<game::inventory::StatCategoryUI>();
            if (!category) continue;
            for (platform::Transform* child : category->container.Get()->GetTransform().Children())
                if (auto* row = child->GetGameObject().GetComponent<game::inventory::ExperienceStatUI>())
                    rows.push_back(row->statName.Get()->GetText() + "=" + row->valueBar.text.Get()->GetText());
        }
        return rows;
    }
};

TEST_F(InventoryHudStatsTest, TheStatsButtonOpensTheStatsWindowOverTheGameCoresVitals) {
    game::GameManagerStatsController& vitals = game::GameManager::Instance()->Stats();
    // Set before the HUD exists, so the first rows show that the window reads the present values
    // and does not wait for a change.
    vitals.SetHp(80, false);
    vitals.SetRadiation(12, false);
    auto* manager = StartHud();
    ASSERT_NE(manager, nullptr);
    game::windows::UIWindow* window = manager->statsWindow.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsVisible());
    auto* stats = window->GetGameObject().GetComponent<game::inventory::StatsWindowUI>();
    ASSERT_NE(stats, nullptr);

    ClickObject("StatsButton");
    ASSERT_TRUE(window->IsVisible()) << "the stats button opens the window";
    Step(2);
    // Food and water were not set and read 100, so the list shows both the changed vitals and the
    // untouched ones, in their fixed order.
    EXPECT_EQ(LifeRows(*stats), (std::vector<std::string>{"Health=80/100", "Food=100/100", "Water=100/100",
                                                         "Radiation=12/100"}));
    // The vitals fill only the life container; the other two stay without any children.
    EXPECT_EQ(stats->defaultContainer.Get()->GetTransform().ChildCount(), 0);
    EXPECT_EQ(stats->equipmentContainer.Get()->GetTransform().ChildCount(), 0);

    // No frame is stepped before the next check, so the row has to be repainted within this call.
    // LifeRows returns copies of the texts, so it is called anew after each change.
    vitals.SetWater(35, true);
    EXPECT_EQ(LifeRows(*stats)[2], "Water=35/100") << "a changed vital repaints its row";
    // A vital at zero still reads: no radiation, or a dead player's health.
    vitals.SetRadiation(0, true);
    vitals.SetHp(0, true);
    EXPECT_EQ(LifeRows(*stats)[3], "Radiation=0/100");
    EXPECT_EQ(LifeRows(*stats)[0], "Health=0/100");
    ClickObject("StatsButton");
    EXPECT_FALSE(window->IsVisible());
}

// The HUD's press-and-hold tips: the bag and stats buttons and the stats
// window's rows, over the HUD's one tip panel.
class InventoryHudTipsTest : public InventoryHudStatsTest {
protected:
    // A constructor cannot use ASSERT, so a missing part is passed on as null down the chain. Each
    // test therefore begins by asserting the panel, since Shown, Name and DescriptionShown
    // dereference it unchecked.
    InventoryHudTipsTest() {
        manager = StartHud();
        tips = manager ? manager->GetComponent<game::inventory::TipPlacementUIController>() : nullptr;
        panel = tips ? tips->view.Get() : nullptr;
    }
    game::inventory::TipHandler& ButtonTip(const std::string& name) {
        GameObject* button = GameObject::Find(name);
        EXPECT_NE(button, nullptr) << name;
        return *button->GetComponent<game::inventory::TipHandler>();
    }
    bool Shown() const { return panel->GetGameObject().ActiveSelf(); }
    std::string Name() const { return panel->nameText.Get()->GetText(); }
    bool DescriptionShown() const { return panel->descriptionText.Get()->GetGameObject().ActiveSelf(); }
    // Hands the event straight to the handler, with no mouse position involved. This lets a test
    // hold two elements at once, which a single scripted mouse could not do.
    static void Down(game::inventory::TipHoldHandler& handler) {
        platform::PointerEventData data;
        handler.OnPointerDown(data);
    }
    static void Up(game::inventory::TipHoldHandler& handler) {
        platform::PointerEventData data;
        handler.OnPointerUp(data);
    }

    game::inventory::InventoryUIManager* manager = nullptr;
    game::inventory::TipPlacementUIController* tips = nullptr;
    game::inventory::TipView* panel = nullptr;
};

TEST_F(InventoryHudTipsTest, AButtonsTipShowsOnlyOnceThePressOutlastsTheHoldTime) {
    ASSERT_NE(panel, nullptr) << "the HUD carries one tip panel";
    EXPECT_FLOAT_EQ(tips->HoldTime(), 0.35f);
    struct Case {
        const char* what;
        float holdTime;
        int framesHeld;  // 1/30 s each
        bool shown;
    };
    // At 1/30 s a frame, 0.35 s is 10.5 frames: 6 frames (0.2 s) fall short and 12 (0.4 s) are
    // enough. With a hold time of 0 the press alone still shows nothing, because the tip appears
    // only when a frame runs.
    const Case cases[] = {
        {"shorter than the hold time", 0.35f, 6, false},
        {"longer than the hold time", 0.35f, 12, true},
        {"hold time 0, the press itself", 0.0f, 0, false},
        {"hold time 0, the first frame after", 0.0f, 1, true},
    };
    auto& bag = ButtonTip("BagButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the press, so that the whole hold is measured against this case's time.
        tips->holdTime = c.holdTime;
        Down(bag);
        Step(c.framesHeld);
        EXPECT_EQ(Shown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Name(), "Backpack");
            EXPECT_TRUE(DescriptionShown());
            // Ten frames more, about a third of a second, with the press still held.
            Step(10);
            EXPECT_TRUE(Shown()) << "the tip stays while the finger does";
        }
        Up(bag);
        EXPECT_FALSE(Shown());
        // The release has to clear the id as well as hide the panel, in the cases where no tip was
        // shown too.
        EXPECT_EQ(tips->CurrentId(), "");
    }
}

TEST_F(InventoryHudTipsTest, AnotherReleaseAnUntranslatedKeyAndAReparentedPress) {
    ASSERT_NE(panel, nullptr);
    auto& bag = ButtonTip("BagButton");
    auto& stats = ButtonTip("StatsButton");
    Down(bag);
    Step(12);
    ASSERT_TRUE(Shown());
    // No frame passes between this press and its release, so the stats button never shows a tip of
    // its own. Its release may end only its own press, not the tip the bag button is holding open.
    Down(stats);
    Up(stats);
    EXPECT_TRUE(Shown()) << "the stats button's release leaves the bag's tip";
    EXPECT_EQ(tips->CurrentId(), "Tips/Bag_Name");
    Up(bag);
    EXPECT_FALSE(Shown());

    // The key is changed on the live handler, and the next press has to pick it up.
    bag.nameKey = "Tips/Untranslated_Name";
    Down(bag);
    Step(12);
    EXPECT_EQ(Name(), "Tips/Untranslated_Name") << "a key without a translation shows as itself";
    Up(bag);

    Down(stats);
    // 3 frames are 0.1 s, short of the 0.35 s hold time, so the press is still waiting when its
    // element is moved.
    Step(3);
    stats.GetTransform().SetParent(&bag.GetTransform(), true);
    EXPECT_FALSE(stats.Pressed());
    // Together with the 3 frames before, this makes 18 frames or 0.6 s. A press that had survived
    // the move would have shown its tip by now.
    Step(15);
    EXPECT_FALSE(Shown()) << "moving the element ends its press";
}

TEST_F(InventoryHudTipsTest, AStatRowsTipIsTheStatsNameWithoutADescription) {
    ASSERT_NE(panel, nullptr);
    // The rows are looked up only after the window has opened and had two frames to fill.
    ClickObject("StatsButton");
    Step(2);
    auto* stats = manager->statsWindow.Get()->GetGameObject().GetComponent<game::inventory::StatsWindowUI>();
    game::inventory::StatTipHandler* row = nullptr;
    // Takes the first row that has a stat tip; once it is found, the check on row keeps later ones
    // from replacing it. The first life row is health, which the name below relies on.
    for (platform::Transform* section : stats->lifeContainer.Get()->GetTransform().Children())
        if (auto* category = section->GetGameObject().GetComponent<game::inventory::StatCategoryUI>())
            for (platform::Transform* child : category->container.Get()->GetTransform().Children())
                if (!row) row = child->GetGameObject().GetComponent<game::inventory::StatTipHandler>();
    ASSERT_NE(row, nullptr) << "every row of the stats window carries a stat tip";
    Down(*row);
    Step(12);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Name(), "Health");
    // A button's tip shows its description, a stat's does not, so the shared panel has to hide
    // that part for this kind of tip.
    EXPECT_FALSE(DescriptionShown());
    Up(*row);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace inventoryuitest
