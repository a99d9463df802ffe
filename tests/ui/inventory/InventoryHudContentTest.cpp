// The shipped inventory content: the settings asset, the 26 messages with an
// English text for every key, and the HUD prefab played headless: the player
// opens the bag, splits a stack after a long press, moves it by dragging and
// drops it after confirming.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/InventoryItemBase.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Prefab.h"
#include "platform/input/InputScript.h"
#include "platform/ui/InputField.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/UiTypes.h"
#include "ui/inventory/InventoryMessages.h"
#include "ui/inventory/InventorySettingsDatabase.h"
#include "ui/inventory/InventoryUIManager.h"
#include "ui/inventory/InventoryUiTypes.h"
#include "ui/inventory/ItemCollectionSlotUI.h"
#include "ui/inventory/ItemCollectionView.h"
#include "ui/inventory/ItemIntValDialog.h"
#include "ui/inventory/ConfirmationDialog.h"
#include "ui/inventory/NoticeUI.h"
#include "ui/windows/UIWindow.h"

namespace inventoryuitest {
namespace {

using platform::GameObject;
using platform::Vector2;

class InventoryHudContentTest : public platform::testing::TestWorld {
protected:
    // Both sets of components are registered before a test body loads an asset or a prefab that
    // uses them.
    InventoryHudContentTest() {
        game::general::RegisterUiComponents();
        game::inventory::RegisterInventoryUiComponents();
    }

    // Takes the transform's position, not the middle of its rectangle, and passes no camera, as
    // for a canvas drawn straight onto the screen.
    static Vector2 ScreenOf(const GameObject& object) {
        return platform::RectTransformUtility::WorldToScreenPoint(nullptr, object.GetTransform().Position());
    }
    // Plays one whole mouse gesture: go to the point, press, hold for the given frames, visit each
    // further point for one frame, release. Without moves it is a click or a long press, depending
    // on the hold; with moves it is a drag.
    void Press(Vector2 at, int frames, std::initializer_list<Vector2> moves = {}) {
        platform::InputScript script;
        script.MoveMouse(at).Wait(1).MouseDown(0, at).Wait(frames);
        // Remembers where the pointer ends up, since the release must happen at the last point
        // visited. Released at the start, a drag would never reach its target.
        Vector2 last = at;
        for (Vector2 to : moves) {
            script.MoveMouse(to).Wait(1);
            last = to;
        }
        script.MouseUp(0, last).Wait(1).Play();
        // The script waits 1 + frames + moves + 1 frames. Stepping 4 beyond the hold and the moves
        // leaves two spare frames for the UI to react before the caller checks anything.
        Step(frames + static_cast<int>(moves.size()) + 4);
    }
    // The hold of one frame keeps this a tap, well below the long press time. A missing object
    // fails the test, but the assertion returns from this helper only and the caller carries on.
    void ClickObject(const std::string& name) {
        GameObject* target = GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        Press(ScreenOf(*target), 1);
    }
};

TEST_F(InventoryHudContentTest, TheSettingsAssetHoldsTheDefaultsAndTheTouchBindings) {
    auto* settings = platform::Resources::Load<game::inventory::InventorySettingsDatabase>("InventorySettingsDatabase");
    ASSERT_NE(settings, nullptr);
    // The bag test depends on this time: 0.3 s is 9 frames, so its hold of 15 frames is a long
    // press and a hold of one frame is not.
    EXPECT_FLOAT_EQ(settings->longTapTime, 0.3f);
    EXPECT_FLOAT_EQ(settings->doubleTapTime, 0.4f);
    EXPECT_EQ(settings->equipmentLayer, 25);
    EXPECT_EQ(settings->droppedItemLayer, 26);
    EXPECT_TRUE(settings->confirmDrop);
    EXPECT_TRUE(settings->unstackWithAmountDialog);
    EXPECT_EQ(settings->unstackInput.keyCode, platform::KeyCode::LeftShift);
    // Splitting has two ways in, a key and a long tap. The bag test below uses the long tap.
    EXPECT_EQ(settings->unstackInput.mobileAction, game::inventory::MobileUIAction::LongTap);
    EXPECT_EQ(settings->useInput.mobileAction, game::inventory::MobileUIAction::DoubleTap);
    EXPECT_EQ(settings->contextMenuInput.button, game::inventory::PointerButton::Left);
}

TEST_F(InventoryHudContentTest, TheMessagesAssetHasTheTwentySixEntriesAndEveryKeyAnEnglishText) {
    auto* asset = platform::Resources::Load<game::inventory::InventoryMessages>("InventoryMessages");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->messages.Entries().size(), 26u);
    EXPECT_EQ(asset->messages.missingItemsToCraft.duration, game::NoticeDuration::Long);
    EXPECT_EQ(asset->messages.pointsAlert.duration, game::NoticeDuration::Short);
    EXPECT_FLOAT_EQ(asset->messages.pointsAlert.color.r, 0.98039216f);
    EXPECT_EQ(asset->messages.separate.titleKey(), "SeparateItem_Popup/Separate_Desc_Label");
    // Walks the keys the asset itself reports, so a newly added message is covered without
    // touching this test. A key fails when it has no translation and also when its translation is
    // empty.
    for (const std::string& key : asset->messages.Keys()) {
        std::string text;
        EXPECT_TRUE(platform::LocalizationManager::TryGetTranslation(key, text) && !text.empty()) << key;
    }
    EXPECT_FALSE(log.Contains("[InventoryMessages]")) << "every entry of the asset is known";
}

TEST_F(InventoryHudContentTest, ThePlayerSplitsMovesAndDropsInTheBagWindow) {
    itemstest::ItemCatalogueParts parts;
    // The item data, the balance and the filled collection are set up before the HUD exists, so
    // the bag has something to show as soon as it opens.
    parts.world.Bind();
    parts.model.InjectBalance(std::vector<game::ItemConfig>{itemstest::Row(itemstest::kApple, "apple", 20)});
    auto inventory = itemstest::ItemCatalogueParts::MakeCollection(20, "Inventory");
    parts.Put(*inventory, 0, itemstest::kApple, 8);

    // The start scene's managers: the pools' roots hang under the general settings.
    GameObject::Create("Managers").AddComponent<game::general::GeneralSettingsManager>();
    auto* prefab = platform::Resources::Load<platform::Prefab>("InventoryHud");
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(platform::Instantiate(*prefab), nullptr);
    // Gives the new components a few frames to start before the manager and its references are
    // read.
    Step(3);
    auto* manager = game::inventory::InventoryUIManager::instance();
    // These are assertions that end the test, because the dialogs and the window are dereferenced
    // further down without another check.
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->canvas.Get(), nullptr);
    ASSERT_NE(manager->confirmationDialog.Get(), nullptr);
    ASSERT_NE(manager->unstackDialog.Get(), nullptr);
    ASSERT_NE(manager->noticeList.Get(), nullptr);
    game::windows::UIWindow* window = manager->inventoryWindow.Get();
    ASSERT_NE(window, nullptr);
    // The window has to start hidden, or the click on the bag button would prove nothing.
    EXPECT_FALSE(window->IsVisible());

