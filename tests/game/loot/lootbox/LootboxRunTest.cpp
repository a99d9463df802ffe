// The shipped loot boxes: the controllers stand on the start scene's shop
// object, the five shipped boxes load without a fault, rewards and the shop's
// coin lot grant boxes (with their notices, badge and analytics record),
// opening one pays its item into the bag through the rewards controller with
// the source "Lootbox", and the counts survive a restart.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/loot/lootbox/LootboxController.h"
#include "game/monetisation/shop/LootboxPurchaseController.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace lootboxtest {
namespace {

// These repeat values of the shipped tables and have to change along with them: the box id, its
// shop lot and option, and the gold that the lot costs.
constexpr std::int32_t kMedicCase = 104, kMedicLot = 32, kMedicOption = 38, kMedicPrice = 250;

// The running game is looked up on every call, so after a restart the same helpers reach the new
// game's controllers. They need a game that has started.
framework::ControllersManager* Controllers() { return game::GameBootstrap::Instance()->GetControllersManager(); }
game::LootboxController* Lootboxes() { return Controllers()->Get<game::LootboxController>(); }

// Keeps badges, analytics records and notices in separate lists. Order can be checked within one
// list, but not between a badge and a notice.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    std::vector<std::int32_t> badges;
    std::vector<std::string> records;
    std::vector<std::string> notices;
    void OnBadge(const game::NotificationSetEvent& e) {
        // The event serves other badges as well. Without this filter the last entry could belong
        // to one of them.
        if (e.Type == game::NotificationType::Lootboxes) badges.push_back(e.Value);
    }
    void OnRecord(const game::LootboxEvent& e) { records.push_back(e.ItemID); }
    // The two notices carry different counts: "changed" tells how many are now owned, "added" how
    // many this grant brought. Granting one more to an owner of 3 gives "changed 104 4" and "added
    // 104 1".
    void Changed(const game::OwnedLootbox& box) {
        notices.push_back("changed " + std::to_string(box.Config.LootboxId) + " " + std::to_string(box.Count));
    }
    void Added(const game::OwnedLootbox& box) {
        notices.push_back("added " + std::to_string(box.Config.LootboxId) + " " + std::to_string(box.Count));
    }
};
HF_TYPE(Heard, "Tests.Game.Lootbox.Heard", HF_BASES(platform::Object))

void Listen(Heard& heard) {
    // Called after StartUp, since the bus and the controller belong to the running game. What was
    // sent during the start is therefore not in the lists.
    framework::EventManager& bus = *game::GameManager::Instance()->Bus();
    bus.Subscribe<game::NotificationSetEvent>(&heard, &Heard::OnBadge);
    bus.Subscribe<game::LootboxEvent>(&heard, &Heard::OnRecord);
    Lootboxes()->AddLootboxChanged({&heard, &Heard::Changed});
    Lootboxes()->AddLootboxAdded({&heard, &Heard::Added});
}

TEST(LootboxRun, TheShippedBoxesLoadWithFiveKindsOverAllRaritiesAndTheirLots) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    game::LootboxController* lootboxes = Lootboxes();
    ASSERT_NE(lootboxes, nullptr) << "the shop object carries the loot box controller";
    const game::LootboxModel& model = *lootboxes->GetModel();
    std::vector<game::LootboxConfig> configs;
    model.GetLootboxConfigs(configs);
    std::vector<std::int32_t> ids;
    std::set<game::RewardRarity> rarities;
    // Counts the items whose action grants another loot box instead of an inventory item.
    int boxItems = 0;
    for (const game::LootboxConfig& config : configs) {
        ids.push_back(config.LootboxId);
        std::vector<game::LootboxItem> items;
        model.ReadLootboxItems(config.LootboxId, items);
        EXPECT_GE(items.size(), 6u) << config.LootboxId;
        EXPECT_LE(items.size(), 14u) << config.LootboxId;
        for (const game::LootboxItem& item : items) {
            rarities.insert(item.Rare());
            if (item.RewardItem.ActionType == game::RewardActionType::ADD_LOOTBOX) ++boxItems;
        }
    }
    // Compares the order as well as the ids, so the configs have to come back in ascending id
    // order.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{101, 102, 103, 104, 105}));
    EXPECT_EQ(rarities.size(), 5u) << "every rarity is in some box";
    EXPECT_EQ(boxItems, 1) << "one box holds another box";

    auto* lots = Controllers()->Get<game::LootboxPurchaseController>();
    ASSERT_NE(lots, nullptr);
    const game::LotEntity* medic = lots->TryGetLot(model.ReadLootbox(kMedicCase));
    ASSERT_NE(medic, nullptr);
    EXPECT_EQ(medic->LotId(), kMedicLot);
    EXPECT_EQ(lots->TryGetLot(model.ReadLootbox(103))->LotId(), 3) << "the golden box's store lot";
    // A null lot is a regular answer here, for a box that can be won but not bought.
    EXPECT_EQ(lots->TryGetLot(model.ReadLootbox(105)), nullptr) << "the supply drop is not sold";
    gametest::ExpectNoErrors(run.log);
}

