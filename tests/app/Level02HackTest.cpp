// The forest's locker is locked for 20 coins: its loot window shows the price,
// the locked display and the hack button; a locked cell gives nothing; too few
// coins open the coin shop and spend nothing; a hack spends the price once,
// shows "-1" and hides the button, and the cells then hand their items over.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HackLootEvents.h"
#include "game/loot/HackLootModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/slots/HackLootSlot.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Walks the locker's loot window through its states at fixed frames of one run: opened at frame 5,
// tried without coins at 8, paid for at 10 and emptied from at 12. The frames between the steps
// give the window time to follow. HackHeard listens on the game's event bus and keeps clicks and
// hacks in one list, so their order can be checked too. The helpers read the window by object
// name, and the assertions on the collected values come after the run.
class HackHeard : public platform::Object {
    HF_TYPE_BODY(HackHeard)
public:
    std::vector<std::string> heard;
    void OnClick(const game::HackClickEvent& e) {
        // Gives lines such as "click 20 short" or "click 20 paid", so one string comparison covers
        // both the price and whether the coins sufficed.
        heard.push_back("click " + std::to_string(e.Price) + (e.isHaveGold ? " paid" : " short"));
    }
    void OnHacked(const game::HackedLootEvent& e) { heard.push_back("hacked " + e.boxId); }
};
HF_TYPE(HackHeard, "Tests.App.HackHeard", HF_BASES(platform::Object))

bool Active(const char* name) {
    platform::GameObject* go = platform::GameObject::Find(name);
    // An object that is not found counts as inactive, as does one under an inactive parent.
    return go && go->ActiveInHierarchy();
}

std::string TextOf(const char* name) {
    platform::GameObject* go = platform::GameObject::Find(name);
    platform::Text* text = go ? go->GetComponent<platform::Text>() : nullptr;
    // The marker sets a missing object or text component apart from a label that is merely empty.
    return text ? text->GetText() : "<none>";
}

// The first hack cell holding an item.
game::inventory::HackLootSlot* FilledHackSlot() {
    for (auto* view : platform::FindObjectsOfType<game::inventory::ItemCollectionView>(false)) {
        // A view without a collection is passed over, as its size is read on the next line.
        if (view->GetGameObject().Name() != "HackSlots" || !view->Collection()) continue;
        for (std::uint32_t i = 0; i < view->Collection()->CollectionSize(); ++i)
            if (auto* slot = dynamic_cast<game::inventory::HackLootSlot*>(view->ViewOf(i)); slot && slot->item())
                return slot;
    }
    return nullptr;
}

// The hack panel's visible parts that lie over a shown cell of the box or of
// the bag beside it, or over the window's buttons, as "part over cell" lines.
std::vector<std::string> HackPanelOverlaps() {
    std::vector<std::string> found;
    platform::GameObject* panel = platform::GameObject::Find("HackPanel");
    // Returned as a finding, since an empty list would read as a window without overlaps.
    if (!panel) return {"no hack panel"};
    auto bounds = [](const platform::GameObject& go) {
        // Corners 0 and 2 are the lower left and the upper right, so each array holds left,
        // bottom, right, top.
        const auto c = go.GetComponent<platform::RectTransform>()->GetWorldCorners();
        return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        // Rectangles must cross by more than one unit on both axes, so touching edges and rounding
        // do not count. With a from 0 to 10 across, b starting at 9.5 fails 9.5 < 9 and is no
        // overlap, while b starting at 8 passes.
        return a[0] < b[2] - 1 && b[0] < a[2] - 1 && a[1] < b[3] - 1 && b[1] < a[3] - 1;
    };
    // Holds only the parts visible at this moment; a hidden part covers nothing.
    std::vector<const platform::GameObject*> parts;
    for (const char* name : {"HackSlots", "HackLocked", "HackButton", "HackPrice"})
        if (platform::GameObject* go = platform::GameObject::Find(name); go && go->ActiveInHierarchy()) parts.push_back(go);
    for (const char* grid : {"LootSlots", "BagSide"}) {
        platform::GameObject* cells = platform::GameObject::Find(grid);
        if (!cells) continue;
        for (platform::Transform* child : cells->GetTransform().Children()) {
            const platform::GameObject& cell = child->GetGameObject();
            // The transform check comes before bounds, which uses the RectTransform without
            // testing it.
            if (!cell.ActiveInHierarchy() || !cell.GetComponent<platform::RectTransform>()) continue;
            for (const platform::GameObject* part : parts)
                if (overlap(bounds(*part), bounds(cell))) found.push_back(part->Name() + " over " + grid + "/" + cell.Name());
        }
    }
    // These controls are compared as whole rectangles, unlike the grids above, which are compared
    // child by child.
    for (const char* control : {"Takeall", "Putall", "ExtraControls", "LootTitle"})
        if (platform::GameObject* go = platform::GameObject::Find(control); go && go->ActiveInHierarchy())
            for (const platform::GameObject* part : parts)
                if (overlap(bounds(*part), bounds(*go))) found.push_back(part->Name() + " over " + control);
    return found;
}

