// The forest location run headless from the command line: each of its five
// loot boxes logs its roll once, holds what it rolled, and finds the loot window,
// whose slot grid shows what an opened box holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/GameRun.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/BoxUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "tests/app/RunOptions.h"
#include "ui/windows/UIWindow.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Drives the forest without a window through RunGame and checks its loot boxes from the log, from
// the box objects and from the loot window's slot views. The callbacks count forest frames and act
// on fixed ones: a box is opened on one frame and its window read several frames later, so the
// interface has time to build and refresh. What they see is copied into locals and mostly judged
// after the run. Expected contents are taken from the box itself, because the roll is not fixed in
// the tests.
TEST(Level02Loot, EveryBoxRollsOnceAndFindsTheWindow) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 60;
    std::map<std::string, std::size_t> held;
    bool windowFound = false;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(false)) {
            std::size_t items = 0;
            // A box keeps its contents in two lists, and both count towards what it holds.
            for (const auto& cell : box->Items()) items += cell ? 1 : 0;
            for (const auto& cell : box->HackItems()) items += cell ? 1 : 0;
            // Overwritten on each forest frame, so the value checked after the run is the one from
            // the last frame.
            held[box->uniqueName] = items;
            // Stays true once a box that is not inert has reached the window, whatever later
            // frames show.
            windowFound = windowFound || (!box->IsInert() && box->boxUI());
        }
    });
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(windowFound);
    const std::vector<platform::LogEntry> entries = log.Entries();
    for (const char* name : {"Crate_1", "Crate_2", "Locker_1", "CarTrunk_1", "WalkerRemains_1"}) {
        SCOPED_TRACE(name);
        // The text after the name closes it off, so "Crate_1 rolled" would not match a line about
        // a "Crate_10".
        const std::string line = std::string("[Loot] ") + name + " rolled";
        // Exactly one line is required: 0 would mean that the box did not roll and 2 that it
        // rolled again.
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [&](const platform::LogEntry& e) { return e.message.find(line) != std::string::npos; }),
                  1);
        // Indexing the map creates a zero entry for a box that was not found, so a missing box
        // fails here just like an empty one.
        EXPECT_GT(held[name], 0u);
    }
    for (const auto& entry : entries) EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
}

// The window is renamed after the opened box before its grid first starts, so
// the grid must reach it through the window rather than by the closed name.
TEST(Level02Loot, TheOpenedBoxsItemsShowInTheWindowsSlotGrid) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 60;
    int level02Frames = 0;
    std::size_t boxItems = 0;
    std::size_t shownItems = 0;
    bool boundToWindow = false;
    std::string templateShown;  // a slot template the opened window woke
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        ++level02Frames;
        // Opening on frame 10 and looking on frame 15 leaves five frames for the window to start
        // its grid and fill it.
        if (level02Frames == 10) {
            for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(false)) {
                if (box->uniqueName != "Crate_1") continue;
                // Counted before the box is used, so that the expected number does not depend on
                // anything the opening does.
                for (const auto& cell : box->Items()) boxItems += cell ? 1 : 0;
                box->OnTriggerUsed(nullptr);
                ASSERT_TRUE(box->IsOpen());
            }
        }
        if (level02Frames != 15) return;
        for (game::inventory::ItemCollectionView* view :
             platform::FindObjectsOfType<game::inventory::ItemCollectionView>(false)) {
            if (view->GetGameObject().Name() != "LootSlots") continue;
            game::ItemCollectionBase* shown = view->Collection();
            game::InventoryManager* manager = game::InventoryManager::Current();
            // Compares pointers: the grid must show the very collection the inventory manager
            // holds as its loot window, not another one with the same contents.
            boundToWindow = shown && manager && shown == manager->lootWindow;
            // The null test is part of the loop condition, so a grid without a collection counts
            // no slots and fails against boxItems later.
            for (std::uint32_t i = 0; shown && i < shown->CollectionSize(); ++i)
                if (const auto* slot = view->ViewOf(i); slot && !slot->isEmpty()) ++shownItems;
            // The template is the pattern for slot views and should stay inactive. Its name is
            // recorded if it is active, which makes the failure message say which object woke.
            if (const game::inventory::ItemCollectionSlotUI* shape = view->slotTemplate.Get();
                shape && shape->GetGameObject().ActiveInHierarchy())
                templateShown = shape->GetGameObject().Name();
        }
    });
    ASSERT_EQ(code, 0);
    // Without this check an empty crate would let the comparison below pass as 0 equals 0.
    ASSERT_GT(boxItems, 0u);
    EXPECT_TRUE(boundToWindow);
    EXPECT_EQ(shownItems, boxItems);
    EXPECT_EQ(templateShown, "") << "the window's opening woke its slot template";
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("[ItemCollectionView]"), std::string::npos) << entry.message;
}