// Traces two boxes through one session. The medic's case goes 0, 3, 4 and stays at 4 after the
// refused open; the wooden box goes 0, 1, 0. The badge counts kinds and so reads 1, then 2, then 1
// again.
TEST(LootboxRun, RewardsAndTheShopLotGrantBoxesOpeningPaysIntoTheBagAndCountsSurviveARestart) {
    platform::testing::TemporaryFolder data;
    // Declared outside the block, because the count has to outlive the first game. That game must
    // be gone before the second one starts over the same folder.
    std::int32_t medicOwned = 0;
    {
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        Heard heard;
        Listen(heard);
        auto* rewards = Controllers()->Get<game::RewardsController>();
        auto* purchases = Controllers()->Get<game::PurchaseController>();

        // A LOOTBOX reward config, three times over: one grant of 3.
        rewards->OnReward(game::RewardEvent(kMedicCase, 3, "Test"));
        // Three boxes in one reward give one pair of notices and not three, with the new total
        // told before the added amount.
        EXPECT_EQ(heard.notices, (std::vector<std::string>{"changed 104 3", "added 104 3"}));
        EXPECT_EQ(heard.records, std::vector<std::string>{"Lootbox_104"});
        // The badge shows kinds and not boxes: three of the same case count as 1.
        EXPECT_EQ(heard.badges.back(), 1);

        // The shop's coin lot for the medic's case.
        heard.notices.clear();
        // Just the price of the lot is added, so that the purchase can go through.
        game::GameManager::Instance()->Currency().AddGold(kMedicPrice, "Test");
        purchases->Purchase(kMedicLot, kMedicOption);
        EXPECT_EQ(heard.notices, (std::vector<std::string>{"changed 104 4", "added 104 1"}));

        // An ADD_LOOTBOX item (reward 44 holds one wooden box).
        rewards->GrantRewardById(44, "Test");
        EXPECT_EQ(Lootboxes()->GetModel()->GetLootbox(101).Count, 1);
        EXPECT_EQ(heard.badges.back(), 2) << "two kinds owned";

        // Opening the wooden box pays one of its items through the rewards controller.
        heard.notices.clear();
        std::vector<game::LootboxItem> won;
        Lootboxes()->OpenLootboxes(101, 1, won);
        ASSERT_EQ(won.size(), 1u);
        // The roll is not seeded in this test, so the expected line, and the bag check after it,
        // are built from the item that was actually won.
        const std::string line = "[LootboxController] loot box 101 gave " + std::to_string(won[0].Count()) + " \"" +
                                 won[0].ItemName() + "\" (Lootbox)";
        EXPECT_TRUE(run.log.Contains(line)) << line;
        const auto id = game::ItemController::Controller()->ItemIdByName(won[0].ItemName());
        ASSERT_TRUE(id.has_value());
        // At least and not exactly, because the bag's count before the open was not taken.
        EXPECT_GE(game::InventoryManager::Current()->GetItemCount(*id, false),
                  static_cast<std::uint32_t>(won[0].Count()))
            << "the item is in the bag";
        // An open sends only "changed", here with 0 left; "added" is kept for grants.
        EXPECT_EQ(heard.notices, std::vector<std::string>{"changed 101 0"});
        EXPECT_EQ(heard.badges.back(), 1) << "one kind fewer";

        // Opening more than owned spends nothing and still tells the count.
        won.clear();
        Lootboxes()->OpenLootboxes(kMedicCase, 5, won);
        EXPECT_TRUE(won.empty());
        medicOwned = Lootboxes()->GetModel()->GetLootbox(kMedicCase).Count;
        EXPECT_EQ(medicOwned, 4);
        // Quitting is a save point. It also comes before the log check, so that errors raised
        // while shutting down are counted.
        run.Engine().Quit();
        gametest::ExpectNoErrors(run.log);
    }
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    EXPECT_EQ(Lootboxes()->GetModel()->GetLootbox(kMedicCase).Count, medicOwned);
    // The box that was opened stays spent after the restart, just as the unopened ones stay owned.
    EXPECT_EQ(Lootboxes()->GetModel()->GetLootbox(101).Count, 0);
    gametest::ExpectNoErrors(next.log);
}

TEST(LootboxRun, AGrantOfAnIdThatIsNoBoxIsLoggedAndChangesNothing) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    Heard heard;
    Listen(heard);
    // Publishes the grant straight on the bus, without the rewards controller. No frame is stepped
    // before the checks, so the grant has to be handled within this call.
    game::GameManager::Instance()->Bus()->Publish(game::LootboxGrant(4242, 2));
    // The message shows that the grant did reach the model and was refused there. Empty lists
    // alone would look the same if nobody had received the event.
    EXPECT_TRUE(run.log.Contains("[LootboxModel] 2 of loot box 4242 not added: no LOOTBOX reward config has the id"));
    EXPECT_TRUE(heard.notices.empty());
    EXPECT_TRUE(heard.records.empty());
    EXPECT_EQ(Lootboxes()->GetModel()->Data().Lootboxes.count(4242), 0u);
}

} // namespace
} // namespace lootboxtest
