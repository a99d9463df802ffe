// The forest's locker is locked for 20 coins: its loot window shows the price,
// the locked display and the hack button; a locked cell gives nothing; too few
// coins open the coin shop and spend nothing; a hack spends the price once,
// shows "-1" and hides the button, and the cells then hand their items over.

#include <gtest/gtest.h>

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
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/slots/HackLootSlot.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

class HackHeard : public platform::Object {
    HF_TYPE_BODY(HackHeard)
public:
    std::vector<std::string> heard;
    void OnClick(const game::HackClickEvent& e) {
        heard.push_back("click " + std::to_string(e.Price) + (e.isHaveGold ? " paid" : " short"));
    }
    void OnHacked(const game::HackedLootEvent& e) { heard.push_back("hacked " + e.boxId); }
};
HF_TYPE(HackHeard, "Tests.App.HackHeard", HF_BASES(platform::Object))

bool Active(const char* name) {
    platform::GameObject* go = platform::GameObject::Find(name);
    return go && go->ActiveInHierarchy();
}

std::string TextOf(const char* name) {
    platform::GameObject* go = platform::GameObject::Find(name);
    platform::Text* text = go ? go->GetComponent<platform::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

// The first hack cell holding an item.
game::inventory::HackLootSlot* FilledHackSlot() {
    for (auto* view : platform::FindObjectsOfType<game::inventory::ItemCollectionView>(false)) {
        if (view->GetGameObject().Name() != "HackSlots" || !view->Collection()) continue;
        for (std::uint32_t i = 0; i < view->Collection()->CollectionSize(); ++i)
            if (auto* slot = dynamic_cast<game::inventory::HackLootSlot*>(view->ViewOf(i)); slot && slot->item())
                return slot;
    }
    return nullptr;
}

TEST(Level02Hack, TheLockerOpensForItsPriceOnce) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 40;
    HackHeard recorder;
    int frame = 0;
    game::BoxTrigger* locker = nullptr;
    std::string lockedPrice, paidPrice;
    bool lockedShown = false, buttonShown = false, buttonAfter = true, hackedShown = false;
    std::uint32_t heldBeforeLockedTap = 0, heldBeforeTap = 0, heldAfterLockedTap = 0, heldAfterOpenTap = 0, tappedId = 0;
    std::int32_t goldAfterShort = -1, goldAfterHack = -1, goldAfterSecond = -1;
    bool lockedSlotFound = false;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        ++frame;
        game::InventoryManager* bag = game::InventoryManager::Current();
        game::GameManagerCurrencyController& gold = game::GameManager::Instance()->Currency();
        framework::EventManager* bus = game::ItemWorld::Current()->EventBus();
        platform::Button* button = nullptr;
        if (platform::GameObject* go = platform::GameObject::Find("HackButton")) button = go->GetComponent<platform::Button>();
        if (frame == 5) {
            bus->Subscribe<game::HackClickEvent>(&recorder, &HackHeard::OnClick);
            bus->Subscribe<game::HackedLootEvent>(&recorder, &HackHeard::OnHacked);
            gold.SpendGold(gold.Gold(), "Test");
            for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(false))
                if (box->uniqueName == "Locker_1") locker = box;
            ASSERT_NE(locker, nullptr);
            locker->OnTriggerUsed(nullptr);
        }
        if (frame == 8) {
            lockedPrice = TextOf("HackPrice");
            lockedShown = Active("HackLocked") && !Active("HackUnlocked");
            buttonShown = Active("HackButton");
            game::inventory::HackLootSlot* slot = FilledHackSlot();
            lockedSlotFound = slot != nullptr;
            ASSERT_NE(slot, nullptr);
            tappedId = slot->item()->ID();
            heldBeforeLockedTap = bag->GetItemCount(tappedId, false);
            slot->TriggerUse();
            heldAfterLockedTap = bag->GetItemCount(tappedId, false);
            ASSERT_NE(button, nullptr);
            button->onClick.Invoke();  // no coins
            goldAfterShort = gold.Gold();
        }
        if (frame == 10) {
            gold.AddGold(25, "Test");
            ASSERT_NE(button, nullptr);
            button->onClick.Invoke();
            goldAfterHack = gold.Gold();
            game::HackLootModel::Instance()->Hack(*locker);  // paid already: refused
            goldAfterSecond = gold.Gold();
            paidPrice = TextOf("HackPrice");
            buttonAfter = Active("HackButton");
            hackedShown = Active("HackUnlocked") && !Active("HackLocked");
        }
        if (frame == 12) {
            game::inventory::HackLootSlot* slot = FilledHackSlot();
            ASSERT_NE(slot, nullptr);
            tappedId = slot->item()->ID();
            heldBeforeTap = bag->GetItemCount(tappedId, false);
            slot->TriggerUse();
            heldAfterOpenTap = bag->GetItemCount(tappedId, false);
            bus->Unsubscribe<game::HackClickEvent>(&recorder, &HackHeard::OnClick);
            bus->Unsubscribe<game::HackedLootEvent>(&recorder, &HackHeard::OnHacked);
        }
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(lockedSlotFound);
    EXPECT_EQ(lockedPrice, "20");
    EXPECT_TRUE(lockedShown);
    EXPECT_TRUE(buttonShown);
    EXPECT_EQ(heldAfterLockedTap, heldBeforeLockedTap) << "a locked cell gives nothing";
    EXPECT_EQ(goldAfterShort, 0);
    EXPECT_EQ(goldAfterHack, 5) << "the price is spent once";
    EXPECT_EQ(goldAfterSecond, 5);
    EXPECT_EQ(paidPrice, "-1");
    EXPECT_FALSE(buttonAfter);
    EXPECT_TRUE(hackedShown);
    EXPECT_GT(heldAfterOpenTap, heldBeforeTap) << "an open cell hands its item over";
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"click 20 short", "click 20 paid", "hacked Locker_1"}));
    bool shopOpened = false;
    for (const auto& entry : log.Entries()) {
        shopOpened = shopOpened || entry.message.find("[ShopController] window opened") != std::string::npos;
        EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
    }
    EXPECT_TRUE(shopOpened) << "too few coins open the coin shop";
}

}  // namespace