// An opened box shows the bag's filled slots beside its own; closing it puts
// every bag slot back into the bag's grid, in slot order, also one emptied
// while it stood beside the box. (The bag's grid
// fills at its first opening, which the player has done by then.)
TEST(Level02Loot, TheOpenedBoxShowsTheBagsFilledSlotsBesideItsOwn) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    constexpr std::uint32_t kBeans = 5, kBerries = 13;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 60;
    int frame = 0;
    // besideAfter is expected to end at 0, so it starts at 99; a run that never reached frame 25
    // would otherwise pass.
    std::size_t besideWhileOpen = 0, besideAfter = 99, bagAfter = 0, bagSlots = 0;
    std::uint32_t besideItem = 0, firstBagItem = 0;
    // Searches by object name and returns the children in hierarchy order, which is the order the
    // slots are laid out in. An absent object gives an empty list, the same as one without
    // children.
    auto childrenOf = [](const char* name) -> std::vector<platform::Transform*> {
        for (platform::RectTransform* rect : platform::FindObjectsOfType<platform::RectTransform>(true))
            if (rect->GetGameObject().Name() == name) return rect->GetTransform().Children();
        return {};
    };
    auto bagWindow = [] { return game::inventory::InventoryUIManager::instance()->inventoryWindow.Get(); };
    // Gives 0 both for a view without a slot component and for a slot without an item, so the
    // caller needs no null checks.
    auto itemOf = [](platform::Transform* view) -> std::uint32_t {
        auto* slot = view->GetGameObject().GetComponent<game::inventory::ItemCollectionSlotUI>();
        return slot && slot->item() ? slot->item()->ID() : 0;
    };
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        ++frame;
        if (frame == 2) bagWindow()->Show();
        if (frame == 4) bagWindow()->Hide();
        if (frame == 5) {
            // Beans go in before berries, and the later checks rely on that order when they expect
            // beans in the first slot.
            ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kBeans, "test", 1));
            ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kBerries, "test", 1));
            // This is the number of beans in the bag, not a number of slots. The check for 1 after
            // the run shows that the bag held no beans beforehand.
            bagSlots = game::InventoryManager::Current()->GetItemCount(kBeans, false);
        }
        if (frame == 10)
            for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(false))
                if (box->uniqueName == "Crate_1") box->OnTriggerUsed(nullptr);
        // The order matters: the views beside the box are read first, then the berries are removed
        // while their slot still stands there, and the window is closed last. That makes the
        // emptied slot part of what closing has to put back.
        if (frame == 15) {
            const auto beside = childrenOf("BagSide");
            besideWhileOpen = beside.size();
            if (!beside.empty()) besideItem = itemOf(beside.front());
            game::InventoryManager::Current()->RemoveItem(kBerries, 1, false);
            if (platform::GameObject* window = platform::GameObject::Find("LootWindow"))
                if (auto* ui = window->GetComponent<game::windows::UIWindow>()) ui->Hide();
        }
        // Ten frames after the close, the views should have moved back under the bag's own grid.
        if (frame == 25) {
            besideAfter = childrenOf("BagSide").size();
            const auto bag = childrenOf("BagSlots");
            bagAfter = bag.size();
            if (!bag.empty()) firstBagItem = itemOf(bag.front());
        }
    });
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bagSlots, 1u);
    // One slot of beans and one of berries; the bag's empty slots must stay out.
    EXPECT_EQ(besideWhileOpen, 2u) << "only the filled bag slots show beside the box";
    EXPECT_EQ(besideItem, kBeans);
    EXPECT_EQ(besideAfter, 0u);
    // After the berries are gone, 20 views means one with beans and 19 empty ones, among them the
    // slot emptied beside the box.
    EXPECT_EQ(bagAfter, 20u) << "every bag slot is back in the bag's grid";
    EXPECT_EQ(firstBagItem, kBeans) << "in slot order";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << entry.message;
}