    ClickObject("BagButton");
    ASSERT_TRUE(window->IsVisible()) << "the bag button opens the window";
    Step(2);
    auto* bagView = GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    // The same object, not an equal one: the checks below read the slot texts and this collection
    // side by side.
    ASSERT_EQ(bagView->Collection(), inventory.get());
    game::inventory::ItemCollectionSlotUI* first = bagView->ViewOf(0);
    EXPECT_EQ(first->amountText.Get()->GetText(), "8") << "the slot shows its stack";

    // A long press splits: the amount dialog asks, half the stack offered.
    Press(ScreenOf(first->GetGameObject()), 15);
    auto* amount = manager->unstackDialog.Get();
    ASSERT_TRUE(amount->IsVisible());
    EXPECT_EQ(amount->titleText.Get()->GetText(), "Split the stack");
    // Half of 8 is 4. The upper limit is 7 and not 8, so at least one apple stays behind in the
    // slot.
    EXPECT_EQ(amount->inputField.Get()->GetText(), "4");
    EXPECT_EQ(amount->valueBar.text.Get()->GetText(), "4/7");
    ClickObject("Plus");
    EXPECT_EQ(amount->inputField.Get()->GetText(), "5");
    ClickObject("Yes");
    EXPECT_FALSE(amount->IsVisible());
    // Confirming 5 of 8 leaves 3 in slot 0 and puts the 5 into slot 1, the first empty one.
    EXPECT_EQ(first->amountText.Get()->GetText(), "3");
    EXPECT_EQ(bagView->ViewOf(1)->amountText.Get()->GetText(), "5");

    // The five are dragged to slot 7, then out of the window and dropped after the question.
    Press(ScreenOf(bagView->ViewOf(1)->GetGameObject()), 1,
          {ScreenOf(bagView->ViewOf(1)->GetGameObject()) + Vector2(20, 20), ScreenOf(bagView->ViewOf(7)->GetGameObject())});
    EXPECT_EQ(inventory->Item(7u).item()->CurrentStackSize(), 5u);
    EXPECT_FALSE(bagView->ViewOf(1)->amountText.Get()->GetGameObject().ActiveSelf()) << "the emptied slot shows no amount";
    // Taken once and used for both drags out of the window, as the stack is still in slot 7 after
    // the first one is cancelled.
    const Vector2 from = ScreenOf(bagView->ViewOf(7)->GetGameObject());
    // Releasing at (40, 1040), away from the window, asks before dropping because confirmDrop is
    // set in the shipped settings.
    Press(from, 1, {from + Vector2(20, 20), Vector2(40, 1040)});
    auto* confirm = manager->confirmationDialog.Get();
    ASSERT_TRUE(confirm->IsVisible());
    EXPECT_EQ(confirm->titleText.Get()->GetText(), "Drop item");
    ClickObject("No");
    // Still 3 in slot 0 and 5 in slot 7. The identical gesture can therefore be repeated, this
    // time answered with Yes.
    EXPECT_EQ(inventory->GetItemCount(itemstest::kApple), 8u) << "cancelled, nothing is dropped";
    Press(from, 1, {from + Vector2(20, 20), Vector2(40, 1040)});
    ASSERT_TRUE(confirm->IsVisible());
    ClickObject("Yes");
    Step(2);
    EXPECT_EQ(inventory->GetItemCount(itemstest::kApple), 3u) << "the five are dropped";
    // The count alone would not tell which stack went; the empty slot 7 shows that it was the
    // dragged one.
    EXPECT_EQ(inventory->Item(7u).item(), nullptr);
}

}  // namespace
}  // namespace inventoryuitest
