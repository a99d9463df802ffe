// Repair kits at home in the shipped game: a kit used from the bag opens the
// kit window, which lists what that kit mends, repairs the chosen item at a
// lasting cost and spends one kit; the last kit leaves the button off. The
// arithmetic's edges are a table of their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/ObjectApi.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/LocalizationManager.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/mechanisms/KitRepairMaths.h"
#include "screens/inventory/mechanisms/RepairWindow.h"
#include "screens/inventory/slots/ItemCollectionSlotStatic.h"
#include "platform/ui/widgets/Slider.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/BagInput.h"
#include "tests/screens/inventory/ShippedHomeWithBag.h"
#include "ui/windows/UIWindow.h"

namespace inventorytest {
namespace {

using game::inventory::KitRepairMaths;
using game::inventory::RepairWindow;

// The four numbers are the maximum, the wear so far, the lasting loss so far and the loss this
// repair adds. A repair brings wear down to the share lost for good, so with {100, 11, 0, 10} the
// target is 10 and wear 11 gains a point, while wear 10 gains nothing.
TEST(KitRepairMaths, RepairsOnlyWhileTheLastingLossAllowsAndTheWearIsDeep) {
    struct Case {
        const char* name;
        KitRepairMaths maths;
        bool repairable;
    } cases[] = {
        {"loss 89 + 10 = 99 still passes", {100, 100, 89, 10}, true},
        {"loss 90 + 10 = 100 is refused", {100, 100, 90, 10}, false},
        {"a new item gains nothing", {100, 0, 0, 10}, false},
        {"wear exactly at the target gains nothing", {100, 10, 0, 10}, false},
        {"one more point of wear is worth a repair", {100, 11, 0, 10}, true},
        {"no maximum is never repairable", {0, 0, 0, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.maths.IsRepairable(), c.repairable);
    }
}

TEST(KitRepairMaths, WearAfterRepairTruncatesAndTheRestoreRoundsHalfToEven) {
    // max 90: 90 - 90 * 90 / 100 = 90 - 81 = 9 wear after the first repair.
    EXPECT_EQ((KitRepairMaths{90, 60, 0, 10}).WearAfterRepair(), 9);
    // max 95, loss 20 after this repair: 95 - 80 * 95 / 100 = 95 - 76 = 19.
    EXPECT_EQ((KitRepairMaths{95, 60, 10, 10}).WearAfterRepair(), 19);
    // 90 - 100 * 99 / 200 = 40.5 -> 40; 90 - 100 * 97 / 200 = 41.5 -> 42.
    EXPECT_EQ((KitRepairMaths{200, 101, 0, 10}).RestorePercent(), 40);
    // The pair is needed: rounding halves up would turn 40.5 into 41, and cutting them off would
    // turn 41.5 into 41.
    EXPECT_EQ((KitRepairMaths{200, 103, 0, 10}).RestorePercent(), 42);
    // The loss shown is the total after this repair, 30 + 10 = 40, not the 10 this kit adds.
    EXPECT_EQ((KitRepairMaths{100, 50, 30, 10}).LosePercent(), 40);
}

constexpr std::uint32_t kKnife = 1;
constexpr std::uint32_t kJacket = 420;
constexpr std::uint32_t kBackpack = 38;

class HomeKitRepair : public ShippedHomeWithBag {
protected:
    // Gives the first loot item with this id, or null when there is none; the inventory keeps the
    // item.
    static game::InventoryItemBase* Held(std::uint32_t id) {
        for (game::InventoryItemBase* item : game::InventoryManager::Current()->GetAllLootItems())
            if (item->ID() == id) return item;
        return nullptr;
    }
    // AddItem reports just success, so the new item is looked up by id afterwards. With an item of
    // the same id already held, the lookup could return that one.
    static game::InventoryItemBase& Add(std::uint32_t id, std::uint32_t amount, std::int32_t wear) {
        EXPECT_TRUE(game::InventoryManager::Current()->AddItem(id, "Test", amount));
        game::InventoryItemBase* item = Held(id);
        EXPECT_NE(item, nullptr);
        // Despite its name this field counts wear: 0 is a new item, and what is left is the
        // maximum minus this value.
        item->CurrentDurability = wear;
        return *item;
    }
    // Opens the bag and uses the kit from it with the Use button, as a player does.
    void UseFromBag(std::uint32_t kitId) {
        auto& bag = *game::inventory::InventoryUIManager::instance()->inventoryWindow;
        // The key is pressed just when the bag is closed, so the helper also works with the bag
        // already open.
        if (!bag.IsVisible()) PressKey(platform::KeyCode::I, Stepper());
        ASSERT_TRUE(bag.IsVisible());
        platform::GameObject* slot = BagSlotShowing(kitId);
        // A failed ASSERT leaves this helper but not the test that called it, so callers still
        // check the repair window themselves.
        ASSERT_NE(slot, nullptr) << "the bag shows kit " << kitId;
        Tap(*slot, Stepper());
        platform::GameObject* use = platform::GameObject::Find("UseButton");
        ASSERT_NE(use, nullptr);
        Tap(*use, Stepper());
    }
    static std::vector<std::uint32_t> ListedIds(const RepairWindow& window) {
        std::vector<std::uint32_t> ids;
        for (game::InventoryItemBase* item : window.Listed()) ids.push_back(item->ID());
        return ids;
    }
    // The repair clip's one-shots at full volume so far.
    static int RepairSounds() {
        // Counts over the whole log, so a test compares running totals: 0 before a repair, 1 after
        // the first, 2 after the second.
        int count = 0;
        for (const platform::AudioEvent& event : platform::AudioLog::Events())
            if (event.clip == "Repair" && event.kind == platform::AudioEventKind::OneShot && event.volume == 1.0f)
                ++count;
        return count;
    }
};

TEST_F(HomeKitRepair, AKitFromTheBagRepairsTheKnifeForGoodAndTheLastKitEndsIt) {
    game::InventoryItemBase& knife = Add(kKnife, 1, 60);
    Add(kJacket, 1, 30);
    // Two kits, so the first repair leaves one to go on with and the second uses up the stack.
    game::InventoryItemBase& kits = Add(RepairWindow::kWeaponKit, 2, 0);
    const std::int32_t max = knife.MaxDurability();
    ASSERT_GT(max, 0);

    UseFromBag(RepairWindow::kWeaponKit);
    RepairWindow* window = RepairWindow::Current();
    ASSERT_NE(window, nullptr) << "home holds the kit window";
    ASSERT_TRUE(window->IsVisible());
    // The jacket is worn too, so it is missing from the list because of its kind and not for lack
    // of damage.
    EXPECT_EQ(ListedIds(*window), (std::vector<std::uint32_t>{kKnife})) << "the weapon kit lists weapons only";
    ASSERT_EQ(window->Selected(), &knife);
    ASSERT_TRUE(window->CanRepair());
    platform::GameObject* lose = platform::GameObject::Find("LoseLabel");
    ASSERT_NE(lose, nullptr);
    EXPECT_NE(lose->GetComponent<platform::Text>()->text.find("10%"), std::string::npos)
        << lose->GetComponent<platform::Text>()->text;

    platform::GameObject* repair = platform::GameObject::Find("Repair");
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(RepairSounds(), 0);
    Tap(*repair, Stepper());
    EXPECT_EQ(knife.CurrentRepair, 10);
    // Integer division cuts the kept share before it is subtracted: a maximum of 95 keeps 8550 /
    // 100 = 85 and leaves 10 wear.
    EXPECT_EQ(knife.CurrentDurability, max - 90 * max / 100);
    EXPECT_EQ(kits.CurrentStackSize(), 1u);
    EXPECT_EQ(RepairSounds(), 1) << "a repair sounds once, at full volume";

    // Worn again, repaired with the last kit: the kit goes, the button stays off.
    knife.CurrentDurability = max - 1;
    // The wear was changed directly on the item, so the window has to be told to look again before
    // its state is read.
    window->Refresh();
    ASSERT_TRUE(window->CanRepair());
    Tap(*repair, Stepper());
    EXPECT_EQ(knife.CurrentRepair, 20);
    EXPECT_EQ(game::InventoryManager::Current()->GetItemCount(RepairWindow::kWeaponKit, false), 0u);
    EXPECT_EQ(window->Kit(), nullptr);
    // Deep wear again, with a lasting loss of just 20, leaves the missing kit as the one reason to
    // refuse.
    knife.CurrentDurability = max - 1;
    window->Refresh();
    EXPECT_FALSE(window->CanRepair());
    EXPECT_FALSE(repair->GetComponent<platform::Button>()->interactable);
    // Calling Repair directly goes past the disabled button, so the refusal must come from the
    // window itself.
    EXPECT_FALSE(window->Repair());
    EXPECT_EQ(knife.CurrentRepair, 20) << "no kit, no repair";
    EXPECT_EQ(RepairSounds(), 2) << "a refused repair is silent";
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(HomeKitRepair, TheClothesKitListsClothesButNoBagAndADroppedKitRepairsNothing) {
    game::InventoryItemBase& jacket = Add(kJacket, 1, 40);
    // The backpack has the same wear as the jacket, so its absence from the list comes from what
    // it is.
    Add(kBackpack, 1, 40);
    Add(kKnife, 1, 40);
    game::InventoryItemBase& kit = Add(RepairWindow::kClothesKit, 1, 0);

    UseFromBag(RepairWindow::kClothesKit);
    RepairWindow* window = RepairWindow::Current();
    ASSERT_TRUE(window && window->IsVisible());
    EXPECT_EQ(ListedIds(*window), (std::vector<std::uint32_t>{kJacket}));
    EXPECT_EQ(window->RowCount(), 1u);
    ASSERT_TRUE(window->CanRepair());

    // Reopening rebuilds the rows instead of piling them up.
    for (int i = 0; i < 5; ++i) window->Refresh();
    platform::GameObject* rows = platform::GameObject::Find("Rows");
    ASSERT_NE(rows, nullptr);
    int shown = 0;
    // Inactive children are left out, so the count is of rows a player could see.
    for (platform::Transform* child : rows->GetTransform().Children()) shown += child->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    ASSERT_NE(kit.ItemCollection, nullptr);
    // The kit leaves the bag while the window opened for it is still up, and the next refresh has
    // to notice.
    kit.ItemCollection->RemoveItem(kit);
    window->Refresh();
    EXPECT_FALSE(window->CanRepair()) << "a kit no longer in the bag repairs nothing";
    EXPECT_FALSE(window->Repair());
    EXPECT_EQ(jacket.CurrentRepair, 0);
    gametest::ExpectNoErrors(Game().log);
}

// Each row of the kit window is a slot that draws its item's durability left
// and its condition (none at a full 100); a tap on it selects the item and
// never uses it, and a repair redraws the row.
TEST_F(HomeKitRepair, TheRowsShowWearAndConditionAndATapOnlySelects) {
    using game::inventory::ItemCollectionSlotStatic;
    game::InventoryItemBase& knife = Add(kKnife, 1, 60);
    Add(RepairWindow::kWeaponKit, 2, 0);
    const std::int32_t max = knife.MaxDurability();
    UseFromBag(RepairWindow::kWeaponKit);
    RepairWindow* window = RepairWindow::Current();
    ASSERT_TRUE(window && window->IsVisible());
    // Finds the active static slot that holds an item; empty ones are passed over. Look it up
    // again after each refresh or repair, since the rows are rebuilt and an older pointer may no
    // longer be the row on screen.
    auto row = [] {
        ItemCollectionSlotStatic* found = nullptr;
        for (ItemCollectionSlotStatic* slot : platform::FindObjectsOfType<ItemCollectionSlotStatic>(false))
            if (slot->item()) found = slot;
        return found;
    };
    // A bar that is missing counts as not shown, just like one that is switched off.
    auto shown = [](const platform::WeakRef<platform::Slider>& bar) {
        return bar.Get() && bar.Get()->GetGameObject().ActiveSelf();
    };

    // The condition bar belongs to values below 100: 99 shows it, 100 and 140 hide it, and 0 is a
    // real condition that must show, not a sign of no value.
    struct Case {
        std::int32_t condition;
        bool conditionShown;
    } cases[] = {{100, false}, {99, true}, {140, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        knife.CurrentCondition = c.condition;
        window->Refresh();
        ItemCollectionSlotStatic* slot = row();
        ASSERT_NE(slot, nullptr) << "the knife's row is a slot";
        EXPECT_EQ(slot->item(), &knife);
        EXPECT_EQ(shown(slot->conditionBar), c.conditionShown);
        ASSERT_TRUE(shown(slot->durabilityBar));
        // The bar draws what is left, not the wear: a maximum of 100 with 60 wear gives 40.
        EXPECT_FLOAT_EQ(slot->durabilityBar.Get()->Value(), static_cast<float>(max - 60));
        EXPECT_FLOAT_EQ(slot->durabilityBar.Get()->maxValue, static_cast<float>(max));
    }

    // The row binds only the item: the knife keeps its place in the bag.
    game::ItemCollectionBase* bag = knife.ItemCollection;
    const std::uint32_t index = knife.ItemIndex;
    // May be null when nothing is in hand; the later comparison holds either way, as it asks just
    // for no change.
    auto* inHand = game::InventoryManager::Current()->GetEquippedItem(game::EquipmentSlotKind::Weapon);
    ItemCollectionSlotStatic* slot = row();
    Tap(slot->GetGameObject(), Stepper());
    // The second tap lands on a row that is already selected, and it must not use the item either.
    Tap(slot->GetGameObject(), Stepper());
    EXPECT_EQ(knife.ItemCollection, bag);
    EXPECT_EQ(knife.ItemIndex, index);
    EXPECT_EQ(window->Selected(), &knife);
    EXPECT_EQ(game::InventoryManager::Current()->GetEquippedItem(game::EquipmentSlotKind::Weapon), inHand)
        << "a tap on a row does not take the knife in hand";

    ASSERT_TRUE(window->Repair());
    // No Refresh comes between the repair and this check, so Repair itself has to redraw the row.
    EXPECT_FLOAT_EQ(row()->durabilityBar.Get()->Value(), static_cast<float>(max - knife.CurrentDurability));

    // A knife gone from the world while its row shows leaves the row empty.
    platform::WeakRef<ItemCollectionSlotStatic> kept = row();
    // The item is taken out of its collection before it is destroyed, and the window is
    // deliberately not refreshed, so the old row is still there to be checked.
    knife.ItemCollection->RemoveItem(knife);
    game::ItemWorld::Current()->DestroyLater(&knife);
    Step(2);
    ASSERT_TRUE(kept.Get());
    // The slot outlives its item and must answer null here, not hand back a pointer to a destroyed
    // knife.
    EXPECT_EQ(kept->item(), nullptr);
    // Repainting with no item must hide both bars, so no values of the lost knife stay on screen.
    kept->Repaint();
    EXPECT_FALSE(shown(kept->durabilityBar));
    EXPECT_FALSE(shown(kept->conditionBar));
    gametest::ExpectNoErrors(Game().log);
}

}  // namespace
}  // namespace inventorytest