// What the player sees in the window: each filled slot of the opened crate
// shows its item's amount (none for a single item), name and icon; after Take all and a close, the
// emptied crate opens the window again on its empty slots.
TEST(Level02Loot, TheWindowShowsTheCratesItemsAndOpensAgainOnceEmptied) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    // One reading of the window, taken once with the crate full and once after it was emptied, so
    // that both can be compared after the run.
    struct Seen {
        bool visible = false;
        std::size_t slots = 0;  // slot views shown in the grid
        std::vector<std::string> filled;  // "amount name" of each filled slot, as its labels read
        std::size_t wrongIcons = 0;
    };
    // Reads what is on screen from the active views and labels instead of from the collection
    // alone. Without a window or a grid it returns the defaults: not visible, no slots.
    const auto look = [] {
        Seen seen;
        if (platform::GameObject* window = platform::GameObject::Find("LootWindow"))
            if (auto* ui = window->GetComponent<game::windows::UIWindow>()) seen.visible = ui->IsVisible();
        for (game::inventory::ItemCollectionView* view :
             platform::FindObjectsOfType<game::inventory::ItemCollectionView>(false)) {
            if (view->GetGameObject().Name() != "LootSlots") continue;
            game::ItemCollectionBase* shown = view->Collection();
            for (std::uint32_t i = 0; shown && i < shown->CollectionSize(); ++i) {
                const game::inventory::ItemCollectionSlotUI* slot = view->ViewOf(i);
                // Slots whose view is missing or inactive are not counted, so seen.slots is the
                // number the player can see, empty ones included.
                if (!slot || !slot->GetGameObject().ActiveInHierarchy()) continue;
                ++seen.slots;
                if (slot->isEmpty()) continue;
                const platform::Text* amount = slot->amountText.Get();
                const platform::Text* name = slot->itemNameText.Get();
                std::string text;
                // A hidden amount label adds nothing, but the space is still appended: three of an
                // item read "3 Name" and a single one reads " Name". The expected strings are
                // built in the same way.
                if (amount && amount->GetGameObject().ActiveInHierarchy()) text += amount->GetText();
                text += " ";
                if (name && name->GetGameObject().ActiveInHierarchy()) text += name->GetText();
                seen.filled.push_back(text);
                const platform::Image* icon = slot->icon.Get();
                // The item's icon, or none at all for an item that has no icon
                // (a sprite-less image would paint a white square).
                const bool iconShown = icon && icon->GetGameObject().ActiveInHierarchy();
                const platform::Sprite* own = slot->item()->ItemIcon();
                // For an item with an icon, a hidden image or a different sprite is wrong; for an
                // item without one, a shown image is wrong.
                if (own ? !iconShown || icon->sprite != own : iconShown) ++seen.wrongIcons;
            }
        }
        return seen;
    };

    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 60;
    int frame = 0;
    std::vector<std::string> rolled;  // "amount name" of each of the crate's cells
    std::size_t cells = 0;
    Seen first, again;
    // Found on frame 10 and kept for the later frames, which read it and open it again, so the
    // same box object has to stay in the scene for the whole run.
    game::BoxTrigger* crate = nullptr;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        ++frame;
        if (frame == 10) {
            for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(false))
                if (box->uniqueName == "Crate_1") crate = box;
            ASSERT_NE(crate, nullptr);
            // The expected labels are recorded before the crate is opened, in cell order and with
            // empty cells skipped, just as look() skips empty slots.
            for (const auto& cell : crate->Items())
                if (cell)  // a single item shows no amount
                    rolled.push_back((cell->CurrentStackSize() == 1 ? std::string()
                                                                     : std::to_string(cell->CurrentStackSize())) +
                                     " " + cell->NameLocalize());
            crate->OnTriggerUsed(nullptr);
        }
        if (frame == 15) {
            // The window has to be read before the button is clicked, because taking everything
            // empties the slots being checked.
            first = look();
            // Includes the empty cells, so it is the number of slots the grid should show both
            // before and after the crate is emptied.
            cells = crate->Items().size();
            platform::GameObject* takeAll = platform::GameObject::Find("Takeall");
            ASSERT_NE(takeAll, nullptr);
            takeAll->GetComponent<platform::Button>()->onClick.Invoke();
        }
        if (frame == 18)
            if (platform::GameObject* window = platform::GameObject::Find("LootWindow"))
                window->GetComponent<game::windows::UIWindow>()->Hide();
        if (frame == 25) crate->OnTriggerUsed(nullptr);
        if (frame == 30) again = look();
    });
    ASSERT_EQ(code, 0);
    // Guards the comparison below, which two empty lists would satisfy.
    ASSERT_FALSE(rolled.empty());
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(first.filled, rolled) << "each slot shows its item's amount and name, in cell order";
    EXPECT_EQ(first.wrongIcons, 0u) << "each filled slot shows its item's icon, or none without one";
    EXPECT_EQ(first.slots, cells);
    EXPECT_TRUE(again.visible) << "the emptied crate opens again";
    EXPECT_EQ(again.slots, cells) << "on its empty slots";
    EXPECT_TRUE(again.filled.empty());
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("[ItemCollectionView]"), std::string::npos) << entry.message;
        EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
    }
}

} // namespace