TEST(Level02Hack, TheLockerOpensForItsPriceOnce) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 40;
    // Lives outside the callback because the bus is given its address at frame 5; it has to be
    // unsubscribed before it goes out of scope.
    HackHeard recorder;
    int frame = 0;
    game::BoxTrigger* locker = nullptr;
    std::string lockedPrice, paidPrice;
    bool lockedShown = false, buttonShown = false, buttonAfter = true, hackedShown = false;
    std::uint32_t heldBeforeLockedTap = 0, heldBeforeTap = 0, heldAfterLockedTap = 0, heldAfterOpenTap = 0, tappedId = 0;
    std::int32_t goldAfterShort = -1, goldAfterHack = -1, goldAfterSecond = -1;
    bool lockedSlotFound = false;
    std::vector<std::string> overlaps;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        // Counted only in the forest, so the steps below do not shift with the time spent loading.
        ++frame;
        game::InventoryManager* bag = game::InventoryManager::Current();
        game::GameManagerCurrencyController& gold = game::GameManager::Instance()->Currency();
        framework::EventManager* bus = game::ItemWorld::Current()->EventBus();
        platform::Button* button = nullptr;
        if (platform::GameObject* go = platform::GameObject::Find("HackButton")) button = go->GetComponent<platform::Button>();
        if (frame == 5) {
            bus->Subscribe<game::HackClickEvent>(&recorder, &HackHeard::OnClick);
            bus->Subscribe<game::HackedLootEvent>(&recorder, &HackHeard::OnHacked);
            // Empties the purse whatever the starting balance, which makes the later sums exact: 0
            // at the first click, then 25 less 20.
            gold.SpendGold(gold.Gold(), "Test");
            for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(false))
                if (box->uniqueName == "Locker_1") locker = box;
            // Inside the callback a failed ASSERT leaves just this one call; the failure is
            // recorded and the run carries on.
            ASSERT_NE(locker, nullptr);
            locker->OnTriggerUsed(nullptr);
        }
        if (frame == 8) {
            // Measured before any click, while the locked display and the button are still up and
            // count as parts.
            overlaps = HackPanelOverlaps();
            lockedPrice = TextOf("HackPrice");
            lockedShown = Active("HackLocked") && !Active("HackUnlocked");
            buttonShown = Active("HackButton");
            game::inventory::HackLootSlot* slot = FilledHackSlot();
            lockedSlotFound = slot != nullptr;
            ASSERT_NE(slot, nullptr);
            tappedId = slot->item()->ID();
            // Counts are compared before and after the tap, because the bag may already hold items
            // of the same kind.
            heldBeforeLockedTap = bag->GetItemCount(tappedId, false);
            slot->TriggerUse();
            heldAfterLockedTap = bag->GetItemCount(tappedId, false);
            ASSERT_NE(button, nullptr);
            // Invokes the button's own event, so the click goes through the handlers the window
            // attached to it.
            button->onClick.Invoke();  // no coins
            goldAfterShort = gold.Gold();
        }
        if (frame == 10) {
            gold.AddGold(25, "Test");
            ASSERT_NE(button, nullptr);
            button->onClick.Invoke();
            goldAfterHack = gold.Gold();
            // Goes straight to the model, as the paid window no longer offers a button to press.
            game::HackLootModel::Instance()->Hack(*locker);  // paid already: refused
            goldAfterSecond = gold.Gold();
            // The label, button and displays are read in the same call as the payment, so the
            // window has to change at once and not a frame later.
            paidPrice = TextOf("HackPrice");
            buttonAfter = Active("HackButton");
            hackedShown = Active("HackUnlocked") && !Active("HackLocked");
        }
        if (frame == 12) {
            // Looked up afresh, and the item id with it, so this step does not rely on the slot
            // found at frame 8 still being the first filled one.
            game::inventory::HackLootSlot* slot = FilledHackSlot();
            ASSERT_NE(slot, nullptr);
            tappedId = slot->item()->ID();
            heldBeforeTap = bag->GetItemCount(tappedId, false);
            slot->TriggerUse();
            heldAfterOpenTap = bag->GetItemCount(tappedId, false);
            // Both subscriptions end here, after the last step, so the bus no longer points at the
            // recorder when the test returns.
            bus->Unsubscribe<game::HackClickEvent>(&recorder, &HackHeard::OnClick);
            bus->Unsubscribe<game::HackedLootEvent>(&recorder, &HackHeard::OnHacked);
        }
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(lockedSlotFound);
    // Each overlap becomes its own failure, naming the part and the cell it covers.
    for (const std::string& overlap : overlaps) ADD_FAILURE() << "the hack panel hides a cell: " << overlap;
    EXPECT_EQ(lockedPrice, "20");
    EXPECT_TRUE(lockedShown);
    EXPECT_TRUE(buttonShown);
    EXPECT_EQ(heldAfterLockedTap, heldBeforeLockedTap) << "a locked cell gives nothing";
    EXPECT_EQ(goldAfterShort, 0);
    // 25 coins less the price of 20; a second charge or a missed one would leave another sum.
    EXPECT_EQ(goldAfterHack, 5) << "the price is spent once";
    EXPECT_EQ(goldAfterSecond, 5);
    EXPECT_EQ(paidPrice, "-1");
    EXPECT_FALSE(buttonAfter);
    EXPECT_TRUE(hackedShown);
    EXPECT_GT(heldAfterOpenTap, heldBeforeTap) << "an open cell hands its item over";
    // The whole list has to match: the click without coins, the paid click, then the hack it
    // causes. The refused second hack adds no entry.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"click 20 short", "click 20 paid", "hacked Locker_1"}));
    bool shopOpened = false;
    for (const auto& entry : log.Entries()) {
        // The flag keeps its value once set, so the loop can go on checking the remaining entries
        // for errors.
        shopOpened = shopOpened || entry.message.find("[ShopController] window opened") != std::string::npos;
        EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
    }
    EXPECT_TRUE(shopOpened) << "too few coins open the coin shop";
}

}  // namespace
